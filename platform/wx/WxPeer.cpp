// A plain child window's peer, and what every peer does alike.
#include "platform/wx/WxPeer.h"

#include "platform/wx/AccessibleText.h"
#include "platform/wx/KeyboardFocus.h"
#include "platform/wx/Text.h"
#include "platform/wx/ToolTips.h"

#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

namespace platform::wx {

void WxPeer::Show(int showCommand) {
  window_.Show(showCommand != SW_HIDE);
}

void WxPeer::Move(const CRect& rect) {
  window_.SetSize(rect.left, rect.top, rect.Width(), rect.Height());
}

CRect WxPeer::WindowRect() const {
  const wxRect r = window_.GetScreenRect();
  return CRect(r.x, r.y, r.x + r.width, r.y + r.height);
}

CSize WxPeer::ClientSize() const {
  const wxSize size = window_.GetClientSize();
  return CSize{size.x, size.y};
}

double WxPeer::Scale() const {
  return window_.GetContentScaleFactor();
}

void WxPeer::SetText(std::string_view text) {
  window_.SetLabel(ToWx(text));
}

void WxPeer::Enable(bool enable) {
  window_.Enable(enable);
}

void WxPeer::Focus() {
  FocusWhenActive(window_);
}

void WxPeer::SetToolTip(std::string_view text) {
  SetToolTipText(window_, text);
}

void WxPeer::SetAccessibleText(std::string_view name, std::string_view description) {
  platform::wx::SetAccessibleText(window_, name, description);
}

wxWindow* WxPeer::Owner() const {
  return wxGetTopLevelParent(&window_);
}

void WxPeer::Destroy() {
  // The window may be the one whose event is being handled: it goes on the next turn of the
  // loop, unless its parent has taken it along by then.
  window_.Hide();
  wxWeakRef<wxWindow> ref(&window_);
  wxTheApp->CallAfter([ref] {
    if (wxWindow* window = ref.get()) window->Destroy();
  });
}

} // namespace platform::wx
