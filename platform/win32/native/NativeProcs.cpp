// The Win32 host's window procedures: what the system says, told to the framework.
#include "platform/win32/native/NativeWindow.h"

namespace platform::win32::native {
namespace {

// The object a window is made for, from its creation's parameters.
NativeWindow* CreatedFor(LPARAM lParam, bool mdiChild) {
  const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
  if (mdiChild) {
    const auto* mdi = static_cast<const MDICREATESTRUCTA*>(create->lpCreateParams);
    return reinterpret_cast<NativeWindow*>(mdi->lParam);
  }
  return static_cast<NativeWindow*>(create->lpCreateParams);
}

// The window's object, adopting the window as it is made; nullptr before that.
NativeWindow* Receiver(HWND hwnd, UINT message, LPARAM lParam, bool mdiChild) {
  NativeUi::Impl& ui = TheImpl();
  if (message == WM_NCCREATE) {
    if (NativeWindow* made = CreatedFor(lParam, mdiChild)) made->Adopt(hwnd);
  }
  return ui.WindowOf(hwnd);
}

LPARAM SizeParam(HWND hwnd) {
  RECT r{};
  GetClientRect(hwnd, &r);
  return static_cast<LPARAM>((r.right & 0xFFFF) | ((r.bottom & 0xFFFF) << 16));
}

// The system's scroll codes with the 32-bit position the bar holds while it is dragged.
WPARAM ScrollParam(HWND hwnd, int bar, WPARAM wParam) {
  const int code = LOWORD(wParam);
  int pos = HIWORD(wParam);
  if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_TRACKPOS;
    if (GetScrollInfo(hwnd, bar, &info)) pos = info.nTrackPos;
  }
  return static_cast<WPARAM>(code & 0xFFFF) | (static_cast<WPARAM>(pos & 0xFFFF) << 16);
}

// The first child window of `parent` that `wanted` picks, or none.
template <typename Wanted> HWND FirstChild(HWND parent, Wanted wanted) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (wanted(child)) return child;
  }
  return nullptr;
}

} // namespace

LRESULT CALLBACK NativeUi::Impl::FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  NativeWindow* window = Receiver(hwnd, message, lParam, false);
  return window ? window->Procedure(message, wParam, lParam)
                : DefFrameProcA(hwnd, nullptr, message, wParam, lParam);
}

LRESULT CALLBACK NativeUi::Impl::ChildProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  NativeWindow* window = Receiver(hwnd, message, lParam, true);
  return window ? window->Procedure(message, wParam, lParam)
                : DefMDIChildProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK NativeUi::Impl::CanvasProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  NativeWindow* window = Receiver(hwnd, message, lParam, false);
  return window ? window->Procedure(message, wParam, lParam)
                : DefWindowProcA(hwnd, message, wParam, lParam);
}

INT_PTR CALLBACK NativeUi::Impl::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    if (auto* made = reinterpret_cast<NativeWindow*>(lParam)) made->Adopt(hwnd);
    return TRUE; // the framework runs its own OnInitDialog
  }
  NativeWindow* window = TheImpl().WindowOf(hwnd);
  return window ? window->Procedure(message, wParam, lParam) : FALSE;
}

void NativeWindow::PaintFromSurface() {
  // The framework may end the window while it paints: what is shown is looked up again after.
  NativeUi::Impl& ui = ui_;
  const HWND hwnd = hwnd_;
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(hwnd, &ps);
  if (stale || pixels_.empty()) {
    ui.painting = true;
    Deliver(WM_PAINT);
    ui.painting = false;
  }
  const NativeWindow* shown = ui.WindowOf(hwnd);
  RECT client{};
  GetClientRect(hwnd, &client);
  int shownWidth = 0, shownHeight = 0;
  if (shown && !shown->pixels_.empty()) {
    ShowPicture(dc, 0, 0, shown->width_, shown->height_,
                Picture{shown->width_, shown->height_, shown->pixels_.data()});
    shownWidth = shown->width_;
    shownHeight = shown->height_;
  }
  // Beyond the last picture (a resize on its way): white.
  const auto white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  if (client.right > shownWidth) {
    const RECT right{shownWidth, 0, client.right, client.bottom};
    FillRect(dc, &right, white);
  }
  if (client.bottom > shownHeight) {
    const RECT below{0, shownHeight, shownWidth, client.bottom};
    FillRect(dc, &below, white);
  }
  EndPaint(hwnd, &ps);
}

