// The Win32 host's window procedures: what the system says, told to the framework.
#include "platform/win32/native/NativeState.h"

namespace platform::win32::native {
namespace {

// The framework's own message: a status prompt for a command (0: the idle text).
constexpr UINT kSetMessageString = 0x0362;
// SC_SIZE, the lowest of the system commands; the framework's own commands are all below it.
constexpr WORD kFirstSystemCommand = 0xF000;

WindowId IdFromCreation(LPARAM lParam, bool mdiChild) {
  const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
  if (mdiChild) {
    const auto* mdi = static_cast<const MDICREATESTRUCTA*>(create->lpCreateParams);
    return static_cast<WindowId>(mdi->lParam);
  }
  return static_cast<WindowId>(reinterpret_cast<std::uintptr_t>(create->lpCreateParams));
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

// Messages every kind of window passes on alike; true when handled.
bool Common(NativeUi::Impl& ui, HWND hwnd, UINT message, WPARAM wParam, LRESULT& result) {
  const WindowId id = ui.IdOf(hwnd);
  switch (message) {
  case WM_TIMER:
    ui.Deliver(id, WM_TIMER, wParam, 0);
    result = 0;
    return true;
  case WM_CLOSE:
    ui.Deliver(id, WM_CLOSE);
    result = 0;
    return true;
  default:
    return false;
  }
}

// What a created window's procedure does first: it adopts the window as it is made, then
// takes the messages every kind shares. True when handled.
bool Opening(NativeUi::Impl& ui, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
             bool mdiChild, LRESULT& result) {
  if (message == WM_NCCREATE) ui.Adopt(hwnd, IdFromCreation(lParam, mdiChild));
  return Common(ui, hwnd, message, wParam, result);
}

// The first child window of `parent` that `wanted` picks, or none.
template <typename Wanted> HWND FirstChild(HWND parent, Wanted wanted) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (wanted(child)) return child;
  }
  return nullptr;
}

} // namespace

bool NativeUi::Impl::PaintFromSurface(HWND hwnd, WindowId id) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(hwnd, &ps);
  Peer* peer = Find(id);
  if (peer && (peer->stale || peer->pixels.empty())) {
    painting = true;
    Deliver(id, WM_PAINT);
    painting = false;
    peer = Find(id);
  }
  RECT client{};
  GetClientRect(hwnd, &client);
  int shownWidth = 0, shownHeight = 0;
  if (peer && !peer->pixels.empty()) {
    ShowPicture(dc, 0, 0, peer->width, peer->height,
                Picture{peer->width, peer->height, peer->pixels.data()});
    shownWidth = peer->width;
    shownHeight = peer->height;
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
  return true;
}

