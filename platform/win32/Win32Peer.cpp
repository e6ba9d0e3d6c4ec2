// A window's peer on the Win32 host.
#include "platform/win32/Win32Peer.h"

#include "platform/gdi/Surface.h"

namespace platform::win32 {
namespace {

native::ScrollBar ToBar(const ScrollBarState& s) {
  return {s.minPos, s.maxPos, s.page, s.pos, s.visible};
}

} // namespace

DpiScale ScaleOfWindow(const native::NativeUi& ui, native::WindowId id) {
  return DpiScale(ui.Dpi(id));
}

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

native::Picture ToPicture(const Surface& surface) {
  return {surface.width, surface.height, surface.pixels.data()};
}

DpiScale Win32Peer::ScaleNow() const {
  return ScaleOfWindow(ui_, id_);
}

void Win32Peer::Show(int showCommand) {
  ui_.Show(id_, showCommand);
}

void Win32Peer::Move(const CRect& rect) {
  ui_.Move(id_, Physical(rect, ScaleNow()));
}

CRect Win32Peer::WindowRect() const {
  return Logical(ui_.WindowBox(id_), ScaleNow());
}

CSize Win32Peer::ClientSize() const {
  return Logical(ui_.ClientExtent(id_), ScaleNow());
}

CSize Win32Peer::ScrollBarSize() const {
  return Logical(ui_.ScrollBarExtent(id_), ScaleNow());
}

double Win32Peer::Scale() const {
  return ScaleNow().Scale();
}

void Win32Peer::SetText(std::string_view text) {
  ui_.SetText(id_, text);
}

void Win32Peer::Enable(bool enable) {
  ui_.Enable(id_, enable);
}

void Win32Peer::Focus() {
  ui_.Focus(id_);
}

void Win32Peer::RequestPaint() {
  ui_.RequestPaint(id_);
}

void Win32Peer::Present(const Surface& surface) {
  ui_.Present(id_, ToPicture(surface));
}

void Win32Peer::SetScrollBars(const ScrollBarState& horz, const ScrollBarState& vert) {
  ui_.SetScrollBars(id_, ToBar(horz), ToBar(vert));
}

void Win32Peer::SetToolTip(std::string_view text) {
  ui_.SetToolTip(id_, text);
}

void Win32Peer::SetAccessibleText(std::string_view name, std::string_view description) {
  ui_.SetAccessibleText(id_, name, description);
}

void Win32Peer::SetIcon(int iconId) {
  ui_.SetIcon(id_, iconId);
}

void Win32Peer::SetCheck(bool checked) {
  ui_.SetCheck(id_, checked);
}

void Win32Peer::SetProgress(int lower, int upper, int pos) {
  ui_.SetProgress(id_, lower, upper, pos);
}

void Win32Peer::SetPicture(const Surface& picture) {
  ui_.SetPicture(id_, ToPicture(picture));
}

} // namespace platform::win32
