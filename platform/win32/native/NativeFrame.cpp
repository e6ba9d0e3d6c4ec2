// The Win32 host's main frame: the MDI area, menus, the comctl32 tool bar and status bar.
#include "platform/win32/native/NativeWindow.h"

#include <algorithm>
#include <utility>

namespace platform::win32::native {

namespace {

constexpr UINT kSetMessageString = 0x0362;
// SC_SIZE, the lowest of the system commands; the framework's own commands are all below it.
constexpr WORD kFirstSystemCommand = 0xF000;

// The indicators at the right edge, the first pane taking what is left; the parts are set anew
// at every size, which also repaints the whole bar (and the size grip where it is now).
void PlaceStatusPanes(HWND bar, const std::vector<int>& widths, int clientWidth, int dpi) {
  std::vector<int> edges(widths.size() + 1);
  int right = clientWidth - GetSystemMetricsForDpi(SM_CXVSCROLL, static_cast<UINT>(dpi));
  for (std::size_t i = widths.size(); i > 0; --i) {
    edges[i] = right;
    right -= widths[i - 1];
  }
  edges[0] = right;
  edges.back() = -1;
  SendMessageA(bar, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

// Shown as far as the bar itself goes: the frame may still be hidden.
bool BarShown(HWND bar) {
  return bar && (GetWindowLongA(bar, GWL_STYLE) & WS_VISIBLE);
}

} // namespace

FrameWindow::~FrameWindow() {
  Close(); // its menu bar with it
}

HWND FrameWindow::Make(const WindowRequest& request, NativeWindow* /*parent*/) {
  const Box& r = request.rect;
  const bool sized = r.Width() > 0 && r.Height() > 0;
  return CreateWindowExA(0, kFrameClass, request.title.c_str(),
                         (WindowStyle(request.style) & ~(WS_VISIBLE | WS_MAXIMIZE)) |
                             WS_CLIPCHILDREN,
                         sized ? r.left : CW_USEDEFAULT, sized ? r.top : CW_USEDEFAULT,
                         sized ? r.Width() : CW_USEDEFAULT, sized ? r.Height() : CW_USEDEFAULT,
                         nullptr, nullptr, ui_.instance, CreationParam(this));
}

void FrameWindow::Released() {
  if (images_) ImageList_Destroy(images_);
  images_ = nullptr;
}

void FrameWindow::DestroyMenuBar() {
  if (menu_) DestroyMenu(menu_);
  menu_ = nullptr;
  popups_.clear();
}

LRESULT FrameWindow::Procedure(UINT message, WPARAM wParam, LPARAM lParam) {
  if (Common(message, wParam)) return 0;
  // What is needed once the framework has heard of it, which may end the window.
  const HWND hwnd = hwnd_;
  const HWND client = mdiClient_;
  switch (message) {
  case WM_CREATE: {
    CLIENTCREATESTRUCT create{nullptr, 0xFF00};
    const HWND area = CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
                                      WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0,
                                      hwnd, // the views scroll, not it
                                      nullptr, ui_.instance, &create);
    if (!area) return -1;
    mdiClient_ = area;
    return 0;
  }
  case WM_SIZE:
    LayoutFrame();
    return 0;
  case WM_COMMAND:
    // A maximised child's system menu and its buttons in the bar send system commands, which
    // the MDI area passes on to that child.
    if (LOWORD(wParam) >= kFirstSystemCommand) break;
    // Menus, accelerators and the tool bar: a command for the framework.
    if (lParam == 0 || reinterpret_cast<HWND>(lParam) == toolBar_) {
      Deliver(WM_COMMAND, LOWORD(wParam), 0);
      return 0;
    }
    break;
  case WM_INITMENUPOPUP:
    if (!HIWORD(lParam)) {
      MenuPopupOpened(reinterpret_cast<HMENU>(wParam));
      return 0;
    }
    break;
  case WM_MENUSELECT: {
    const UINT flags = HIWORD(wParam);
    MenuSelected(flags, reinterpret_cast<HMENU>(lParam));
    if (flags == 0xFFFF && lParam == 0) {
      Deliver(kSetMessageString, 0, 0); // the menu closed
    } else if (!(flags & (MF_POPUP | MF_SEPARATOR | MF_SYSMENU))) {
      Deliver(kSetMessageString, LOWORD(wParam), 0);
    }
    return 0;
  }
  case WM_ACTIVATE:
    if (LOWORD(wParam) != WA_INACTIVE) ui_.RaiseOwnedPopups(hwnd);
    break;
  case WM_EXITMENULOOP:
    MenuLoopEnded();
    break;
  case WM_DPICHANGED:
    DpiChanged(wParam, lParam);
    return 0;
  case WM_NOTIFY: {
    LRESULT result = 0;
    if (Notify(*reinterpret_cast<const NMHDR*>(lParam), result)) return result;
    break;
  }
  default:
    break;
  }
  return DefFrameProcA(hwnd, client, message, wParam, lParam);
}

bool FrameWindow::TranslateKey(MSG& msg) {
  // Ctrl+F4, Ctrl+F6 and the child's system menu are the MDI area's own keys.
  if (mdiClient_ && TranslateMDISysAccel(mdiClient_, &msg)) return true;
  return BarKey(msg);
}

void FrameWindow::SetText(std::string_view text) {
  if (!hwnd_) return;
  std::string shown(text);
  if (mdiClient_) {
    // With a child maximised the MDI area adds " - [child]" to the frame's caption itself, for
    // the child it shows active: the framework's bracketed name goes, as that child may change
    // right after.
    BOOL maximised = FALSE;
    SendMessageA(mdiClient_, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximised));
    const auto bracket = shown.rfind(" - [");
    if (maximised && bracket != std::string::npos && shown.ends_with(']')) shown.resize(bracket);
  }
  SetWindowTextA(hwnd_, shown.c_str());
}

void FrameWindow::LayoutFrame() {
  if (!hwnd_) return;
  RECT client{};
  GetClientRect(hwnd_, &client);
  int top = 0;
  int bottom = client.bottom;
  if (BarShown(toolBar_)) {
    SendMessageA(toolBar_, TB_AUTOSIZE, 0, 0);
    RECT bar{};
    GetWindowRect(toolBar_, &bar);
    top = bar.bottom - bar.top;
  }
  if (BarShown(statusBar_)) {
    SendMessageA(statusBar_, WM_SIZE, 0, 0);
    PlaceStatusPanes(statusBar_, statusWidths_, client.right, ui_.DpiOf(hwnd_));
    RECT bar{};
    GetWindowRect(statusBar_, &bar);
    bottom -= bar.bottom - bar.top;
  }
  RECT area{0, top, client.right, std::max(bottom, top)};
  PlaceDialogBars(area);
  if (mdiClient_)
    MoveWindow(mdiClient_, area.left, area.top, area.right - area.left, area.bottom - area.top,
               TRUE);
}

void FrameWindow::MenuPopupOpened(HMENU popup) {
  // By its place in our menu: a maximised child's system menu shifts the bar's own numbering.
  const auto it = std::ranges::find(popups_, popup);
  if (it != popups_.end()) Deliver(WM_INITMENUPOPUP, 0, static_cast<LPARAM>(it - popups_.begin()));
}

void FrameWindow::MenuSelected(unsigned flags, HMENU menu) {
  if (flags == 0xFFFF && !menu) return; // the menu closing, its command (if any) on its way
  systemMenuChild_ = nullptr;
  if (!mdiClient_ || !(flags & MF_SYSMENU)) return;
  BOOL maximised = FALSE;
  const auto child = reinterpret_cast<HWND>(
      SendMessageA(mdiClient_, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximised)));
  if (child && maximised && menu == GetSystemMenu(child, FALSE)) systemMenuChild_ = child;
}

