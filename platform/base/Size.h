// CSize: a width and a height in pixels.
#pragma once

#include <ostream>

struct CSize {
  int cx = 0;
  int cy = 0;
  constexpr CSize() = default;
  constexpr CSize(int cx_, int cy_) : cx(cx_), cy(cy_) {}
  friend constexpr bool operator==(const CSize&, const CSize&) = default;
  friend std::ostream& operator<<(std::ostream& os, CSize s) { return os << s.cx << " x " << s.cy; }
};
