// A window's peer on the Win32 host: the frame's part (menu, bars, document windows).
#include "platform/win32/Win32Peer.h"

#include "platform/gdi/Surface.h"

namespace platform::win32 {

// Carries a main frame's menu, bars and document activation over to the native frame. Simple
// values go straight through, while menus, tool bars and dialog bars are first rebuilt as local
// request objects that live until the native call returns. A document window is named by its HWND,
// which peerOf_ turns into the peer that owns the native window.
void Win32FramePeer::SetMenu(const Menu* menu) {
  if (!menu) {
    frame_.SetMenu(nullptr);
    return;
  }
  std::vector<native::MenuPopup> popups;
  for (const Menu::Popup& popup : menu->popups)
    popups.push_back(ToMenuPopup(popup));
  frame_.SetMenu(&popups);
}

void Win32FramePeer::EnableMenuItem(UINT id, bool enable) {
  frame_.EnableMenuItem(id, enable);
}

void Win32FramePeer::CheckMenuItem(UINT id, bool checked) {
  frame_.CheckMenuItem(id, checked);
}

// Without a picture the density is 1.0 and the strip stays as the request is made by default. With
// one, the button sizes follow the picture's own scale, not the window's, so that they agree with
// the pixels of the strip.
void Win32FramePeer::SetToolBar(const ToolBarSpec& bar) {
  native::ToolBarRequest made;
  // The buttons as large as the picture's density makes them.
  const double density = bar.picture ? bar.picture->scale : 1.0;
  if (bar.picture) made.strip = ToPicture(*bar.picture);
  made.buttonWidth = static_cast<int>(DeviceLength(bar.buttonWidth, density));
  made.buttonHeight = static_cast<int>(DeviceLength(bar.buttonHeight, density));
  for (const ToolButton& button : bar.buttons)
    made.buttons.push_back({button.id, button.tooltip});
  frame_.SetToolBar(made);
}

void Win32FramePeer::EnableToolButton(UINT id, bool enable) {
  frame_.EnableToolButton(id, enable);
}

void Win32FramePeer::SetStatusPanes(const std::vector<std::string>& panes) {
  frame_.SetStatusPanes(panes);
}

void Win32FramePeer::SetStatusText(int pane, std::string_view text) {
  frame_.SetStatusText(pane, text);
}

void Win32FramePeer::ShowBar(bool toolBar, bool show) {
  frame_.ShowBar(toolBar, show);
}

// A zero child, an empty peerOf_ and a window without a peer all end as nullptr to the frame.
void Win32FramePeer::ActivateChild(HWND child) {
  Win32Peer* peer = child && peerOf_ ? peerOf_(child) : nullptr;
  frame_.ActivateChild(peer ? &peer->Native() : nullptr);
}

// The two kinds of a bar's control in the same order.
static_assert(static_cast<int>(BarControl::Kind::Picture) ==
              static_cast<int>(native::BarControlRequest::Kind::Picture));

void Win32FramePeer::SetDialogBar(const DialogBarLayout& bar) {
  // The side crosses as a plain number, so both enumerations of sides must keep the same order.
  native::BarRequest request{bar.id, bar.title, static_cast<int>(bar.side), {}};
  for (const BarControl& control : bar.controls) {
    // The cast of the kind rests on the assertion above. The reference is good until the next
    // emplace_back, which may move the elements.
    native::BarControlRequest& made = request.controls.emplace_back(
        static_cast<native::BarControlRequest::Kind>(control.kind), control.id, control.label,
        control.text, control.items, control.selection);
    // The pixels are copied, so the request owns them and does not depend on the picture
    // afterwards. Width and height stay in the picture's own pixels; a control without a picture
    // leaves the pixels empty.
    if (control.picture) {
      made.pictureWidth = control.picture->width;
      made.pictureHeight = control.picture->height;
      made.pixels.assign(control.picture->pixels.begin(), control.picture->pixels.end());
    }
  }
  frame_.SetDialogBar(request);
}

void Win32FramePeer::ShowDialogBar(UINT barId, bool show) {
  frame_.ShowDialogBar(barId, show);
}

std::string Win32FramePeer::GetDialogBarText(int controlId) const {
  return frame_.DialogBarText(controlId);
}

void Win32FramePeer::FocusDialogBarControl(int controlId) {
  frame_.FocusDialogBarControl(controlId);
}

int Win32FramePeer::DialogBarFocus() const {
  return frame_.DialogBarFocus();
}

} // namespace platform::win32
