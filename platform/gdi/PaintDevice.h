// PaintDevice: a window's paint drawn straight into the toolkit's own paint buffer, where the
// paint covers the whole client area and nothing of it needs keeping between paints.
#pragma once

#include "platform/base/Rect.h"

#include <cstdint>

struct Surface;

class PaintDevice {
public:
  virtual ~PaintDevice() = default;

  // Device pixels; the device clips to its own area.
  virtual void Fill(const CRect& rect, std::uint32_t pixel) = 0;
  // The part of the surface (inside it) with its top left at `to`.
  virtual void Copy(CPoint to, const Surface& from, const CRect& part) = 0;
};
