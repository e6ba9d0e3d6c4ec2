// A paint device over a cairo context: the toolkit's paint buffer of a window.
#pragma once

#include "platform/gdi/PaintDevice.h"

#include <cairo.h>

namespace platform::wx {

class CairoPaintDevice : public PaintDevice {
public:
  explicit CairoPaintDevice(cairo_t* cairo);
  ~CairoPaintDevice() override;
  CairoPaintDevice(const CairoPaintDevice&) = delete;
  CairoPaintDevice& operator=(const CairoPaintDevice&) = delete;

  void Fill(const CRect& rect, std::uint32_t pixel) override;
  void Copy(CPoint to, const Surface& from, const CRect& part) override;
  // Whether anything was drawn.
  bool Used() const { return used_; }

private:
  cairo_t* cairo_;
  bool used_ = false;
};

} // namespace platform::wx
