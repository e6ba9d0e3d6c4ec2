// A paint device over a cairo context.
#include "platform/wx/CairoPaintDevice.h"

#include "platform/gdi/Surface.h"

namespace platform::wx {

CairoPaintDevice::CairoPaintDevice(cairo_t* cairo, double scale) : cairo_(cairo), scale_(scale) {
  cairo_save(cairo_);
  // Every pixel drawn replaces what is there, as a paint into a surface does.
  cairo_set_operator(cairo_, CAIRO_OPERATOR_SOURCE);
}

CairoPaintDevice::~CairoPaintDevice() {
  cairo_restore(cairo_);
}

void CairoPaintDevice::Fill(const CRect& rect, std::uint32_t pixel) {
  used_ = true;
  cairo_set_source_rgb(cairo_, ((pixel >> 16) & 0xFF) / 255.0, ((pixel >> 8) & 0xFF) / 255.0,
                       (pixel & 0xFF) / 255.0);
  cairo_rectangle(cairo_, rect.left, rect.top, rect.Width(), rect.Height());
  cairo_fill(cairo_);
}

void CairoPaintDevice::Copy(CPoint to, const Surface& from, const CRect& part) {
  if (part.Width() <= 0 || part.Height() <= 0) return;
  used_ = true;
  // The surface's pixels are 0x00RRGGBB words, cairo's RGB24: shown without a copy.
  const int stride = from.width * 4;
  auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(from.pixels.data())) +
               static_cast<std::size_t>(part.top) * stride +
               static_cast<std::size_t>(part.left) * 4;
  cairo_surface_t* block = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24,
                                                               part.Width(), part.Height(), stride);
  // A surface drawn for a denser screen shows its own pixels, one to a device pixel where the
  // two densities agree.
  cairo_save(cairo_);
  cairo_translate(cairo_, to.x, to.y);
  cairo_scale(cairo_, 1.0 / from.scale, 1.0 / from.scale);
  cairo_set_source_surface(cairo_, block, 0, 0);
  // At a device scale each picture pixel becomes a square of whole pixels, with no blend at a
  // block's edge: a paint in blocks shows as the same paint in one piece.
  cairo_pattern_set_filter(cairo_get_source(cairo_), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cairo_, 0, 0, part.Width(), part.Height());
  cairo_fill(cairo_);
  cairo_restore(cairo_);
  cairo_surface_destroy(block);
}

} // namespace platform::wx
