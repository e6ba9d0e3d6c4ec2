// CDC: memory and surface contexts, pixel access, block transfer and filling, in logical pixels
// on surfaces of any density.
#include "platform/gdi/DC.h"

#include "platform/gdi/Resample.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

// Draws on one thing at a time: the bitmap selected into a memory context, an attached surface or
// an attached device. A context must be empty before it becomes a memory context, and the attach
// calls empty it first. Drawing calls add the viewport origin to logical coordinates, scale them
// to device pixels, clip, and then touch pixels; for a device they pass on logical positions
// instead. Block transfers take the source picture at the target's density, or resample it, before
// copying rows.
BOOL CDC::CreateCompatibleDC(CDC*) {
  if (memory_ || target_ || device_) return FALSE;
  memory_ = true;
  stock_ = CBitmap(Surface(1, 1));
  // This points into the object itself, which holds up because a CDC can be neither copied nor
  // moved.
  selected_ = &stock_;
  return TRUE;
}

BOOL CDC::DeleteDC() {
  // Only what is drawn on gets dropped. The viewport origin and the map mode carry over to
  // whatever is attached next.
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

// The bitmap is borrowed, not copied, so it must outlive its selection. The first call gives back
// the context's own 1 x 1 picture, and selecting that again lets go of the caller's.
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

double CDC::GetDeviceScale() const {
  // The device is asked first because GetSurface gives nullptr for one, which would end in the
  // fallback of 1.
  if (device_) return device_->Scale();
  const Surface* surface = GetSurface();
  return surface ? surface->scale : 1.0;
}

// A memory context answers with a picture already at the wanted scale. An attached surface comes
// back at its own scale, which the caller has to compare, and a device gives nullptr, so a
// transfer from one fails.
const Surface* CDC::PictureFor(double scale) const {
  if (memory_) return selected_ ? selected_->PictureAt(scale) : nullptr;
  return target_;
}

std::uint32_t* CDC::PixelAt(int x, int y) const {
  Surface* surface = GetSurface();
  if (!surface) return nullptr;
  // The origin is added before scaling, in wide integers so that the sum can't overflow: x = 3
  // with origin 5 at scale 2 is device column 16.
  const long long dx = DeviceLength(static_cast<long long>(x) + viewportOrg_.x, surface->scale);
  const long long dy = DeviceLength(static_cast<long long>(y) + viewportOrg_.y, surface->scale);
  if (dx < 0 || dy < 0 || dx >= surface->width || dy >= surface->height) return nullptr;
  return surface->pixels.data() + dy * surface->width + dx;
}

COLORREF CDC::GetPixel(int x, int y) const {
  const std::uint32_t* pixel = PixelAt(x, y);
  return pixel ? ColorFromPixel(*pixel) : CLR_INVALID;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) {
  // PixelAt finds no surface on a device, so the test is skipped there and the fill does the
  // clipping.
  if (!device_ && !PixelAt(x, y)) return CLR_INVALID;
  // On a denser surface a logical pixel is a block of device pixels.
  FillSolidRect(x, y, 1, 1, crColor);
  // Dropping the top byte keeps a success apart from CLR_INVALID, even for a crColor of
  // 0xFFFFFFFF.
  return crColor & 0x00FFFFFF;
}

namespace {

// A device rectangle clipped to a surface; wide integers so no origin can overflow.
struct Range {
  // Half-open: to is the first pixel left out, and from >= to means empty.
  long long from;
  long long to;
};

// Clip(-3, 10, 5) gives 0 to 5. Clip(8, 4, 5) gives 8 to 5, so an empty result can be reversed and
// callers must test for it before using its length.
Range Clip(long long from, long long length, int limit) {
  return {std::max(from, 0LL), std::min(from + length, static_cast<long long>(limit))};
}

// Copies a block of device pixels from (sx, sy) of one surface to (dx, dy) of another (or the
// same), clipped by both.
void CopyBlock(Surface& to, long long dx, long long dy, long long width, long long height,
               const Surface& from, long long sx, long long sy) {
  // Clip in destination terms by the target, then by the source shifted onto the target.
  const Range targetX = Clip(dx, width, to.width);
  const Range targetY = Clip(dy, height, to.height);
  const Range sourceX = Clip(sx, width, from.width);
  const Range sourceY = Clip(sy, height, from.height);
  // With dx = 10, sx = -2 and width 6, the source holds columns 0 to 4, which shift by 12 onto 12
  // to 16. Target columns 10 and 11 stay untouched.
  const long long left = std::max(targetX.from, sourceX.from + dx - sx);
  const long long right = std::min(targetX.to, sourceX.to + dx - sx);
  const long long top = std::max(targetY.from, sourceY.from + dy - sy);
  const long long bottom = std::min(targetY.to, sourceY.to + dy - sy);
  if (left >= right || top >= bottom) return;

  const auto count = static_cast<std::size_t>(right - left);
  auto copyRow = [&](long long row) {
    // When a block moves sideways within one surface, a row overlaps itself, so memcpy would not
    // do.
    std::memmove(to.pixels.data() + row * to.width + left,
                 from.pixels.data() + (row - dy + sy) * from.width + (left - dx + sx),
                 count * sizeof(std::uint32_t));
  };
  // A block moved down within one surface must be copied from its bottom row up.
  if (&to == &from && dy > sy) {
    for (long long row = bottom - 1; row >= top; --row)
      copyRow(row);
  } else {
    for (long long row = top; row < bottom; ++row)
      copyRow(row);
  }
}

// The part of a picture inside it, copied out.
Surface Cut(const Surface& picture, Range xs, Range ys) {
  // The ranges must be clipped to the picture already, or part of the new surface would get no
  // pixels from it.
  Surface part(static_cast<int>(xs.to - xs.from), static_cast<int>(ys.to - ys.from));
  part.scale = picture.scale;
  CopyBlock(part, 0, 0, part.width, part.height, picture, xs.from, ys.from);
  return part;
}

} // namespace

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop) {
  if (dwRop != SRCCOPY || pSrcDC == nullptr) return FALSE;
  const double scale = GetDeviceScale();
  const Surface* from = pSrcDC->PictureFor(scale);
  const long long sx = static_cast<long long>(xSrc) + pSrcDC->viewportOrg_.x;
  const long long sy = static_cast<long long>(ySrc) + pSrcDC->viewportOrg_.y;
  if (device_ && from) return CopyToDevice(x, y, nWidth, nHeight, *from, sx, sy);
  Surface* to = GetSurface();
  if (!to || !from) return FALSE;
  if (nWidth <= 0 || nHeight <= 0) return TRUE;

  const long long dx = DeviceLength(static_cast<long long>(x) + viewportOrg_.x, scale);
  const long long dy = DeviceLength(static_cast<long long>(y) + viewportOrg_.y, scale);
  // A memory source always takes this path, since PictureFor gave it this scale. Only an attached
  // surface can go on to the resampling below.
  if (from->scale == scale) {
    CopyBlock(*to, dx, dy, DeviceLength(nWidth, scale), DeviceLength(nHeight, scale), *from,
              DeviceLength(sx, scale), DeviceLength(sy, scale));
    return TRUE;
  }
  // A surface of another density: the part of the block it holds, resampled to this one's.
  const double own = from->scale;
  const long long fx = DeviceLength(sx, own);
  const long long fy = DeviceLength(sy, own);
  const Range xs = Clip(fx, DeviceLength(nWidth, own), from->width);
  const Range ys = Clip(fy, DeviceLength(nHeight, own), from->height);
  if (xs.from >= xs.to || ys.from >= ys.to) return TRUE;
  const double ratio = scale / own;
  const Surface part =
      Resample(Cut(*from, xs, ys), static_cast<int>(DeviceLength(xs.to - xs.from, ratio)),
               static_cast<int>(DeviceLength(ys.to - ys.from, ratio)));
  // The target corner moves by what was clipped off the source. From scale 1 to 2 with sx = -3,
  // three missing columns shift the part six device pixels right.
  CopyBlock(*to, dx + DeviceLength(xs.from - fx, ratio), dy + DeviceLength(ys.from - fy, ratio),
            part.width, part.height, part, 0, 0);
  return TRUE;
}

