// A headless window as its own peer: the record changes, and the host queues what a screen would
// send back (sizes, paints).
#include "platform/headless/HeadlessWindow.h"

#include "platform/headless/HeadlessHost.h"

#include <algorithm>

namespace platform {

// Keeps one window's state and answers for it as its peer. Plain settings just change the record;
// sizes, paints and child activation go through the host, which also holds what windows share:
// focus_, barFocus_, the work area, the scroll bar size and the scale. host_ is a plain pointer,
// so the host must outlive the window. Dialog bars are found by control id through BarHolding, and
// barFocus_ counts only while focus_ names this window.
HeadlessWindow::HeadlessWindow(HeadlessHost& host, HWND handle, const WindowSpec& made)
    : hwnd(handle), request(made), host_(&host) {}

void HeadlessWindow::Show(int command) {
  showCommand = command;
  visible = command != SW_HIDE;
  if (command == SW_SHOWMAXIMIZED) maximized = true;
  if (command == SW_SHOWNORMAL) maximized = false;
  if (command == SW_SHOWMAXIMIZED && !IsChild()) {
    const CSize size = host_->workArea_.Size();
    // Only the origin is written here, with the old client size; a new size goes through Resize.
    rect = CRect(host_->workArea_.TopLeft(), client);
    if (client != size) host_->Resize(hwnd, size);
  }
}

void HeadlessWindow::Move(const CRect& to) {
  const bool resized = client != to.Size();
  rect = CRect(to.TopLeft(), client);
  if (resized) host_->Resize(hwnd, to.Size());
}

CRect HeadlessWindow::WindowRect() const {
  CRect r = rect;
  if (IsChild()) {
    if (const HeadlessWindow* outer = host_->Find(parent())) {
      const CRect around = outer->WindowRect();
      // Origins add up through the parents: a child at (5, 5) in a view at (10, 20) in a frame at
      // (100, 100) starts at (115, 125).
      r.OffsetRect(around.left, around.top);
    }
  }
  return r;
}

CSize HeadlessWindow::ClientSize() const {
  const CSize bars = host_->scrollBarSize_;
  // The vertical bar takes width and the horizontal one height: 100 by 80 with both 17 thick
  // leaves 83 by 63.
  const int cx = client.cx - (vert.visible ? bars.cx : 0);
  const int cy = client.cy - (horz.visible ? bars.cy : 0);
  return {std::max(cx, 0), std::max(cy, 0)};
}

CSize HeadlessWindow::ScrollBarSize() const {
  return host_->scrollBarSize_;
}

double HeadlessWindow::Scale() const {
  return host_->scale_;
}

void HeadlessWindow::Focus() {
  host_->focus_ = hwnd;
  // A control in a dialog bar loses the focus when the window itself takes it.
  host_->barFocus_ = 0;
}

void HeadlessWindow::RequestPaint() {
  host_->QueuePaint(hwnd);
}

void HeadlessWindow::Present(const Surface& surface) {
  screen = surface;
  ++presentCount;
}

PaintDevice* HeadlessWindow::PaintBuffer() {
  return host_->inPlace_.first == hwnd ? host_->inPlace_.second : nullptr;
}

void HeadlessWindow::SetScrollBars(const ScrollBarState& h, const ScrollBarState& v) {
  // Measured before the new states go in, so a change of position alone queues nothing.
  const CSize before = ClientSize();
  horz = h;
  vert = v;
  // Bars that come or go change the client area: the window hears it and is painted again.
  if (ClientSize() != before) {
    host_->QueueSize(hwnd);
    host_->QueuePaint(hwnd);
  }
}

void HeadlessWindow::SetAccessibleText(std::string_view name, std::string_view description) {
  accessibleName = name;
  accessibleDescription = description;
}

void HeadlessWindow::SetMenu(const Menu* shown) {
  menu = shown ? std::optional<Menu>(*shown) : std::nullopt;
  // These are keyed by item id and belong to the menu just replaced.
  menuEnabled.clear();
  menuChecked.clear();
}

void HeadlessWindow::SetToolBar(const ToolBarSpec& bar) {
  toolBar = bar;
  toolEnabled.clear();
  toolBarShown = true;
}

void HeadlessWindow::SetStatusPanes(const std::vector<std::string>& panes) {
  statusPanes = panes;
  statusBarShown = true;
}

void HeadlessWindow::SetStatusText(int pane, std::string_view text) {
  if (pane < 0 || pane >= static_cast<int>(statusPanes.size())) {
    host_->Fail("status pane " + std::to_string(pane) + " does not exist");
    return;
  }
  statusPanes[static_cast<std::size_t>(pane)] = text;
}

void HeadlessWindow::SetDialogBar(const DialogBarLayout& bar) {
  auto& shown = dialogBars[bar.id];
  // What the user is typing stays: the framework's copy may lag behind it.
  std::vector<std::string> typed;
  for (const BarControl& c : shown.layout.controls)
    if (c.kind == BarControl::Kind::Edit) typed.push_back(c.text);
  // A bar seen for the first time keeps the text that came with the layout.
  const bool known = !shown.layout.controls.empty();
  shown.layout = bar;
  if (!known) return;
  // Texts are handed back by position among the edits, not by id: with two typed and three edits
  // now, the third keeps the layout's text.
  std::size_t next = 0;
  for (BarControl& c : shown.layout.controls)
    if (c.kind == BarControl::Kind::Edit && next < typed.size()) c.text = typed[next++];
}

void HeadlessWindow::ShowDialogBar(UINT barId, bool show) {
  const auto it = dialogBars.find(barId);
  if (it == dialogBars.end()) return;
  it->second.shown = show;
  // Otherwise the focus would stay on a control that no longer shows.
  if (!show && BarHolding(host_->barFocus_) == &it->second) host_->barFocus_ = 0;
}

void HeadlessWindow::FocusDialogBarControl(int controlId) {
  const DialogBar* bar = BarHolding(controlId);
  if (!bar || !bar->shown) return host_->Fail("focusing a control of no shown dialog bar");
  host_->focus_ = hwnd;
  host_->barFocus_ = controlId;
}

int HeadlessWindow::DialogBarFocus() const {
  return host_->focus_ == hwnd ? host_->barFocus_ : 0;
}

HeadlessWindow::DialogBar* HeadlessWindow::BarHolding(int controlId) {
  // Bars are visited in order of their id, so the lowest wins when two hold the same control id.
  for (auto& [id, bar] : dialogBars) {
    if (std::ranges::find(bar.layout.controls, controlId, &BarControl::id) !=
        bar.layout.controls.end())
      return &bar;
  }
  return nullptr;
}

const HeadlessWindow::DialogBar* HeadlessWindow::BarHolding(int controlId) const {
  return const_cast<HeadlessWindow*>(this)->BarHolding(controlId);
}

std::string HeadlessWindow::GetDialogBarText(int controlId) const {
  const DialogBar* bar = BarHolding(controlId);
  if (!bar) return {};
  return std::ranges::find(bar->layout.controls, controlId, &BarControl::id)->text;
}

void HeadlessWindow::ActivateChild(HWND child) {
  // No child to put in front: the MDI area stays as it is.
  if (child) host_->BringChildForward(hwnd, child);
}

} // namespace platform
