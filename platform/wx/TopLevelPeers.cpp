// The peers of the main frame, a popup and a dialog.
#include "platform/wx/TopLevelPeers.h"

#include "platform/wx/ChildPeers.h"
#include "platform/wx/DialogWindow.h"
#include "platform/wx/FrameWindow.h"
#include "platform/wx/IconBundle.h"
#include "platform/wx/KeyboardFocus.h"
#include "platform/wx/PopupWindow.h"
#include "platform/wx/Text.h"

#include <gtk/gtk.h>

namespace platform::wx {

TopLevelPeer::TopLevelPeer(HWND hwnd, wxTopLevelWindow& window, TopLevelShared& shared)
    : WxPeer(hwnd, window), top_(window), shared_(shared) {}

void TopLevelPeer::KeepPlace() {
  if (placed_) window_.Move(*placed_);
}

void TopLevelPeer::Move(const CRect& rect) {
  RememberPlace(rect);
  // The rectangle is the window with its frame, as WindowRect tells it: moved only, its frame's
  // corner goes there (as GTK places it).
  if (rect.Size() == WindowRect().Size()) {
    window_.Move(rect.left, rect.top);
    return;
  }
  window_.SetSize(rect.left, rect.top, rect.Width(), rect.Height());
}

CRect TopLevelPeer::WindowRect() const {
  return OuterRect(false);
}

CRect TopLevelPeer::OuterRect(bool learn) const {
  // With the window manager's frame, as on Windows: a dialog centred on its owner is centred
  // with its title bar. One that does not show yet has the frame the last had.
  if (const auto shown = ShownFrameOf(window_)) {
    if (learn || !shared_.lastFrame) shared_.lastFrame = shown->extents;
    return shown->outer;
  }
  return UnshownOuterRect(window_, shared_.lastFrame.value_or(FrameExtents{}));
}

void TopLevelPeer::SetText(std::string_view text) {
  top_.SetTitle(ToWx(text));
}

void TopLevelPeer::Enable(bool enable) {
  // Not wx's Enable: GTK's insensitivity greys everything inside.
  shared_.grabbedInput.Disable(window_.GetHandle(), !enable);
}

void TopLevelPeer::SetIcon(int iconId) {
  const wxIconBundle icons = MakeIconBundle(iconId);
  if (!icons.IsEmpty()) top_.SetIcons(icons);
}

void TopLevelPeer::Destroy() {
  shared_.grabbedInput.Disable(window_.GetHandle(), false);
  // wx deletes top-level windows once their pending events are done.
  window_.Destroy();
}

MainFramePeer::MainFramePeer(HWND hwnd, FrameWindow& window, TopLevelShared& shared)
    : TopLevelPeer(hwnd, window, shared), frame_(window) {}

void MainFramePeer::Show(int showCommand) {
  if (showCommand == SW_HIDE) {
    frame_.Hide();
    return;
  }
  frame_.Show();
  if (showCommand == SW_SHOWMAXIMIZED) frame_.Maximize();
  if (showCommand == SW_SHOWNORMAL && frame_.IsMaximized()) frame_.Restore();
  // A window manager may take a move as the end of the maximised state it was just asked for.
  if (showCommand != SW_SHOWMAXIMIZED) KeepPlace();
  // The keyboard goes to the frame (without a window manager nobody else gives it), and the
  // popups it owns (the splash) stay above it, without taking the keyboard back.
  frame_.Raise();
  frame_.GiveKeyboardBack();
  for (WxPeer* popup : shared_.popups)
    popup->StayAboveFrame();
}

void MainFramePeer::Enable(bool enable) {
  frame_.BlockInput(!enable);
  TopLevelPeer::Enable(enable);
}

void MainFramePeer::Focus() {
  // With the keyboard: without a window manager nobody else activates it.
  AskForKeyboard(frame_);
  frame_.GiveKeyboardBack();
}

void MainFramePeer::SetMenu(const Menu* menu) {
  frame_.SetMenu(menu);
}

void MainFramePeer::EnableMenuItem(UINT id, bool enable) {
  frame_.EnableMenuItem(id, enable);
}

void MainFramePeer::CheckMenuItem(UINT id, bool checked) {
  frame_.CheckMenuItem(id, checked);
}

void MainFramePeer::SetToolBar(const ToolBarSpec& bar) {
  frame_.RealiseToolBar(bar);
}

void MainFramePeer::EnableToolButton(UINT id, bool enable) {
  frame_.EnableToolButton(id, enable);
}

void MainFramePeer::SetStatusPanes(const std::vector<std::string>& panes) {
  frame_.SetStatusPanes(panes);
}

void MainFramePeer::SetStatusText(int pane, std::string_view text) {
  frame_.ShowPaneText(pane, text);
}

void MainFramePeer::ShowBar(bool toolBar, bool show) {
  frame_.ShowBar(toolBar, show);
}

void MainFramePeer::SetDialogBar(const DialogBarLayout& bar) {
  frame_.RealiseDialogBar(bar);
}

void MainFramePeer::ShowDialogBar(UINT barId, bool show) {
  frame_.ShowDialogBar(barId, show);
}

std::string MainFramePeer::GetDialogBarText(int controlId) const {
  return frame_.DialogBarText(controlId);
}

void MainFramePeer::FocusDialogBarControl(int controlId) {
  frame_.FocusDialogBarControl(controlId);
}

int MainFramePeer::DialogBarFocus() const {
  return frame_.DialogBarFocus();
}

void MainFramePeer::ActivateChild(HWND child) {
  if (WxPeer* page = shared_.peerOf ? shared_.peerOf(child) : nullptr) page->BringPageForward();
}

PopupPeer::PopupPeer(HWND hwnd, PopupWindow& window, TopLevelShared& shared, const CRect& placed)
    : PicturePeer(window.Picture(), hwnd, window, shared), popup_(window) {
  RememberPlace(placed);
  shared_.popups.insert(this);
}

PopupPeer::~PopupPeer() {
  shared_.popups.erase(this);
}

void PopupPeer::Show(int showCommand) {
  if (showCommand == SW_HIDE) {
    popup_.Hide();
    return;
  }
  // Over its owner, without taking the keyboard from it.
  popup_.ShowWithoutActivating();
  KeepPlace();
}

void PopupPeer::StayAboveFrame() {
  if (!popup_.IsShown()) return;
  if (GdkWindow* native = gtk_widget_get_window(popup_.GetHandle())) gdk_window_raise(native);
}

DialogPeer::DialogPeer(HWND hwnd, DialogWindow& window, TopLevelShared& shared)
    : TopLevelPeer(hwnd, window, shared), dialog_(window) {}

void DialogPeer::Show(int showCommand) {
  if (showCommand == SW_HIDE) {
    dialog_.Hide();
    tipPause_.reset();
    return;
  }
  if (!tipPause_) tipPause_.emplace(); // no tip over what the dialog covers
  dialog_.Show();
  dialog_.Raise(); // with the keyboard
  KeepPlace();
}

void DialogPeer::Present(const Surface& surface) {
  dialog_.ShowBackground(surface);
}

std::unique_ptr<WxPeer> DialogPeer::MakeControl(HWND hwnd, const DialogControl& control) {
  return std::make_unique<ControlPeer>(hwnd, dialog_.AddControl(hwnd, control));
}

void DialogPeer::Destroy() {
  tipPause_.reset();
  TopLevelPeer::Destroy();
}

} // namespace platform::wx
