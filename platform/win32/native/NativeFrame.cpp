// The Win32 host's frames: the MDI area, menus, the comctl32 tool bar and status bar, icons.
#include "platform/win32/native/NativeState.h"

#include <algorithm>
#include <utility>

namespace platform::win32::native {

namespace {

constexpr UINT kSetMessageString = 0x0362;

void DestroyMenuBar(Peer& frame) {
  if (frame.menu) DestroyMenu(frame.menu);
  frame.menu = nullptr;
  frame.popups.clear();
}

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

} // namespace

// Shown as far as the bar itself goes: the frame may still be hidden.
bool BarShown(HWND bar) {
  return bar && (GetWindowLongA(bar, GWL_STYLE) & WS_VISIBLE);
}

void NativeUi::Impl::LayoutFrame(Peer& frame) {
  RECT client{};
  GetClientRect(frame.hwnd, &client);
  int top = 0;
  int bottom = client.bottom;
  if (BarShown(frame.toolBar)) {
    SendMessageA(frame.toolBar, TB_AUTOSIZE, 0, 0);
    RECT bar{};
    GetWindowRect(frame.toolBar, &bar);
    top = bar.bottom - bar.top;
  }
  if (BarShown(frame.statusBar)) {
    SendMessageA(frame.statusBar, WM_SIZE, 0, 0);
    PlaceStatusPanes(frame.statusBar, frame.statusWidths, client.right, DpiOf(frame.hwnd));
    RECT bar{};
    GetWindowRect(frame.statusBar, &bar);
    bottom -= bar.bottom - bar.top;
  }
  RECT area{0, top, client.right, std::max(bottom, top)};
  PlaceDialogBars(frame, area);
  if (frame.mdiClient)
    MoveWindow(frame.mdiClient, area.left, area.top, area.right - area.left, area.bottom - area.top,
               TRUE);
}

void NativeUi::Impl::MenuPopupOpened(WindowId frameId, HMENU popup) {
  const Peer* frame = Find(frameId);
  if (!frame) return;
  // By its place in our menu: a maximised child's system menu shifts the bar's own numbering.
  const auto it = std::ranges::find(frame->popups, popup);
  if (it != frame->popups.end())
    Deliver(frameId, WM_INITMENUPOPUP, 0, static_cast<LPARAM>(it - frame->popups.begin()));
}

void NativeUi::Impl::MenuSelected(Peer& frame, unsigned flags, HMENU menu) {
  if (flags == 0xFFFF && !menu) return; // the menu closing, its command (if any) on its way
  frame.systemMenuChild = nullptr;
  if (!frame.mdiClient || !(flags & MF_SYSMENU)) return;
  BOOL maximised = FALSE;
  const auto child = reinterpret_cast<HWND>(
      SendMessageA(frame.mdiClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximised)));
  if (child && maximised && menu == GetSystemMenu(child, FALSE)) frame.systemMenuChild = child;
}

void NativeUi::Impl::MenuLoopEnded(Peer& frame) {
  // The maximised child's system menu lives in the frame's bar, so wine posts its command to
  // the frame, whose own Close would end the program: it goes to the child it came from.
  const HWND child = std::exchange(frame.systemMenuChild, nullptr);
  MSG command;
  if (child && PeekMessageA(&command, frame.hwnd, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE))
    SendMessageA(child, WM_SYSCOMMAND, command.wParam, command.lParam);
}

