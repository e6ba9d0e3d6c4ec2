// A window's peer on the Win32 host: the frame's part (menu, bars, document windows).
#include "platform/win32/Win32Peer.h"

#include "platform/gdi/Surface.h"

namespace platform::win32 {

void Win32Peer::SetMenu(const Menu* menu) {
  if (!menu) {
    ui_.SetMenu(id_, nullptr);
    return;
  }
  std::vector<native::MenuPopup> popups;
  for (const Menu::Popup& popup : menu->popups) {
    native::MenuPopup made{popup.text, {}};
    for (const Menu::Item& item : popup.items)
      made.items.push_back({item.text, item.id, item.separator, item.grayed});
    popups.push_back(std::move(made));
  }
  ui_.SetMenu(id_, &popups);
}

void Win32Peer::EnableMenuItem(UINT id, bool enable) {
  ui_.EnableMenuItem(id_, id, enable);
}

void Win32Peer::CheckMenuItem(UINT id, bool checked) {
  ui_.CheckMenuItem(id_, id, checked);
}

void Win32Peer::SetToolBar(const ToolBarSpec& bar) {
  native::ToolBarRequest made;
  // The buttons as large as the picture's density makes them.
  const double density = bar.picture ? bar.picture->scale : 1.0;
  if (bar.picture) made.strip = ToPicture(*bar.picture);
  made.buttonWidth = static_cast<int>(DeviceLength(bar.buttonWidth, density));
  made.buttonHeight = static_cast<int>(DeviceLength(bar.buttonHeight, density));
  for (const ToolButton& button : bar.buttons)
    made.buttons.push_back({button.id, button.tooltip});
  ui_.SetToolBar(id_, made);
}

void Win32Peer::EnableToolButton(UINT id, bool enable) {
  ui_.EnableToolButton(id_, id, enable);
}

void Win32Peer::SetStatusPanes(const std::vector<std::string>& panes) {
  ui_.SetStatusPanes(id_, panes);
}

void Win32Peer::SetStatusText(int pane, std::string_view text) {
  ui_.SetStatusText(id_, pane, text);
}

void Win32Peer::ShowBar(bool toolBar, bool show) {
  ui_.ShowBar(id_, toolBar, show);
}

void Win32Peer::ActivateChild(HWND child) {
  ui_.ActivateChild(id_, child.id);
}

// The two kinds of a bar's control in the same order.
static_assert(static_cast<int>(BarControl::Kind::Picture) ==
              static_cast<int>(native::BarControlRequest::Kind::Picture));

void Win32Peer::SetDialogBar(const DialogBarLayout& bar) {
  native::BarRequest request{bar.id, bar.title, static_cast<int>(bar.side), {}};
  for (const BarControl& control : bar.controls) {
    native::BarControlRequest& made = request.controls.emplace_back(
        static_cast<native::BarControlRequest::Kind>(control.kind), control.id, control.label,
        control.text, control.items, control.selection);
    if (control.picture) {
      made.pictureWidth = control.picture->width;
      made.pictureHeight = control.picture->height;
      made.pixels.assign(control.picture->pixels.begin(), control.picture->pixels.end());
    }
  }
  ui_.SetDialogBar(id_, request);
}

void Win32Peer::ShowDialogBar(UINT barId, bool show) {
  ui_.ShowDialogBar(id_, barId, show);
}

std::string Win32Peer::GetDialogBarText(int controlId) const {
  return ui_.DialogBarText(id_, controlId);
}

} // namespace platform::win32
