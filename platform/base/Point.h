// CPoint: a point in pixels, x to the right, y downward.
#pragma once

#include <ostream>

struct CPoint {
  int x = 0;
  int y = 0;
  constexpr CPoint() = default;
  constexpr CPoint(int x_, int y_) : x(x_), y(y_) {}
  friend constexpr bool operator==(const CPoint&, const CPoint&) = default;
  friend constexpr CPoint operator+(CPoint a, CPoint b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr CPoint operator-(CPoint a, CPoint b) { return {a.x - b.x, a.y - b.y}; }
  friend std::ostream& operator<<(std::ostream& os, CPoint p) {
    return os << "(" << p.x << ", " << p.y << ")";
  }
};
