// The Win32 host's kinds of window but the frame: document windows, views, popups, dialogs and
// their controls.
#include "platform/win32/native/NativeWindow.h"

namespace platform::win32::native {

// Builds the window object for a requested kind and gives each kind but the frame its own way to
// make, show and destroy its Win32 handle. Make returns the handle, or null when what it depends
// on is absent. Document windows are created and destroyed through the frame's MDI area, views and
// popups are canvas windows, and a dialog comes from a template in memory. Controls are not
// created here but looked up among the dialog's children, so the dialog has to be made before
// them. Released frees the GDI objects that dialogs and controls hold.
std::unique_ptr<NativeWindow> MakeWindow(NativeUi::Impl& ui, WindowId id, Kind kind) {
  switch (kind) {
  case Kind::Frame:
    return std::make_unique<FrameWindow>(ui, id);
  case Kind::Child:
    return std::make_unique<ChildWindow>(ui, id);
  case Kind::View:
    return std::make_unique<ViewWindow>(ui, id);
  case Kind::Popup:
    return std::make_unique<PopupWindow>(ui, id);
  case Kind::Dialog:
    return std::make_unique<DialogWindow>(ui, id);
  case Kind::Control:
    break;
  }
  return std::make_unique<ControlWindow>(ui, id);
}

HWND ChildWindow::Make(const WindowRequest& request, NativeWindow* parent) {
  const FrameWindow* frame = parent ? ui_.FrameOf(parent->Handle()) : nullptr;
  if (!frame || !frame->MdiArea()) return nullptr;
  MDICREATESTRUCTA create{};
  create.szClass = kChildClass;
  create.szTitle = request.title.c_str();
  create.hOwner = ui_.instance;
  create.x = create.y = create.cx = create.cy = CW_USEDEFAULT;
  // Created hidden whatever the request says; Show makes it visible later.
  create.style = WindowStyle(request.style) & ~(WS_VISIBLE | WS_CHILD);
  create.lParam = reinterpret_cast<LPARAM>(CreationParam(this));
  return reinterpret_cast<HWND>(
      SendMessageA(frame->MdiArea(), WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
}

void ChildWindow::Show(int showCommand) {
  if (!hwnd_) return;
  ShowWindow(hwnd_, showCommand);
  if (showCommand == SW_SHOWMAXIMIZED)
    SendMessageA(GetParent(hwnd_), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(hwnd_), 0);
}

// An MDI child has to go through WM_MDIDESTROY rather than DestroyWindow, so that the MDI area can
// update its active child and the frame's menu.
void ChildWindow::DestroyHandle() {
  SendMessageA(GetParent(hwnd_), WM_MDIDESTROY, reinterpret_cast<WPARAM>(hwnd_), 0);
}

HWND ViewWindow::Make(const WindowRequest& request, NativeWindow* parent) {
  const HWND parentHandle = parent ? parent->Handle() : nullptr;
  const Box& r = request.rect;
  RECT client{};
  if (parentHandle) GetClientRect(parentHandle, &client);
  // An empty rectangle means the parent's whole client area: a 0 by 0 request in an 800 by 600
  // parent gives 0, 0, 800, 600.
  const Box at = r.Width() > 0 && r.Height() > 0 ? r : Box{0, 0, client.right, client.bottom};
  const HWND made = CreateWindowExA(
      0, kCanvasClass, "",
      WS_CHILD | WS_CLIPSIBLINGS | WS_HSCROLL | WS_VSCROLL | (request.style & WS_VISIBLE), at.left,
      at.top, at.Width(), at.Height(), parentHandle, nullptr, ui_.instance, CreationParam(this));
  if (made) ShowScrollBar(made, SB_BOTH, FALSE); // until the framework gives them a range
  return made;
}

LRESULT ViewWindow::Procedure(UINT message, WPARAM wParam, LPARAM lParam) {
  // A click in the spread takes the keyboard, from a pane too, as a Windows view does.
  if ((message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN) &&
      GetFocus() != hwnd_)
    SetFocus(hwnd_);
  return CanvasWindow::Procedure(message, wParam, lParam);
}

HWND PopupWindow::Make(const WindowRequest& request, NativeWindow* parent) {
  const Box& r = request.rect;
  return CreateWindowExA(0, kCanvasClass, request.title.c_str(),
                         WindowStyle(request.style) | WS_POPUP, r.left, r.top, r.Width(),
                         r.Height(), OwnerOf(parent), nullptr, ui_.instance, CreationParam(this));
}

void PopupWindow::Show(int showCommand) {
  if (!hwnd_) return;
  // Over its owner, without the keyboard.
  ShowWindow(hwnd_, showCommand != SW_HIDE ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void PopupWindow::KeepAbove(HWND owner) {
  if (!hwnd_ || !IsWindowVisible(hwnd_) || GetWindow(hwnd_, GW_OWNER) != owner) return;
  // Going topmost and straight back leaves the popup above all ordinary windows without activating
  // it or keeping it topmost.
  for (const HWND layer : {HWND_TOPMOST, HWND_NOTOPMOST})
    SetWindowPos(hwnd_, layer, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

HWND DialogWindow::Make(const WindowRequest& request, NativeWindow* parent) {
  if (request.dialogTemplate.empty()) return nullptr;
  // Modeless even for a modal dialog: the call returns at once, and RunModalLoop does the waiting.
  return CreateDialogIndirectParamA(
      ui_.instance, reinterpret_cast<LPCDLGTEMPLATEA>(request.dialogTemplate.data()),
      OwnerOf(parent), NativeUi::Impl::DialogProc, reinterpret_cast<LPARAM>(CreationParam(this)));
}

void DialogWindow::DestroyHandle() {
  // Asked before the destruction, since the handle can't be queried afterwards.
  const HWND owner = GetWindow(hwnd_, GW_OWNER);
  ::DestroyWindow(hwnd_);
  // The keyboard goes back to the dialog's owner, with or without a window manager to give it.
  if (owner && IsWindowEnabled(owner) && !GetActiveWindow()) SetActiveWindow(owner);
}

// True means the message was already handled, so Translate must not dispatch it again.
bool DialogWindow::TranslateKey(MSG& msg) {
  // Tab and the arrows between a dialog's controls.
  return IsDialogMessageA(hwnd_, &msg);
}

void DialogWindow::Presented(const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0) return;
  // The colour the framework erased the dialog to is the background of its controls too.
  const std::uint32_t rgb = picture.pixels[0];
  // Pixels hold red in the high byte, a COLORREF in the low one: 0xD4D0C8 becomes 0xC8D0D4.
  const COLORREF background = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  LOGBRUSH old{};
  // The brush is remade, and a repaint asked for, only when the colour differs; otherwise each
  // presented picture could cause another.
  if (!background_ || (GetObjectA(background_, sizeof old, &old) && old.lbColor != background)) {
    if (background_) DeleteObject(background_);
    background_ = CreateSolidBrush(background);
    if (!ui_.painting) InvalidateRect(hwnd_, nullptr, TRUE);
  }
}

void DialogWindow::Released() {
  if (background_) DeleteObject(background_);
  background_ = nullptr;
}

HWND ControlWindow::Make(const WindowRequest& request, NativeWindow* parent) {
  // The dialog manager made the controls in the template's order.
  HWND made = parent && parent->Handle() ? GetWindow(parent->Handle(), GW_CHILD) : nullptr;
  // Index 0 is the first child and index 2 is two steps on; too large an index ends in null.
  for (int i = 0; made && i < request.controlIndex; ++i)
    made = GetWindow(made, GW_HWNDNEXT);
  return made;
}

void ControlWindow::SetCheck(bool checked) {
  if (hwnd_) SendMessageA(hwnd_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void ControlWindow::SetProgress(int lower, int upper, int pos) {
  if (!hwnd_) return;
  // The range goes first because the position is clamped to it: 150 of 200 would stop at 100 under
  // the default range.
  SendMessageA(hwnd_, PBM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
  SendMessageA(hwnd_, PBM_SETPOS, static_cast<WPARAM>(pos), 0);
}

void ControlWindow::SetPicture(const Picture& picture) {
  if (!hwnd_) return;
  const HBITMAP bitmap = MakeBitmap(picture);
  const auto old = reinterpret_cast<HBITMAP>(
      SendMessageA(hwnd_, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
  // The control hands back its previous bitmap, which is ours to delete. It may be picture_ itself
  // or a copy the control made, so picture_ is deleted separately only when the two differ.
  if (old && old != bitmap) DeleteObject(old);
  if (picture_ && picture_ != old) DeleteObject(picture_);
  picture_ = bitmap;
}

void ControlWindow::Released() {
  // It lets go of its bitmap first, so that it never draws one that is gone.
  if (picture_ && IsWindow(hwnd_)) SendMessageA(hwnd_, STM_SETIMAGE, IMAGE_BITMAP, 0);
  if (picture_) DeleteObject(picture_);
  picture_ = nullptr;
}

} // namespace platform::win32::native
