// CRect: a rectangle from its left-top corner (inclusive) to its right-bottom corner (exclusive).
#pragma once

#include "platform/base/Point.h"
#include "platform/base/Size.h"

#include <algorithm>
#include <ostream>

// Keeps a pixel rectangle as four edges, with right and bottom outside it, so neighbours can share
// an edge without sharing a pixel. The edges are never put in order: a rectangle with crossed
// edges counts as empty and contains no point, but its width or height is negative.
struct CRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  constexpr CRect() = default;
  constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
  constexpr CRect(CPoint p, CSize s) : left(p.x), top(p.y), right(p.x + s.cx), bottom(p.y + s.cy) {}

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr CSize Size() const { return {Width(), Height()}; }
  constexpr CPoint TopLeft() const { return {left, top}; }
  constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
  constexpr bool PtInRect(CPoint p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  constexpr CRect Intersect(const CRect& o) const {
    CRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom)};
    // Every empty result becomes the zero rectangle, so it compares equal to CRect{}. Spans 0 to
    // 10 and 10 to 20 give left 10 and right 10, hence empty.
    return r.IsRectEmpty() ? CRect{} : r;
  }
  constexpr void OffsetRect(int dx, int dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
  }
  friend constexpr bool operator==(const CRect&, const CRect&) = default;
  friend std::ostream& operator<<(std::ostream& os, const CRect& r) {
    return os << "[" << r.left << ", " << r.top << " - " << r.right << ", " << r.bottom << ")";
  }
};
