// The one place where the Win32 host turns the framework's logical pixels (96 to the inch) into a
// window's physical ones at its screen's DPI and back: lengths, boxes, and the coordinates the
// system's messages carry.
#pragma once

#include "platform/base/Types.h"

#include <cstdint>

namespace platform::win32 {

class DpiScale {
public:
  static constexpr int kLogicalDpi = 96;

  explicit constexpr DpiScale(int dpi) : dpi_(dpi > 0 ? dpi : kLogicalDpi) {}

  constexpr int Dpi() const { return dpi_; }
  constexpr double Scale() const { return static_cast<double>(dpi_) / kLogicalDpi; }

  // A length or a place, to the nearest physical pixel; back to the nearest logical one.
  int Physical(int logical) const;
  int Logical(int physical) const;
  // The logical pixel a physical one lies in (a pointer's place).
  int LogicalPoint(int physical) const;

  // A message the system sent, its lParam's coordinates in logical pixels: the pointer's place
  // in the client area (the mouse messages) or on the screen (the wheel, the shortcut menu, the
  // non-client buttons), and a new client size (WM_SIZE).
  LPARAM LogicalParam(UINT message, LPARAM lParam) const;

private:
  int dpi_;
};

} // namespace platform::win32
