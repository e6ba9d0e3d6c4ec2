// CDC: memory and surface contexts, pixel access, block transfer and filling.
#include "platform/gdi/DC.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

BOOL CDC::CreateCompatibleDC(CDC*) {
  if (memory_ || target_ || device_) return FALSE;
  memory_ = true;
  stock_ = CBitmap(Surface(1, 1));
  selected_ = &stock_;
  return TRUE;
}

BOOL CDC::DeleteDC() {
  if (!memory_ && !target_ && !device_) return FALSE;
  memory_ = false;
  selected_ = nullptr;
  stock_.DeleteObject();
  target_ = nullptr;
  device_ = nullptr;
  return TRUE;
}

void CDC::AttachSurface(Surface* target) {
  DeleteDC();
  target_ = target;
}

void CDC::AttachDevice(PaintDevice* device) {
  DeleteDC();
  device_ = device;
}

Surface* CDC::GetSurface() const {
  if (memory_) return selected_ ? selected_->GetSurface() : nullptr;
  return target_;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
  if (!memory_ || pBitmap == nullptr || pBitmap->GetSurface() == nullptr) return nullptr;
  return std::exchange(selected_, pBitmap);
}

int CDC::SetMapMode(int nMapMode) {
  if (nMapMode != MM_TEXT) return 0;
  return std::exchange(mapMode_, nMapMode);
}

CPoint CDC::SetViewportOrg(int x, int y) {
  return std::exchange(viewportOrg_, CPoint(x, y));
}

std::uint32_t* CDC::PixelAt(int x, int y) const {
  Surface* surface = GetSurface();
  if (!surface) return nullptr;
  const long long dx = static_cast<long long>(x) + viewportOrg_.x;
  const long long dy = static_cast<long long>(y) + viewportOrg_.y;
  if (dx < 0 || dy < 0 || dx >= surface->width || dy >= surface->height) return nullptr;
  return surface->pixels.data() + dy * surface->width + dx;
}

COLORREF CDC::GetPixel(int x, int y) const {
  const std::uint32_t* pixel = PixelAt(x, y);
  return pixel ? ColorFromPixel(*pixel) : CLR_INVALID;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) {
  if (device_) {
    FillSolidRect(x, y, 1, 1, crColor);
    return crColor & 0x00FFFFFF;
  }
  std::uint32_t* pixel = PixelAt(x, y);
  if (!pixel) return CLR_INVALID;
  *pixel = PixelFromColor(crColor);
  return crColor & 0x00FFFFFF;
}

namespace {

// A device rectangle clipped to a surface; wide integers so no origin can overflow.
struct Range {
  long long from;
  long long to;
};

Range Clip(long long from, long long length, int limit) {
  return {std::max(from, 0LL), std::min(from + length, static_cast<long long>(limit))};
}

} // namespace

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop) {
  if (dwRop != SRCCOPY || pSrcDC == nullptr) return FALSE;
  const Surface* from = pSrcDC->GetSurface();
  if (device_ && from) {
    return CopyToDevice(x, y, nWidth, nHeight, *from,
                        static_cast<long long>(xSrc) + pSrcDC->viewportOrg_.x,
                        static_cast<long long>(ySrc) + pSrcDC->viewportOrg_.y);
  }
  Surface* to = GetSurface();
  if (!to || !from) return FALSE;
  if (nWidth <= 0 || nHeight <= 0) return TRUE;

  const long long dx = static_cast<long long>(x) + viewportOrg_.x;
  const long long dy = static_cast<long long>(y) + viewportOrg_.y;
  const long long sx = static_cast<long long>(xSrc) + pSrcDC->viewportOrg_.x;
  const long long sy = static_cast<long long>(ySrc) + pSrcDC->viewportOrg_.y;
  // Clip in destination terms by the target, then by the source shifted onto the target.
  const Range targetX = Clip(dx, nWidth, to->width);
  const Range targetY = Clip(dy, nHeight, to->height);
  const Range sourceX = Clip(sx, nWidth, from->width);
  const Range sourceY = Clip(sy, nHeight, from->height);
  const long long left = std::max(targetX.from, sourceX.from + dx - sx);
  const long long right = std::min(targetX.to, sourceX.to + dx - sx);
  const long long top = std::max(targetY.from, sourceY.from + dy - sy);
  const long long bottom = std::min(targetY.to, sourceY.to + dy - sy);
  if (left >= right || top >= bottom) return TRUE;

  const auto width = static_cast<std::size_t>(right - left);
  auto copyRow = [&](long long row) {
    std::memmove(to->pixels.data() + row * to->width + left,
                 from->pixels.data() + (row - dy + sy) * from->width + (left - dx + sx),
                 width * sizeof(std::uint32_t));
  };
  // A block moved down within one surface must be copied from its bottom row up.
  if (to == from && dy > sy) {
    for (long long row = bottom - 1; row >= top; --row)
      copyRow(row);
  } else {
    for (long long row = top; row < bottom; ++row)
      copyRow(row);
  }
  return TRUE;
}

BOOL CDC::CopyToDevice(int x, int y, int nWidth, int nHeight, const Surface& from, long long sx,
                       long long sy) {
  if (nWidth <= 0 || nHeight <= 0) return TRUE;
  // Clipped by the source here; the device clips by its own area.
  const Range sourceX = Clip(sx, nWidth, from.width);
  const Range sourceY = Clip(sy, nHeight, from.height);
  if (sourceX.from >= sourceX.to || sourceY.from >= sourceY.to) return TRUE;
  const long long dx = static_cast<long long>(x) + viewportOrg_.x + (sourceX.from - sx);
  const long long dy = static_cast<long long>(y) + viewportOrg_.y + (sourceY.from - sy);
  if (dx < INT_MIN || dy < INT_MIN || dx > INT_MAX || dy > INT_MAX) return TRUE;
  device_->Copy(CPoint(static_cast<int>(dx), static_cast<int>(dy)), from,
                CRect(static_cast<int>(sourceX.from), static_cast<int>(sourceY.from),
                      static_cast<int>(sourceX.to), static_cast<int>(sourceY.to)));
  return TRUE;
}

void CDC::FillSolidRect(const CRect& rect, COLORREF crColor) {
  if (device_) {
    const long long left = static_cast<long long>(rect.left) + viewportOrg_.x;
    const long long top = static_cast<long long>(rect.top) + viewportOrg_.y;
    const Range xs = Clip(left, static_cast<long long>(rect.right) - rect.left, INT_MAX);
    const Range ys = Clip(top, static_cast<long long>(rect.bottom) - rect.top, INT_MAX);
    if (xs.from < xs.to && ys.from < ys.to)
      device_->Fill(CRect(static_cast<int>(xs.from), static_cast<int>(ys.from),
                          static_cast<int>(xs.to), static_cast<int>(ys.to)),
                    PixelFromColor(crColor));
    return;
  }
  Surface* surface = GetSurface();
  if (!surface) return;
  const long long dx = static_cast<long long>(rect.left) + viewportOrg_.x;
  const long long dy = static_cast<long long>(rect.top) + viewportOrg_.y;
  const Range xs = Clip(dx, static_cast<long long>(rect.right) - rect.left, surface->width);
  const Range ys = Clip(dy, static_cast<long long>(rect.bottom) - rect.top, surface->height);
  const std::uint32_t pixel = PixelFromColor(crColor);
  for (long long row = ys.from; row < ys.to; ++row) {
    auto* line = surface->pixels.data() + row * surface->width;
    if (xs.from < xs.to) std::fill(line + xs.from, line + xs.to, pixel);
  }
}
