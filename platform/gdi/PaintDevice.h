// PaintDevice: a window's paint drawn straight into the toolkit's own paint buffer, where the
// paint covers the whole client area and nothing of it needs keeping between paints.
#pragma once

#include "platform/base/Rect.h"

#include <cstdint>

struct Surface;

class PaintDevice {
public:
  virtual ~PaintDevice() = default;

  // The window's logical pixels; the device clips to its own area.
  virtual void Fill(const CRect& rect, std::uint32_t pixel) = 0;
  // The part of the surface (inside it, in the surface's own pixels) with its top left at `to`,
  // shown at the surface's scale: a part of a surface of scale 2 covers half its pixels.
  virtual void Copy(CPoint to, const Surface& from, const CRect& part) = 0;
  // Device pixels to a logical pixel: the density pictures are best drawn at for this device.
  virtual double Scale() const { return 1.0; }
};
