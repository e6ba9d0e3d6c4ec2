// The Win32 host's screen densities: each top-level window's DPI, the fonts of its bars made
// for it, and what changes when the window comes onto a screen of another density.
#include "platform/win32/native/NativeWindow.h"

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
  if (const NativeWindow* top = WindowOf(root); top && top->toldDpi > 0) return top->toldDpi;
  const UINT dpi = GetDpiForWindow(root);
  return dpi > 0 ? static_cast<int>(dpi) : SystemDpi();
}

HFONT NativeUi::Impl::UiFont(HWND hwnd) {
  const HWND root = hwnd ? GetAncestor(hwnd, GA_ROOT) : nullptr;
  NativeWindow* top = root ? WindowOf(root) : nullptr;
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

BOOL CALLBACK SetFontOf(HWND hwnd, LPARAM made) {
  SendMessageW(hwnd, WM_SETFONT, static_cast<WPARAM>(made), TRUE);
  return TRUE;
}

} // namespace

void NativeWindow::DpiChanged(WPARAM wParam, LPARAM lParam) {
  const HWND hwnd = hwnd_;
  toldDpi = LOWORD(wParam);
  RemakeForDpi();
  // The place the system suggests for the new density (a dialog's own manager moves it).
  if (const auto* suggested = reinterpret_cast<const RECT*>(lParam); suggested && MovesForDpi())
    SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  LayOutForDpi();
  // Every picture in it is painted again, at the new density.
  for (const auto& [each, window] : ui_.windows) {
    if (GetAncestor(each, GA_ROOT) == hwnd) window->stale = true;
  }
  // The framework sends its pictures for the new density (the tool bar's, a dialog's).
  Deliver(WM_DPICHANGED, wParam, 0);
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

void FrameWindow::RemakeForDpi() {
  // The bars' and panes' controls take the font made for the new density.
  const HFONT old = std::exchange(font, nullptr);
  const HFONT made = ui_.UiFont(hwnd_);
  for (const auto& [barId, bar] : bars_)
    EnumChildWindows(bar.window, SetFontOf, reinterpret_cast<LPARAM>(made));
  if (statusBar_) SendMessageW(statusBar_, WM_SETFONT, reinterpret_cast<WPARAM>(made), TRUE);
  if (old) DeleteObject(old);
}

void FrameWindow::LayOutForDpi() {
  MeasureStatusPanes();
  LayoutFrame();
}

} // namespace platform::win32::native