BOOL CDC::CopyToDevice(int x, int y, int nWidth, int nHeight, const Surface& from, long long sx,
                       long long sy) {
  if (nWidth <= 0 || nHeight <= 0) return TRUE;
  // Clipped by the source here, in its own pixels; the device clips by its own area.
  const double own = from.scale;
  const long long fx = DeviceLength(sx, own);
  const long long fy = DeviceLength(sy, own);
  const Range sourceX = Clip(fx, DeviceLength(nWidth, own), from.width);
  const Range sourceY = Clip(fy, DeviceLength(nHeight, own), from.height);
  if (sourceX.from >= sourceX.to || sourceY.from >= sourceY.to) return TRUE;
  // The device gets its point in logical pixels, so the clipped columns are converted back: at
  // scale 2 with sx = -3, fx is -6 and the point moves by 6 / 2 = 3.
  const long long dx =
      static_cast<long long>(x) + viewportOrg_.x + DeviceLength(sourceX.from - fx, 1.0 / own);
  const long long dy =
      static_cast<long long>(y) + viewportOrg_.y + DeviceLength(sourceY.from - fy, 1.0 / own);
  // The casts below would change a point outside int, so such a block is dropped and still counts
  // as drawn.
  if (dx < INT_MIN || dy < INT_MIN || dx > INT_MAX || dy > INT_MAX) return TRUE;
  device_->Copy(CPoint(static_cast<int>(dx), static_cast<int>(dy)), from,
                CRect(static_cast<int>(sourceX.from), static_cast<int>(sourceY.from),
                      static_cast<int>(sourceX.to), static_cast<int>(sourceY.to)));
  return TRUE;
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, DWORD dwRop) {
  if (dwRop != SRCCOPY || pSrcDC == nullptr) return FALSE;
  const Surface* from = pSrcDC->GetSurface();
  if (!from || (!device_ && !GetSurface())) return FALSE;
  if (nWidth <= 0 || nHeight <= 0 || nSrcWidth <= 0 || nSrcHeight <= 0) return TRUE;
  // The source block in its own pixels, whole or not at all: a part would scale otherwise.
  const double own = from->scale;
  const long long fx = DeviceLength(static_cast<long long>(xSrc) + pSrcDC->viewportOrg_.x, own);
  const long long fy = DeviceLength(static_cast<long long>(ySrc) + pSrcDC->viewportOrg_.y, own);
  const Range xs = Clip(fx, DeviceLength(nSrcWidth, own), from->width);
  const Range ys = Clip(fy, DeviceLength(nSrcHeight, own), from->height);
  // Any clipping shows up here as a moved start or a shorter length: 10 columns from column 95 of
  // a 100-wide surface leave 5, and the call fails.
  if (xs.from != fx || ys.from != fy || xs.to - xs.from != DeviceLength(nSrcWidth, own) ||
      ys.to - ys.from != DeviceLength(nSrcHeight, own)) {
    return FALSE;
  }
  const double scale = GetDeviceScale();
  Surface block = Resample(Cut(*from, xs, ys), static_cast<int>(DeviceLength(nWidth, scale)),
                           static_cast<int>(DeviceLength(nHeight, scale)));
  // CopyToDevice reads this scale to turn nWidth and nHeight back into pixels of the block, so it
  // must be set first. The block is a separate copy, so source and target may share a surface.
  block.scale = scale;
  if (device_) return CopyToDevice(x, y, nWidth, nHeight, block, 0, 0);
  CopyBlock(*GetSurface(), DeviceLength(static_cast<long long>(x) + viewportOrg_.x, scale),
            DeviceLength(static_cast<long long>(y) + viewportOrg_.y, scale), block.width,
            block.height, block, 0, 0);
  return TRUE;
}

