// The Win32 host's pictures: surfaces shown in windows, and scroll bars.
#include "platform/win32/native/NativeWindow.h"

#include <algorithm>

namespace platform::win32::native {

// Pictures are rows of 32-bit 0x00RRGGBB pixels, top row first, and TopDownInfo describes such a
// layout to GDI, both for drawing and for a control's bitmap. Present keeps the window's own copy
// of the framework's latest picture, which PaintFromSurface then redraws. RequestPaint marks that
// copy stale, so the next paint asks the framework for a new one. SetScrollBars passes the
// framework's ranges to the window's standard bars.
BITMAPINFO TopDownInfo(int width, int height, int bitsPerPixel) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height; // top-down, as the surface's rows are
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = static_cast<WORD>(bitsPerPixel);
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

void ShowPicture(HDC dc, int x, int y, int width, int height, const Picture& picture) {
  const BITMAPINFO info = TopDownInfo(picture.width, picture.height, 32);
  if (width == picture.width && height == picture.height) {
    SetDIBitsToDevice(dc, x, y, picture.width, picture.height, 0, 0, 0, picture.height,
                      picture.pixels, &info, DIB_RGB_COLORS);
    return;
  }
  SetStretchBltMode(dc, HALFTONE);
  StretchDIBits(dc, x, y, width, height, 0, 0, picture.width, picture.height, picture.pixels, &info,
                DIB_RGB_COLORS, SRCCOPY);
}

HBITMAP MakeBitmap(const Picture& picture) {
  const BITMAPINFO info = TopDownInfo(picture.width, picture.height, 24);
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) return bitmap;
  // Each row of a DIB is padded to a multiple of 4 bytes: at width 5, the 15 bytes of colour take
  // (15 + 3) & ~3 = 16.
  const int stride = (picture.width * 3 + 3) & ~3;
  auto* rows = static_cast<std::uint8_t*>(bits);
  for (int y = 0; y < picture.height; ++y) {
    std::uint8_t* out = rows + static_cast<std::ptrdiff_t>(y) * stride;
    const std::uint32_t* in = picture.pixels + static_cast<std::ptrdiff_t>(y) * picture.width;
    for (int x = 0; x < picture.width; ++x) {
      out[3 * x] = static_cast<std::uint8_t>(in[x]);
      out[3 * x + 1] = static_cast<std::uint8_t>(in[x] >> 8);
      out[3 * x + 2] = static_cast<std::uint8_t>(in[x] >> 16);
    }
  }
  return bitmap;
}

void NativeWindow::RequestPaint() {
  if (!hwnd_) return;
  stale = true;
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void NativeWindow::Present(const Picture& picture) {
  if (!hwnd_) return;
  const auto count = static_cast<std::size_t>(picture.width) * picture.height;
  pixels_.assign(picture.pixels, picture.pixels + count);
  width_ = picture.width;
  height_ = picture.height;
  // Cleared before UpdateWindow, which sends WM_PAINT at once: with the flag still set,
  // PaintFromSurface would ask the framework for the picture again.
  stale = false;
  Presented(picture);
  if (ui_.painting) return; // shown by the paint under way
  InvalidateRect(hwnd_, nullptr, FALSE);
  UpdateWindow(hwnd_);
}

void NativeWindow::SetScrollBars(const ScrollBar& horz, const ScrollBar& vert) {
  if (!hwnd_) return;
  const std::pair<int, const ScrollBar*> bars[] = {{SB_HORZ, &horz}, {SB_VERT, &vert}};
  for (const auto& [which, bar] : bars) {
    if (!bar->visible) {
      ShowScrollBar(hwnd_, which, FALSE);
      continue;
    }
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    // With SIF_DISABLENOSCROLL a bar whose whole range fits in one page is greyed instead of
    // removed, so the client area keeps its size.
    info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    info.nMin = bar->minPos;
    info.nMax = bar->maxPos;
    // nPage is unsigned, so a negative page would turn into a huge one.
    info.nPage = static_cast<UINT>(std::max(bar->page, 0));
    info.nPos = bar->pos;
    ShowScrollBar(hwnd_, which, TRUE);
    SetScrollInfo(hwnd_, which, &info, TRUE);
  }
}

} // namespace platform::win32::native
