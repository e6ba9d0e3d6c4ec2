// The Win32 host's screen densities: each top-level window's DPI, the fonts of its bars made
// for it, and what changes when the window comes onto a screen of another density.
#include "platform/win32/native/NativeState.h"

#include <utility>

namespace platform::win32::native {

int SystemDpi() {
  const UINT dpi = GetDpiForSystem();
  return dpi > 0 ? static_cast<int>(dpi) : 96;
}

int AtDpi(int size, int dpi) {
  return MulDiv(size, dpi, 96);
}

int NativeUi::Impl::DpiOf(HWND hwnd) const {
  const HWND root = hwnd ? GetAncestor(hwnd, GA_ROOT) : nullptr;
  if (!root) return SystemDpi();
  if (const Peer* top = Find(IdOf(root)); top && top->dpi > 0) return top->dpi;
  const UINT dpi = GetDpiForWindow(root);
  return dpi > 0 ? static_cast<int>(dpi) : SystemDpi();
}

HFONT NativeUi::Impl::UiFont(HWND hwnd) {
  const HWND root = hwnd ? GetAncestor(hwnd, GA_ROOT) : nullptr;
  Peer* top = root ? Find(IdOf(root)) : nullptr;
  if (!top) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  if (!top->font) {
    // The system's message font, as large as this window's screen shows it.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                                   static_cast<UINT>(DpiOf(root))))
      top->font = CreateFontIndirectW(&metrics.lfMessageFont);
  }
  return top->font ? top->font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

namespace {

BOOL CALLBACK SetFontOf(HWND hwnd, LPARAM font) {
  SendMessageW(hwnd, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
  return TRUE;
}

} // namespace

void NativeUi::Impl::DpiChanged(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  const WindowId id = IdOf(hwnd);
  Peer* top = Find(id);
  if (!top) return;
  top->dpi = LOWORD(wParam);
  const bool dialog = top->kind == Kind::Dialog;
  if (top->kind == Kind::Frame) {
    // The bars' and panes' controls take the font made for the new density.
    const HFONT old = std::exchange(top->font, nullptr);
    const HFONT font = UiFont(hwnd);
    for (const auto& [barId, bar] : top->bars)
      EnumChildWindows(bar.window, SetFontOf, reinterpret_cast<LPARAM>(font));
    if (top->statusBar)
      SendMessageW(top->statusBar, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (old) DeleteObject(old);
  }
  // The place the system suggests for the new density (a dialog's own manager moves it).
  if (const auto* suggested = reinterpret_cast<const RECT*>(lParam); suggested && !dialog)
    SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  top = Find(id);
  if (top && top->kind == Kind::Frame) {
    MeasureStatusPanes(*top);
    LayoutFrame(*top);
  }
  // Every picture in it is painted again, at the new density.
  for (auto& [each, peer] : peers) {
    if (peer.hwnd && GetAncestor(peer.hwnd, GA_ROOT) == hwnd) peer.stale = true;
  }
  // The framework sends its pictures for the new density (the tool bar's, a dialog's).
  Deliver(id, WM_DPICHANGED, wParam, 0);
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

} // namespace platform::win32::native