LRESULT CALLBACK NativeUi::Impl::CanvasProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Impl& ui = TheImpl();
  LRESULT result = 0;
  if (Opening(ui, hwnd, message, wParam, lParam, false, result)) return result;
  const WindowId id = ui.IdOf(hwnd);
  switch (message) {
  case WM_PAINT:
    ui.PaintFromSurface(hwnd, id);
    return 0;
  case WM_ERASEBKGND:
    return 1; // the surface covers everything
  case WM_SIZE:
    ui.Deliver(id, WM_SIZE, 0, SizeParam(hwnd));
    return 0;
  case WM_HSCROLL:
    ui.Deliver(id, WM_HSCROLL, ScrollParam(hwnd, SB_HORZ, wParam), 0);
    return 0;
  case WM_VSCROLL:
    ui.Deliver(id, WM_VSCROLL, ScrollParam(hwnd, SB_VERT, wParam), 0);
    return 0;
  case WM_MOUSEWHEEL:
    ui.Deliver(id, WM_MOUSEWHEEL, wParam, lParam);
    return 0;
  case WM_CONTEXTMENU:
    // The keyboard's requests (-1) come from the framework's own handling of the keys.
    if (lParam != -1) ui.Deliver(id, WM_CONTEXTMENU, id, lParam);
    return 0;
  case WM_DPICHANGED:
    ui.DpiChanged(hwnd, wParam, lParam);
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

LRESULT CALLBACK NativeUi::Impl::ChildProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Impl& ui = TheImpl();
  LRESULT result = 0;
  if (Opening(ui, hwnd, message, wParam, lParam, true, result)) return result;
  switch (message) {
  case WM_SIZE: {
    // The view fills its frame.
    const HWND view = FirstChild(hwnd, [&](HWND child) {
      const Peer* peer = ui.Find(ui.IdOf(child));
      return peer && peer->kind == Kind::View;
    });
    RECT client{};
    GetClientRect(hwnd, &client);
    if (view) MoveWindow(view, 0, 0, client.right, client.bottom, TRUE);
    // The MDI area keeps its own account of the child's state, and the frame's caption with
    // it; the framework hears once that account is settled (restored or maximised).
    const LRESULT done = DefMDIChildProcA(hwnd, message, wParam, lParam);
    ui.Deliver(ui.IdOf(hwnd), WM_SIZE, wParam, SizeParam(hwnd));
    return done;
  }
  case WM_MDIACTIVATE:
    if (reinterpret_cast<HWND>(lParam) == hwnd) {
      // A child came in front (the user's switch or the framework's): the frame learns which.
      const WindowId child = ui.IdOf(hwnd);
      const Peer* frame = ui.FrameOf(child);
      if (frame) ui.Deliver(ui.IdOf(frame->hwnd), WM_MDIACTIVATE, child, 0);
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

LRESULT CALLBACK NativeUi::Impl::FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Impl& ui = TheImpl();
  LRESULT result = 0;
  if (Opening(ui, hwnd, message, wParam, lParam, false, result)) return result;
  const WindowId id = ui.IdOf(hwnd);
  Peer* peer = ui.Find(id);
  const HWND client = peer ? peer->mdiClient : nullptr;
  switch (message) {
  case WM_CREATE: {
    CLIENTCREATESTRUCT create{nullptr, 0xFF00};
    const HWND area = CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
                                      WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0,
                                      hwnd, // the views scroll, not it
                                      nullptr, ui.instance, &create);
    if (!area) return -1;
    if (peer) peer->mdiClient = area;
    return 0;
  }
  case WM_SIZE:
    if (peer) ui.LayoutFrame(*peer);
    return 0;
  case WM_COMMAND:
    // A maximised child's system menu and its buttons in the bar send system commands, which
    // the MDI area passes on to that child.
    if (LOWORD(wParam) >= kFirstSystemCommand) break;
    // Menus, accelerators and the tool bar: a command for the framework.
    if (lParam == 0 || (peer && reinterpret_cast<HWND>(lParam) == peer->toolBar)) {
      ui.Deliver(id, WM_COMMAND, LOWORD(wParam), 0);
      return 0;
    }
    break;
  case WM_INITMENUPOPUP:
    if (!HIWORD(lParam)) {
      ui.MenuPopupOpened(id, reinterpret_cast<HMENU>(wParam));
      return 0;
    }
    break;
  case WM_MENUSELECT: {
    const UINT flags = HIWORD(wParam);
    if (peer) ui.MenuSelected(*peer, flags, reinterpret_cast<HMENU>(lParam));
    if (flags == 0xFFFF && lParam == 0) {
      ui.Deliver(id, kSetMessageString, 0, 0); // the menu closed
    } else if (!(flags & (MF_POPUP | MF_SEPARATOR | MF_SYSMENU))) {
      ui.Deliver(id, kSetMessageString, LOWORD(wParam), 0);
    }
    return 0;
  }
  case WM_ACTIVATE:
    if (LOWORD(wParam) != WA_INACTIVE) ui.RaiseOwnedPopups(hwnd);
    break;
  case WM_EXITMENULOOP:
    if (peer) ui.MenuLoopEnded(*peer);
    break;
  case WM_DPICHANGED:
    ui.DpiChanged(hwnd, wParam, lParam);
    return 0;
  case WM_NOTIFY:
    if (ui.FrameNotify(id, *reinterpret_cast<const NMHDR*>(lParam), result)) return result;
    break;
  default:
    break;
  }
  return DefFrameProcA(hwnd, client, message, wParam, lParam);
}

INT_PTR CALLBACK NativeUi::Impl::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Impl& ui = TheImpl();
  if (message == WM_INITDIALOG) {
    ui.Adopt(hwnd, static_cast<WindowId>(lParam));
    return TRUE; // the framework runs its own OnInitDialog
  }
  LRESULT result = 0;
  if (Common(ui, hwnd, message, wParam, result)) return TRUE;
  const WindowId id = ui.IdOf(hwnd);
  switch (message) {
  case WM_COMMAND: {
    // A control's notice, naming the control by the framework's number.
    const HWND control = reinterpret_cast<HWND>(lParam);
    const WindowId from = control ? ui.IdOf(control) : 0;
    ui.Deliver(id, WM_COMMAND, wParam, static_cast<LPARAM>(from));
    return TRUE;
  }
  case WM_PAINT:
    ui.PaintFromSurface(hwnd, id);
    return TRUE;
  case WM_ERASEBKGND:
    return TRUE;
  case WM_SIZE:
    ui.Deliver(id, WM_SIZE, 0, SizeParam(hwnd));
    return TRUE;
  case WM_DPICHANGED:
    // The dialog manager scales the dialog and its controls itself; the pictures are ours.
    ui.DpiChanged(hwnd, wParam, lParam);
    return FALSE;
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLORBTN:
  case WM_CTLCOLORDLG: {
    const Peer* peer = ui.Find(id);
    if (!peer || !peer->background) return FALSE;
    LOGBRUSH brush{};
    GetObjectA(peer->background, sizeof brush, &brush);
    SetBkColor(reinterpret_cast<HDC>(wParam), brush.lbColor);
    return reinterpret_cast<INT_PTR>(peer->background);
  }
  default:
    return FALSE;
  }
}

} // namespace platform::win32::native
