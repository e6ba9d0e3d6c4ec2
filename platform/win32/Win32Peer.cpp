// A window's peer on the Win32 host.
#include "platform/win32/Win32Peer.h"

#include "platform/gdi/Surface.h"

namespace platform::win32 {
namespace {

// Passes a window's peer calls on to its native window, putting the framework's types into the
// native seam's on the way. Rectangles and sizes go through Physical and Logical with the scale
// that ScaleNow() asks of the window at each call, so a window moved to a screen of another
// density is measured by the new one. Scroll states, progress values and pictures cross with their
// numbers unchanged.
native::ScrollBar ToBar(const ScrollBarState& s) {
  return {s.minPos, s.maxPos, s.page, s.pos, s.visible};
}

} // namespace

// Each edge is scaled by itself, not the width and height, so two rectangles that share an edge
// still share it afterwards.
native::Box Physical(const CRect& r, DpiScale scale) {
  return {scale.Physical(r.left), scale.Physical(r.top), scale.Physical(r.right),
          scale.Physical(r.bottom)};
}

CRect Logical(const native::Box& b, DpiScale scale) {
  return CRect(scale.Logical(b.left), scale.Logical(b.top), scale.Logical(b.right),
               scale.Logical(b.bottom));
}

CSize Logical(const native::Extent& e, DpiScale scale) {
  return CSize{scale.Logical(e.cx), scale.Logical(e.cy)};
}

// Lends the pixels without copying them: the Picture points into the surface, which must outlive
// it and keep its pixel buffer unchanged in size.
native::Picture ToPicture(const Surface& surface) {
  return {surface.width, surface.height, surface.pixels.data()};
}

// Copies one level, item by item in the popup's order, so an item's place stays the same on both
// sides.
native::MenuPopup ToMenuPopup(const Menu::Popup& popup) {
  native::MenuPopup made{popup.text, {}};
  for (const Menu::Item& item : popup.items)
    made.items.push_back({item.text, item.id, item.separator, item.grayed});
  return made;
}

void Win32Peer::Show(int showCommand) {
  window_->Show(showCommand);
}

// Takes logical pixels; WindowRect goes the opposite way with the same scale.
void Win32Peer::Move(const CRect& rect) {
  window_->Move(Physical(rect, ScaleNow()));
}

CRect Win32Peer::WindowRect() const {
  return Logical(window_->WindowBox(), ScaleNow());
}

CSize Win32Peer::ClientSize() const {
  return Logical(window_->ClientExtent(), ScaleNow());
}

CSize Win32Peer::ScrollBarSize() const {
  return Logical(window_->ScrollBarExtent(), ScaleNow());
}

double Win32Peer::Scale() const {
  return ScaleNow().Scale();
}

void Win32Peer::SetText(std::string_view text) {
  window_->SetText(text);
}

void Win32Peer::Enable(bool enable) {
  window_->Enable(enable);
}

void Win32Peer::Focus() {
  window_->Focus();
}

void Win32Peer::RequestPaint() {
  window_->RequestPaint();
}

void Win32Peer::Present(const Surface& surface) {
  window_->Present(ToPicture(surface));
}

void Win32Peer::SetScrollBars(const ScrollBarState& horz, const ScrollBarState& vert) {
  window_->SetScrollBars(ToBar(horz), ToBar(vert));
}

void Win32Peer::SetToolTip(std::string_view text) {
  window_->SetToolTip(text);
}

void Win32Peer::SetAccessibleText(std::string_view name, std::string_view description) {
  window_->SetAccessibleText(name, description);
}

void Win32Peer::SetIcon(int iconId) {
  window_->SetIcon(iconId);
}

void Win32Peer::SetCheck(bool checked) {
  window_->SetCheck(checked);
}

void Win32Peer::SetProgress(int lower, int upper, int pos) {
  window_->SetProgress(lower, upper, pos);
}

void Win32Peer::SetPicture(const Surface& picture) {
  window_->SetPicture(ToPicture(picture));
}

} // namespace platform::win32