LRESULT CanvasWindow::Procedure(UINT message, WPARAM wParam, LPARAM lParam) {
  if (Common(message, wParam)) return 0;
  const HWND hwnd = hwnd_;
  switch (message) {
  case WM_PAINT:
    PaintFromSurface();
    return 0;
  case WM_ERASEBKGND:
    return 1; // the surface covers everything
  case WM_SIZE:
    Deliver(WM_SIZE, 0, SizeParam(hwnd));
    return 0;
  case WM_HSCROLL:
    Deliver(WM_HSCROLL, ScrollParam(hwnd, SB_HORZ, wParam), 0);
    return 0;
  case WM_VSCROLL:
    Deliver(WM_VSCROLL, ScrollParam(hwnd, SB_VERT, wParam), 0);
    return 0;
  case WM_MOUSEWHEEL:
    Deliver(WM_MOUSEWHEEL, wParam, lParam);
    return 0;
  case WM_CONTEXTMENU:
    // The keyboard's requests (-1) come from the framework's own handling of the keys.
    if (lParam != -1) Deliver(WM_CONTEXTMENU, Id(), lParam);
    return 0;
  case WM_DPICHANGED:
    DpiChanged(wParam, lParam);
    return 0;
  case WM_MOUSEACTIVATE:
    // A click on the splash must not take the keyboard from the frame.
    if (!(GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD)) return MA_NOACTIVATE;
    break;
  default:
    break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT ChildWindow::Procedure(UINT message, WPARAM wParam, LPARAM lParam) {
  if (Common(message, wParam)) return 0;
  const HWND hwnd = hwnd_;
  switch (message) {
  case WM_SIZE: {
    // The view fills its document window: the framework's window in it.
    const HWND view = FirstChild(hwnd, [&](HWND child) { return ui_.WindowOf(child) != nullptr; });
    RECT client{};
    GetClientRect(hwnd, &client);
    if (view) MoveWindow(view, 0, 0, client.right, client.bottom, TRUE);
    // The MDI area keeps its own account of the child's state, and the frame's caption with
    // it; the framework hears once that account is settled (restored or maximised).
    const LRESULT done = DefMDIChildProcA(hwnd, message, wParam, lParam);
    Deliver(WM_SIZE, wParam, SizeParam(hwnd));
    return done;
  }
  case WM_MDIACTIVATE:
    if (reinterpret_cast<HWND>(lParam) == hwnd) {
      // A child came in front (the user's switch or the framework's): the frame learns which.
      if (FrameWindow* frame = ui_.FrameOf(hwnd)) frame->Deliver(WM_MDIACTIVATE, Id(), 0);
    }
    break;
  case WM_SETFOCUS:
    if (const HWND shown = FirstChild(hwnd, [](HWND child) { return IsWindowVisible(child); })) {
      SetFocus(shown);
      return 0;
    }
    break;
  default:
    break;
  }
  return DefMDIChildProcA(hwnd, message, wParam, lParam);
}

LRESULT DialogWindow::Procedure(UINT message, WPARAM wParam, LPARAM lParam) {
  if (Common(message, wParam)) return TRUE;
  switch (message) {
  case WM_COMMAND: {
    // A control's notice, naming the control by the framework's number.
    const NativeWindow* control = ui_.WindowOf(reinterpret_cast<HWND>(lParam));
    Deliver(WM_COMMAND, wParam, static_cast<LPARAM>(control ? control->Id() : 0));
    return TRUE;
  }
  case WM_PAINT:
    PaintFromSurface();
    return TRUE;
  case WM_ERASEBKGND:
    return TRUE;
  case WM_SIZE:
    Deliver(WM_SIZE, 0, SizeParam(hwnd_));
    return TRUE;
  case WM_DPICHANGED:
    // The dialog manager scales the dialog and its controls itself; the pictures are ours.
    DpiChanged(wParam, lParam);
    return FALSE;
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLORBTN:
  case WM_CTLCOLORDLG: {
    if (!background_) return FALSE;
    LOGBRUSH brush{};
    GetObjectA(background_, sizeof brush, &brush);
    SetBkColor(reinterpret_cast<HDC>(wParam), brush.lbColor);
    return reinterpret_cast<INT_PTR>(background_);
  }
  default:
    return FALSE;
  }
}

} // namespace platform::win32::native
