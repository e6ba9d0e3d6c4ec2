// Cells of the largest picture's size plus a label line, on a neutral grey like a table top.
#include "tools/artwork/ContactSheet.h"

#include "tools/artwork/Canvas.h"
#include "tools/artwork/Text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace artwork {

// Lays pictures out in a grid and writes them with their labels to one PNG. WriteContactSheet
// sizes the cells to the largest enlarged picture, then has PaintImage copy each entry to a
// temporary cairo surface and paint that at its place and scale. A failed write ends in an
// exception.
void PaintImage(cairo_t* cr, const Image& image, double x, double y, double scale) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int row = 0; row < image.height; ++row) {
    auto* out = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(row) * stride);
    for (int col = 0; col < image.width; ++col) {
      const Rgb c = image.at(col, row);
      // RGB24 is one native-endian word per pixel, with red in bits 16 to 23 and blue lowest; the
      // top byte is unused.
      out[col] = std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
    }
  }
  // Cairo must be told that the memory was written directly before it uses the surface again.
  cairo_surface_mark_dirty(surface);
  // Whole pixels enlarged, so the sheet shows the picture as it is, only bigger.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, surface, 0, 0);
  const bool whole = scale >= 1 && scale == std::floor(scale);
  // The filter belongs to the source pattern, so it is set after the surface has become the
  // source.
  cairo_pattern_set_filter(cairo_get_source(cr), whole ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(surface);
}

void WriteContactSheet(const std::filesystem::path& path, const std::vector<SheetEntry>& entries,
                       int columns, int scale) {
  int cellW = 0, cellH = 0;
  for (const SheetEntry& e : entries) {
    cellW = std::max(cellW, e.image.width * scale);
    cellH = std::max(cellH, e.image.height * scale);
  }
  constexpr int gap = 8, label = 14;
  // Rounds up so a partly filled last row still counts: 10 entries in 4 columns give 13 / 4 = 3
  // rows. columns must be at least 1.
  const int rows = (int(entries.size()) + columns - 1) / columns;
  Canvas canvas(gap + columns * (cellW + gap), gap + rows * (cellH + label + gap), {96, 104, 100});
  const Font font{"DejaVu Sans", false, 10, 7};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int x = gap + int(i % std::size_t(columns)) * (cellW + gap);
    const int y = gap + int(i / std::size_t(columns)) * (cellH + label + gap);
    PaintImage(canvas.cr(), entries[i].image, x, y, scale);
    DrawFittedText(canvas.cr(), entries[i].label,
                   {double(x), double(y + cellH), double(cellW), double(label)}, font,
                   {255, 255, 255});
  }
  if (cairo_surface_write_to_png(cairo_get_target(canvas.cr()), path.string().c_str()) !=
      CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path.string());
}

} // namespace artwork