void FrameWindow::MenuLoopEnded() {
  // The maximised child's system menu lives in the frame's bar, so wine posts its command to
  // the frame, whose own Close would end the program: it goes to the child it came from.
  const HWND child = std::exchange(systemMenuChild_, nullptr);
  MSG command;
  if (child && PeekMessageA(&command, hwnd_, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE))
    SendMessageA(child, WM_SYSCOMMAND, command.wParam, command.lParam);
}

bool FrameWindow::Notify(const NMHDR& header, LRESULT& result) {
  if (header.code == TTN_GETDISPINFOA) {
    auto& info = reinterpret_cast<NMTTDISPINFOA&>(const_cast<NMHDR&>(header));
    const auto at = std::ranges::find(toolIds_, static_cast<std::uint32_t>(header.idFrom));
    if (at == toolIds_.end()) return false;
    info.lpszText = const_cast<char*>(tooltips_[at - toolIds_.begin()].c_str());
    result = 0;
    return true;
  }
  if (header.code == TBN_HOTITEMCHANGE && header.hwndFrom == toolBar_) {
    // The fly-by prompt: the command under the pointer, or the idle text once it has left.
    const auto& hot = reinterpret_cast<const NMTBHOTITEM&>(header);
    Deliver(kSetMessageString, (hot.dwFlags & HICF_LEAVING) ? 0 : hot.idNew, 0);
    result = 0;
    return true;
  }
  return false;
}

void FrameWindow::SetMenu(const std::vector<MenuPopup>* menu) {
  if (!hwnd_) return;
  HMENU bar = nullptr;
  std::vector<HMENU> popups;
  if (menu) {
    bar = CreateMenu();
    for (const MenuPopup& popup : *menu) {
      const HMENU items = CreatePopupMenu();
      for (const MenuEntry& item : popup.items) {
        if (item.separator) {
          AppendMenuA(items, MF_SEPARATOR, 0, nullptr);
        } else {
          AppendMenuA(items, MF_STRING | (item.grayed ? MF_GRAYED : 0), item.id, item.text.c_str());
        }
      }
      AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(items), popup.text.c_str());
      popups.push_back(items);
    }
  }
  // Through the MDI area, which keeps a maximised child's buttons in the bar.
  if (mdiClient_) {
    SendMessageA(mdiClient_, WM_MDISETMENU, reinterpret_cast<WPARAM>(bar), 0);
    if (!bar) ::SetMenu(hwnd_, nullptr);
  } else {
    ::SetMenu(hwnd_, bar);
  }
  DrawMenuBar(hwnd_);
  DestroyMenuBar();
  menu_ = bar;
  popups_ = std::move(popups);
}

