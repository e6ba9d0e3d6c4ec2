// The Win32 host's pictures: surfaces shown in windows, scroll bars, picture controls.
#include "platform/win32/native/NativeState.h"

#include <algorithm>

namespace platform::win32::native {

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

void NativeUi::RequestPaint(WindowId id) {
  Peer* peer = impl_->Find(id);
  if (!peer) return;
  peer->stale = true;
  InvalidateRect(peer->hwnd, nullptr, FALSE);
}

void NativeUi::Present(WindowId id, const Picture& picture) {
  Impl& ui = *impl_;
  Peer* peer = ui.Find(id);
  if (!peer) return;
  const auto count = static_cast<std::size_t>(picture.width) * picture.height;
  peer->pixels.assign(picture.pixels, picture.pixels + count);
  peer->width = picture.width;
  peer->height = picture.height;
  peer->stale = false;
  if (peer->kind == Kind::Dialog && count > 0) {
    // The colour the framework erased the dialog to is the background of its controls too.
    const std::uint32_t rgb = picture.pixels[0];
    const COLORREF background = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    LOGBRUSH old{};
    if (!peer->background ||
        (GetObjectA(peer->background, sizeof old, &old) && old.lbColor != background)) {
      if (peer->background) DeleteObject(peer->background);
      peer->background = CreateSolidBrush(background);
      if (!ui.painting) InvalidateRect(peer->hwnd, nullptr, TRUE);
    }
  }
  if (ui.painting) return; // shown by the paint under way
  InvalidateRect(peer->hwnd, nullptr, FALSE);
  UpdateWindow(peer->hwnd);
}

void NativeUi::SetScrollBars(WindowId id, const ScrollBar& horz, const ScrollBar& vert) {
  const HWND hwnd = impl_->Handle(id);
  if (!hwnd) return;
  const std::pair<int, const ScrollBar*> bars[] = {{SB_HORZ, &horz}, {SB_VERT, &vert}};
  for (const auto& [which, bar] : bars) {
    if (!bar->visible) {
      ShowScrollBar(hwnd, which, FALSE);
      continue;
    }
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    info.nMin = bar->minPos;
    info.nMax = bar->maxPos;
    info.nPage = static_cast<UINT>(std::max(bar->page, 0));
    info.nPos = bar->pos;
    ShowScrollBar(hwnd, which, TRUE);
    SetScrollInfo(hwnd, which, &info, TRUE);
  }
}

void NativeUi::SetPicture(WindowId control, const Picture& picture) {
  Peer* peer = impl_->Find(control);
  if (!peer) return;
  const HBITMAP bitmap = MakeBitmap(picture);
  const auto old = reinterpret_cast<HBITMAP>(
      SendMessageA(peer->hwnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
  if (old && old != bitmap) DeleteObject(old);
  if (peer->picture && peer->picture != old) DeleteObject(peer->picture);
  peer->picture = bitmap;
}

} // namespace platform::win32::native