void CDC::FillSolidRect(const CRect& rect, COLORREF crColor) {
  if (device_) {
    const long long left = static_cast<long long>(rect.left) + viewportOrg_.x;
    const long long top = static_cast<long long>(rect.top) + viewportOrg_.y;
    // The device's own size isn't known here; the limits only keep the casts below within int.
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
  const double scale = surface->scale;
  // Each edge is scaled by itself rather than as start plus scaled width. Rectangles that share a
  // logical edge then share the device edge too, with no gap or overlap at a scale such as 1.5.
  const long long left = DeviceLength(static_cast<long long>(rect.left) + viewportOrg_.x, scale);
  const long long top = DeviceLength(static_cast<long long>(rect.top) + viewportOrg_.y, scale);
  const long long right = DeviceLength(static_cast<long long>(rect.right) + viewportOrg_.x, scale);
  const long long bottom =
      DeviceLength(static_cast<long long>(rect.bottom) + viewportOrg_.y, scale);
  const Range xs = Clip(left, right - left, surface->width);
  const Range ys = Clip(top, bottom - top, surface->height);
  const std::uint32_t pixel = PixelFromColor(crColor);
  for (long long row = ys.from; row < ys.to; ++row) {
    auto* line = surface->pixels.data() + row * surface->width;
    // A rectangle beside the surface leaves a reversed range, which std::fill must not be given.
    if (xs.from < xs.to) std::fill(line + xs.from, line + xs.to, pixel);
  }
}
