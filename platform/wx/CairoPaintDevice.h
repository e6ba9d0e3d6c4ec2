// A paint device over a cairo context: the toolkit's paint buffer of a window.
#pragma once

#include "platform/gdi/PaintDevice.h"

#include <cairo.h>

namespace platform::wx {

class CairoPaintDevice : public PaintDevice {
public:
  // `scale`: the toolkit's scale factor of the window, its device pixels to a logical pixel.
  CairoPaintDevice(cairo_t* cairo, double scale);
  ~CairoPaintDevice() override;
  CairoPaintDevice(const CairoPaintDevice&) = delete;
  CairoPaintDevice& operator=(const CairoPaintDevice&) = delete;

  void Fill(const CRect& rect, std::uint32_t pixel) override;
  void Copy(CPoint to, const Surface& from, const CRect& part) override;
  double Scale() const override { return scale_; }
  // Whether anything was drawn.
  bool Used() const { return used_; }

private:
  cairo_t* cairo_;
  double scale_;
  bool used_ = false;
};

} // namespace platform::wx