void FrameWindow::EnableMenuItem(std::uint32_t id, bool enable) {
  if (menu_) ::EnableMenuItem(menu_, id, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
}

void FrameWindow::CheckMenuItem(std::uint32_t id, bool checked) {
  if (menu_) ::CheckMenuItem(menu_, id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void FrameWindow::SetToolBar(const ToolBarRequest& request) {
  if (!hwnd_) return;
  if (toolBar_) ::DestroyWindow(toolBar_);
  if (images_) ImageList_Destroy(images_);
  toolBar_ = CreateWindowExA(
      0, TOOLBARCLASSNAMEA, nullptr,
      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_TOP, 0, 0, 0,
      0, hwnd_, reinterpret_cast<HMENU>(0xE800), ui_.instance, nullptr);
  if (!toolBar_) return;
  SendMessageA(toolBar_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  const int w = request.buttonWidth;
  const int h = request.buttonHeight;
  // Masked: the bar's face shows through the pictures' silver background, and a disabled button is
  // drawn greyed from the mask.
  images_ = ImageList_Create(w, h, ILC_COLOR24 | ILC_MASK, 4, 4);
  if (request.strip.pixels) {
    const HBITMAP strip = MakeBitmap(request.strip);
    ImageList_AddMasked(images_, strip, RGB(192, 192, 192));
    DeleteObject(strip);
  }
  SendMessageA(toolBar_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_));
  std::vector<TBBUTTON> buttons;
  toolIds_.clear();
  tooltips_.clear();
  int image = 0;
  for (const ToolButton& button : request.buttons) {
    TBBUTTON b{};
    if (button.id == 0) {
      b.fsStyle = BTNS_SEP;
    } else {
      b.iBitmap = image++;
      b.idCommand = static_cast<int>(button.id);
      b.fsState = TBSTATE_ENABLED;
      b.fsStyle = BTNS_BUTTON;
      toolIds_.push_back(button.id);
      tooltips_.push_back(button.tooltip);
    }
    buttons.push_back(b);
  }
  SendMessageA(toolBar_, TB_ADDBUTTONSA, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
  LayoutFrame();
}

void FrameWindow::EnableToolButton(std::uint32_t id, bool enable) {
  if (toolBar_) SendMessageA(toolBar_, TB_ENABLEBUTTON, id, MAKELONG(enable, 0));
}

void FrameWindow::SetStatusPanes(const std::vector<std::string>& panes) {
  if (!hwnd_) return;
  if (!statusBar_) {
    statusBar_ = CreateWindowExA(0, STATUSCLASSNAMEA, nullptr,
                                 WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBARS_SIZEGRIP, 0, 0, 0,
                                 0, hwnd_, reinterpret_cast<HMENU>(0xE801), ui_.instance, nullptr);
  }
  if (!statusBar_) return;
  SendMessageW(statusBar_, WM_SETFONT, reinterpret_cast<WPARAM>(ui_.UiFont(hwnd_)), FALSE);
  statusPanes_ = panes;
  MeasureStatusPanes();
  LayoutFrame();
}

void FrameWindow::MeasureStatusPanes() {
  if (!statusBar_) return;
  // Each indicator as wide as its text; LayoutFrame places them.
  const HDC dc = GetDC(statusBar_);
  const auto barFont = reinterpret_cast<HFONT>(SendMessageA(statusBar_, WM_GETFONT, 0, 0));
  const HGDIOBJ old = barFont ? SelectObject(dc, barFont) : nullptr;
  statusWidths_.clear();
  for (std::size_t i = 1; i < statusPanes_.size(); ++i) {
    const std::string& pane = statusPanes_[i];
    SIZE size{};
    GetTextExtentPoint32A(dc, pane.c_str(), static_cast<int>(pane.size()), &size);
    statusWidths_.push_back(size.cx + AtDpi(12, ui_.DpiOf(hwnd_)));
  }
  if (old) SelectObject(dc, old);
  ReleaseDC(statusBar_, dc);
}

void FrameWindow::SetStatusText(int pane, std::string_view text) {
  if (statusBar_)
    SendMessageA(statusBar_, SB_SETTEXTA, static_cast<WPARAM>(pane),
                 reinterpret_cast<LPARAM>(std::string(text).c_str()));
}

void FrameWindow::ShowBar(bool toolBar, bool show) {
  const HWND bar = toolBar ? toolBar_ : statusBar_;
  if (!bar) return;
  ShowWindow(bar, show ? SW_SHOW : SW_HIDE);
  LayoutFrame();
}

void FrameWindow::ActivateChild(Window* child) {
  const HWND hwnd = child ? child->Native().Handle() : nullptr;
  if (!mdiClient_ || !hwnd) return;
  SendMessageA(mdiClient_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hwnd), 0);
}

} // namespace platform::win32::native
