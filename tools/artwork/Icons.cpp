// Sixteen colours as icons have them: fifteen quantised colours and a transparent one, with a
// hard mask so the star keeps its shape on any ground.
#include "tools/artwork/Icons.h"

#include "tools/artwork/Canvas.h"
#include "tools/artwork/Quantiser.h"
#include "tools/artwork/SuitSymbols.h"

#include <stdexcept>
#include <string>

namespace artwork {
namespace {

void WriteIcon(const std::filesystem::path& path, int size) {
  Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  const double c = size / 2.0;
  StarPath(cr, c, c + size * 0.04, size * 0.49, size * 0.2);
  FillOutline(cr, {40, 160, 50}, {10, 80, 20}, size / 24.0);
  StarPath(cr, c, c + size * 0.04, size * 0.3, size * 0.12);
  SetColour(cr, {255, 226, 40});
  cairo_fill(cr);

  const Image colours = canvas.ToImage();
  const std::vector<std::uint8_t> alpha = canvas.Alpha();
  const IndexedImage indexed = Quantise(colours, 15);
  Canvas out(size, size);
  cairo_surface_t* surface = cairo_get_target(out.cr());
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const std::size_t i = std::size_t(y) * size + x;
      const Rgb p = indexed.colourAt(x, y);
      auto* pixel = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride) + x;
      *pixel = alpha[i] < 128
                   ? 0
                   : 0xFF000000u | std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b;
    }
  cairo_surface_mark_dirty(surface);
  if (cairo_surface_write_to_png(surface, path.string().c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path.string());
}

} // namespace

void WriteStarIcons(const std::filesystem::path& folder, int number) {
  for (const int size : {32, 16})
    WriteIcon(folder / (std::to_string(number) + "-" + std::to_string(size) + ".png"), size);
}

} // namespace artwork
