// CDC: a drawing context over a surface: the picture selected into a memory context, or the
// backing surface of a window or a printer page that a host hands over; or over a window's
// paint device, which takes fills and blocks but can't be read.
#pragma once

#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/PaintDevice.h"

class CDC {
public:
  CDC() = default;
  explicit CDC(Surface& target) : target_(&target) {}
  virtual ~CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // Makes this a memory context holding a 1 x 1 picture of its own until another is selected.
  BOOL CreateCompatibleDC(CDC* pDC);
  BOOL DeleteDC();
  // Draws on target from now on (nullptr: on nothing); no longer a memory context.
  void AttachSurface(Surface* target);
  // Draws on the device from now on; no longer a memory context.
  void AttachDevice(PaintDevice* device);
  // What the context draws on now, nullptr when nothing (or a device).
  Surface* GetSurface() const;
  // Device pixels to a logical pixel of what it draws on (1 when nothing). Every coordinate
  // and size the drawing calls take is logical: on a surface of scale 2 a logical pixel is two
  // by two device pixels.
  double GetDeviceScale() const;

  // Memory contexts only: makes the picture the surface and gives back what was selected
  // before, so it can be put back; nullptr (and no change) otherwise.
  CBitmap* SelectObject(CBitmap* pBitmap);

  // Logical point (x, y) lands on device pixel (x + origin.x, y + origin.y). MM_TEXT only.
  int SetMapMode(int nMapMode);
  int GetMapMode() const { return mapMode_; }
  CPoint SetViewportOrg(int x, int y);
  CPoint SetViewportOrg(CPoint point) { return SetViewportOrg(point.x, point.y); }
  CPoint GetViewportOrg() const { return viewportOrg_; }
  BOOL IsPrinting() const { return m_bPrinting; }

  // CLR_INVALID outside the surface, and on a device.
  COLORREF GetPixel(int x, int y) const;
  COLORREF GetPixel(CPoint point) const { return GetPixel(point.x, point.y); }
  // Outside the surface nothing changes and the result is CLR_INVALID.
  COLORREF SetPixel(int x, int y, COLORREF crColor);
  COLORREF SetPixel(CPoint point, COLORREF crColor) { return SetPixel(point.x, point.y, crColor); }
  // Copies a block, clipped by both surfaces; SRCCOPY only. Pixel for pixel where both have
  // one density; a picture selected into a memory context is drawn from its picture at this
  // context's density (CBitmap::PictureAt), any other surface resampled. A device is drawn on,
  // never read.
  BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
  // Copies a block scaled to the destination's size (Resample: shrinking averages, enlarging
  // interpolates), clipped by the target; the source block must lie inside its surface.
  // SRCCOPY only.
  BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                  int nSrcWidth, int nSrcHeight, DWORD dwRop);
  void FillSolidRect(const CRect& rect, COLORREF crColor);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor) {
    FillSolidRect(CRect(x, y, x + cx, y + cy), crColor);
  }

  BOOL m_bPrinting = FALSE;

private:
  // A block of the source (at logical sx, sy of it) onto the device.
  BOOL CopyToDevice(int x, int y, int nWidth, int nHeight, const Surface& from, long long sx,
                    long long sy);
  // The surface pixel under a logical point (the top-left of its block), nullptr outside.
  std::uint32_t* PixelAt(int x, int y) const;
  // What a block transfer from this context onto one of that scale copies.
  const Surface* PictureFor(double scale) const;

  Surface* target_ = nullptr;
  PaintDevice* device_ = nullptr;
  bool memory_ = false;
  CBitmap stock_;
  CBitmap* selected_ = nullptr;
  int mapMode_ = MM_TEXT;
  CPoint viewportOrg_;
};
