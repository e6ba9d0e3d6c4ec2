// The program's icons: inside the program sixteen colours as icons have them (fifteen quantised
// colours and a transparent one, with a hard mask so the star keeps its shape on any ground); for
// the desktop the same star in full colour at the theme's sizes and as a vector.
#include "tools/artwork/Icons.h"

#include "tools/artwork/Canvas.h"
#include "tools/artwork/Quantiser.h"
#include "tools/artwork/SuitSymbols.h"

#include <cairo-svg.h>

#include <stdexcept>
#include <string>

namespace artwork {
namespace {

// The star on a square of the given size, for pixels and vectors alike.
void DrawStar(cairo_t* cr, double size) {
  const double c = size / 2.0;
  StarPath(cr, c, c + size * 0.04, size * 0.49, size * 0.2);
  FillOutline(cr, {40, 160, 50}, {10, 80, 20}, size / 24.0);
  StarPath(cr, c, c + size * 0.04, size * 0.3, size * 0.12);
  SetColour(cr, {255, 226, 40});
  cairo_fill(cr);
}

void Check(cairo_status_t status, const std::filesystem::path& path) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path.string() + ": " +
                             cairo_status_to_string(status));
}

void WriteIcon(const std::filesystem::path& path, int size) {
  Canvas canvas(size, size);
  DrawStar(canvas.cr(), size);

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
  Check(cairo_surface_write_to_png(surface, path.string().c_str()), path);
}

// The desktop's icon keeps every colour and its soft edges: a theme scales it, nothing quantises
// it.
void WriteDesktopPng(const std::filesystem::path& path, int size) {
  Canvas canvas(size, size);
  DrawStar(canvas.cr(), size);
  Check(cairo_surface_write_to_png(cairo_get_target(canvas.cr()), path.string().c_str()), path);
}

void WriteDesktopSvg(const std::filesystem::path& path) {
  constexpr double kSize = 128;
  cairo_surface_t* surface = cairo_svg_surface_create(path.string().c_str(), kSize, kSize);
  cairo_t* cr = cairo_create(surface);
  DrawStar(cr, kSize);
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const cairo_status_t written = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  Check(status != CAIRO_STATUS_SUCCESS ? status : written, path);
}

} // namespace

void WriteStarIcons(const std::filesystem::path& folder, int number, int scale) {
  for (const int size : {32, 16})
    WriteIcon(folder / (std::to_string(number) + "-" + std::to_string(size) + ".png"),
              size * scale);
}

void WriteDesktopIcons(const std::filesystem::path& folder) {
  for (const int size : kDesktopIconSizes)
    WriteDesktopPng(folder / (std::to_string(size) + ".png"), size);
  WriteDesktopSvg(folder / "scalable.svg");
}

} // namespace artwork