void NativeUi::Impl::RaiseOwnedPopups(HWND owner) {
  for (const auto& [id, peer] : peers) {
    if (peer.kind == Kind::Popup && IsWindowVisible(peer.hwnd) &&
        GetWindow(peer.hwnd, GW_OWNER) == owner)
      for (const HWND layer : {HWND_TOPMOST, HWND_NOTOPMOST})
        SetWindowPos(peer.hwnd, layer, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

bool NativeUi::Impl::FrameNotify(WindowId frameId, const NMHDR& header, LRESULT& result) {
  Peer* frame = Find(frameId);
  if (!frame) return false;
  if (header.code == TTN_GETDISPINFOA) {
    auto& info = reinterpret_cast<NMTTDISPINFOA&>(const_cast<NMHDR&>(header));
    const auto at = std::ranges::find(frame->toolIds, static_cast<std::uint32_t>(header.idFrom));
    if (at == frame->toolIds.end()) return false;
    info.lpszText = const_cast<char*>(frame->tooltips[at - frame->toolIds.begin()].c_str());
    result = 0;
    return true;
  }
  if (header.code == TBN_HOTITEMCHANGE && header.hwndFrom == frame->toolBar) {
    // The fly-by prompt: the command under the pointer, or the idle text once it has left.
    const auto& hot = reinterpret_cast<const NMTBHOTITEM&>(header);
    Deliver(frameId, kSetMessageString, (hot.dwFlags & HICF_LEAVING) ? 0 : hot.idNew, 0);
    result = 0;
    return true;
  }
  return false;
}

void NativeUi::SetMenu(WindowId frameId, const std::vector<MenuPopup>* menu) {
  Peer* frame = impl_->FrameOf(frameId);
  if (!frame) return;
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
  if (frame->mdiClient) {
    SendMessageA(frame->mdiClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(bar), 0);
    if (!bar) ::SetMenu(frame->hwnd, nullptr);
  } else {
    ::SetMenu(frame->hwnd, bar);
  }
  DrawMenuBar(frame->hwnd);
  DestroyMenuBar(*frame);
  frame->menu = bar;
  frame->popups = std::move(popups);
}

void NativeUi::EnableMenuItem(WindowId frameId, std::uint32_t id, bool enable) {
  const Peer* frame = impl_->FrameOf(frameId);
  if (frame && frame->menu)
    ::EnableMenuItem(frame->menu, id, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
}

void NativeUi::CheckMenuItem(WindowId frameId, std::uint32_t id, bool checked) {
  const Peer* frame = impl_->FrameOf(frameId);
  if (frame && frame->menu)
    ::CheckMenuItem(frame->menu, id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void NativeUi::SetToolBar(WindowId frameId, const ToolBarRequest& request) {
  Impl& ui = *impl_;
  Peer* frame = ui.FrameOf(frameId);
  if (!frame) return;
  if (frame->toolBar) ::DestroyWindow(frame->toolBar);
  if (frame->images) ImageList_Destroy(frame->images);
  frame->toolBar = CreateWindowExA(
      0, TOOLBARCLASSNAMEA, nullptr,
      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_TOP, 0, 0, 0,
      0, frame->hwnd, reinterpret_cast<HMENU>(0xE800), ui.instance, nullptr);
  if (!frame->toolBar) return;
  SendMessageA(frame->toolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  const int w = request.buttonWidth;
  const int h = request.buttonHeight;
  // Masked: the bar's face shows through the pictures' silver background, and a disabled button is
  // drawn greyed from the mask.
  frame->images = ImageList_Create(w, h, ILC_COLOR24 | ILC_MASK, 4, 4);
  if (request.strip.pixels) {
    const HBITMAP strip = MakeBitmap(request.strip);
    ImageList_AddMasked(frame->images, strip, RGB(192, 192, 192));
    DeleteObject(strip);
  }
  SendMessageA(frame->toolBar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(frame->images));
  std::vector<TBBUTTON> buttons;
  frame->toolIds.clear();
  frame->tooltips.clear();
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
      frame->toolIds.push_back(button.id);
      frame->tooltips.push_back(button.tooltip);
    }
    buttons.push_back(b);
  }
  SendMessageA(frame->toolBar, TB_ADDBUTTONSA, buttons.size(),
               reinterpret_cast<LPARAM>(buttons.data()));
  ui.LayoutFrame(*frame);
}

void NativeUi::EnableToolButton(WindowId frameId, std::uint32_t id, bool enable) {
  const Peer* frame = impl_->FrameOf(frameId);
  if (frame && frame->toolBar)
    SendMessageA(frame->toolBar, TB_ENABLEBUTTON, id, MAKELONG(enable, 0));
}

void NativeUi::SetStatusPanes(WindowId frameId, const std::vector<std::string>& panes) {
  Impl& ui = *impl_;
  Peer* frame = ui.FrameOf(frameId);
  if (!frame) return;
  if (!frame->statusBar) {
    frame->statusBar = CreateWindowExA(
        0, STATUSCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBARS_SIZEGRIP, 0,
        0, 0, 0, frame->hwnd, reinterpret_cast<HMENU>(0xE801), ui.instance, nullptr);
  }
  if (!frame->statusBar) return;
  SendMessageW(frame->statusBar, WM_SETFONT, reinterpret_cast<WPARAM>(ui.UiFont(frame->hwnd)),
               FALSE);
  frame->statusPanes = panes;
  ui.MeasureStatusPanes(*frame);
  ui.LayoutFrame(*frame);
}

void NativeUi::Impl::MeasureStatusPanes(Peer& frame) {
  if (!frame.statusBar) return;
  // Each indicator as wide as its text; LayoutFrame places them.
  const HDC dc = GetDC(frame.statusBar);
  const auto font = reinterpret_cast<HFONT>(SendMessageA(frame.statusBar, WM_GETFONT, 0, 0));
  const HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  frame.statusWidths.clear();
  for (std::size_t i = 1; i < frame.statusPanes.size(); ++i) {
    const std::string& pane = frame.statusPanes[i];
    SIZE size{};
    GetTextExtentPoint32A(dc, pane.c_str(), static_cast<int>(pane.size()), &size);
    frame.statusWidths.push_back(size.cx + AtDpi(12, DpiOf(frame.hwnd)));
  }
  if (old) SelectObject(dc, old);
  ReleaseDC(frame.statusBar, dc);
}

void NativeUi::SetStatusText(WindowId frameId, int pane, std::string_view text) {
  const Peer* frame = impl_->FrameOf(frameId);
  if (frame && frame->statusBar)
    SendMessageA(frame->statusBar, SB_SETTEXTA, static_cast<WPARAM>(pane),
                 reinterpret_cast<LPARAM>(std::string(text).c_str()));
}

void NativeUi::ShowBar(WindowId frameId, bool toolBar, bool show) {
  Impl& ui = *impl_;
  Peer* frame = ui.FrameOf(frameId);
  if (!frame) return;
  const HWND bar = toolBar ? frame->toolBar : frame->statusBar;
  if (!bar) return;
  ShowWindow(bar, show ? SW_SHOW : SW_HIDE);
  ui.LayoutFrame(*frame);
}

void NativeUi::ActivateChild(WindowId frameId, WindowId child) {
  Impl& ui = *impl_;
  const Peer* frame = ui.FrameOf(frameId);
  const HWND hwnd = ui.Handle(child);
  if (!frame || !frame->mdiClient || !hwnd) return;
  SendMessageA(frame->mdiClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hwnd), 0);
}

void NativeUi::SetIcon(WindowId frameId, int iconId) {
  Impl& ui = *impl_;
  Peer* frame = ui.Find(frameId);
  if (!frame) return;
  const auto dpi = static_cast<UINT>(ui.DpiOf(frame->hwnd));
  const auto load = [&](int metric) {
    return static_cast<HICON>(LoadImageA(ui.instance, MAKEINTRESOURCEA(iconId), IMAGE_ICON,
                                         GetSystemMetricsForDpi(metric, dpi),
                                         GetSystemMetricsForDpi(metric + 1, dpi), LR_DEFAULTCOLOR));
  };
  const HICON big = load(SM_CXICON);
  const HICON small = load(SM_CXSMICON);
  if (!big && !small) return;
  SendMessageA(frame->hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  SendMessageA(frame->hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  if (frame->bigIcon) DestroyIcon(frame->bigIcon);
  if (frame->smallIcon) DestroyIcon(frame->smallIcon);
  frame->bigIcon = big;
  frame->smallIcon = small;
}

} // namespace platform::win32::native
