// Owns the cairo surface and context; antialiasing is cairo's default, fonts from fontconfig.
#include "tools/artwork/Canvas.h"

#include <cmath>
#include <numbers>

namespace artwork {

// Sets up an ARGB32 cairo surface with its context, reads the finished pixels back as colour or
// alpha, and supplies the shared path and paint helpers. Callers draw in 1:1 units, while width_
// and height_ count device pixels, so ToImage and Alpha walk the full scaled size. RoundedRect and
// EllipsePath only add to the current path; a later fill or stroke paints it.
Canvas::Canvas(int width, int height, int scale)
    : width_(width * scale), height_(height * scale),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)), cr_(nullptr) {
  // A device scale rather than a scaled matrix: a line "one pixel" wide is one pixel of the 1:1
  // picture at either size, and text is hinted to the pixels it lands on.
  cairo_surface_set_device_scale(surface_, scale, scale);
  cr_ = cairo_create(surface_);
}

Canvas::Canvas(int width, int height, Rgb ground, int scale) : Canvas(width, height, scale) {
  SetColour(cr_, ground);
  cairo_paint(cr_);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

Image Canvas::ToImage() const {
  // Pending drawing must reach the memory before it is read directly.
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  Image image(width_, height_);
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < width_; ++x) {
      const std::uint32_t p = row[x];
      const unsigned a = p >> 24;
      // Cairo stores colour multiplied by alpha, so it is divided out with rounding: v = 64 at a =
      // 128 gives (16320 + 64) / 128 = 128. A fully transparent pixel becomes black, which also
      // avoids dividing by zero.
      auto channel = [&](int shift) {
        const unsigned v = (p >> shift) & 0xFF;
        return std::uint8_t(a == 0 ? 0 : std::min(255u, (v * 255 + a / 2) / a));
      };
      image.at(x, y) = {channel(16), channel(8), channel(0)};
    }
  }
  return image;
}

std::vector<std::uint8_t> Canvas::Alpha() const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  std::vector<std::uint8_t> alpha;
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < width_; ++x)
      alpha.push_back(std::uint8_t(row[x] >> 24));
  }
  return alpha;
}

void SetColour(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

Rgb Mix(Rgb a, Rgb b, double t) {
  auto mix = [t](std::uint8_t x, std::uint8_t y) {
    // The difference is an int and may be negative: 200 towards 100 at t = 0.3 gives 170. Keeping
    // t within 0..1 keeps the result within a byte.
    return std::uint8_t(std::lround(x + (y - x) * t));
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  constexpr double q = std::numbers::pi / 2;
  // Drops the current point, so no line runs in from an earlier path; the arcs that follow are
  // joined by straight sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -q, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, q);
  cairo_arc(cr, x + r, y + h - r, r, q, 2 * q);
  cairo_arc(cr, x + r, y + r, r, 2 * q, 3 * q);
  cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  // The path outlives the restore but the scale does not, so a later stroke keeps an even width
  // round the ellipse.
  cairo_restore(cr);
}

void FillGlow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha) {
  const double r = colour.r / 255.0, g = colour.g / 255.0, b = colour.b / 255.0;
  cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
  // Inside the inner circle the first stop holds: a radius of 50 has full alpha out to 6, then
  // fades to nothing at 50.
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, radius * 0.12, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(glow, 0, r, g, b, alpha);
  cairo_pattern_add_color_stop_rgba(glow, 1, r, g, b, 0);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

void FillOutline(cairo_t* cr, Rgb fill, Rgb line, double width) {
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, line);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

} // namespace artwork
