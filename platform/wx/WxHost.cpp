// The host on wxWidgets: a peer per window, made for its kind; frames' bars, timers and loops.
#include "platform/wx/WxHost.h"

#include "platform/ui/Dispatch.h"
#include "platform/wx/CanvasWindow.h"
#include "platform/wx/ChildPeers.h"
#include "platform/wx/ChildWindow.h"
#include "platform/wx/DialogWindow.h"
#include "platform/wx/FrameWindow.h"
#include "platform/wx/PopupWindow.h"
#include "platform/wx/Text.h"

#include <wx/app.h>
#include <wx/weakref.h>

namespace platform::wx {

WxHost::WxHost() : profile_(IniFileProfile::DefaultPath("Quorvel")) {
  // Looked up at each call, so a window destroyed in the meantime gives nullptr and not a stale
  // peer.
  topLevels_.peerOf = [this](HWND hwnd) { return Find(hwnd); };
}

WxHost::~WxHost() {
  // Whatever the framework left open goes now, newest (the children) first.
  std::vector<wxWeakRef<wxWindow>> left;
  // Weak references, because deleting a window also deletes its children: theirs then read null in
  // the loop below and are not deleted twice.
  for (const auto& [id, peer] : peers_)
    left.emplace_back(&peer->Window());
  // Peers refer to their windows, so they go while the windows still exist.
  peers_.clear();
  handles_.clear();
  for (auto it = left.rbegin(); it != left.rend(); ++it) {
    if (wxWindow* window = it->get()) delete window;
  }
}

WxPeer* WxHost::Find(HWND hwnd) const {
  const auto it = peers_.find(hwnd.id);
  return it == peers_.end() ? nullptr : it->second.get();
}

wxWindow* WxHost::Window(HWND hwnd) const {
  const WxPeer* peer = Find(hwnd);
  return peer ? &peer->Window() : nullptr;
}

wxWindow* WxHost::Owner(HWND hwnd) const {
  const WxPeer* peer = Find(hwnd);
  return peer ? peer->Owner() : nullptr;
}

// Climbs from any inner widget to the nearest window that has a handle, and returns that window
// with it, so that a caller can turn positions into its coordinates. A top-level window without a
// handle ends the climb: input in it is not taken for its owner's.
std::optional<std::pair<HWND, wxWindow*>> WxHost::TargetOf(wxWindow* window) const {
  for (; window; window = window->GetParent()) {
    const auto it = handles_.find(window);
    if (it != handles_.end()) return std::pair{it->second, window};
    // A bar floating in a window of its own is still a part of its frame, which knows it.
    if (window->IsTopLevel() && !FloatsFrameBar(*window)) break;
  }
  return std::nullopt;
}

bool WxHost::FloatsFrameBar(const wxWindow& window) const {
  const auto parent = handles_.find(window.GetParent());
  const WxPeer* peer = parent == handles_.end() ? nullptr : Find(parent->second);
  FrameWindow* frame = peer ? peer->Frame() : nullptr;
  return frame && frame->FloatsBarIn(window);
}

// Matches the window's outermost GTK widget exactly: an inner widget finds nothing here, as no
// parents are tried.
std::optional<std::pair<HWND, wxWindow*>> WxHost::TargetOfWidget(const GtkWidget* widget) const {
  for (const auto& [window, hwnd] : handles_) {
    if (window->GetHandle() == widget) return std::pair{hwnd, Window(hwnd)};
  }
  return std::nullopt;
}

// Makes the native window and the peer that refers to it. The peer does not own the window: that
// goes through the peer's Destroy, or with the host. A kind that lacks the parent or control it
// needs gives nullptr, before anything is made.
std::unique_ptr<WxPeer> WxHost::MakePeer(HWND hwnd, const WindowSpec& request) {
  WxPeer* parent = Find(request.parent);
  wxWindow* owner = parent ? parent->Owner() : nullptr;
  const wxString title = ToWx(request.title);
  const bool visible = (request.style & WS_VISIBLE) != 0; // a child's; a top-level one shows later
  const wxPoint pos(request.rect.left, request.rect.top);
  // A rectangle from (10, 20) to (210, 120) gives the position (10, 20) and the size 200 x 100; an
  // empty one leaves the size to wx.
  const wxSize size = request.rect.IsRectEmpty()
                          ? wxDefaultSize
                          : wxSize(request.rect.Width(), request.rect.Height());
  switch (request.kind) {
  case WindowKind::MDIFrame: {
    // No size of its own: the work area, so that a frame without a window manager fills it.
    const CRect area = GetWorkArea();
    auto* frame = request.rect.IsRectEmpty()
                      ? new FrameWindow(hwnd, title, wxPoint(area.left, area.top),
                                        wxSize(area.Width(), area.Height()))
                      : new FrameWindow(hwnd, title, pos, size);
    return std::make_unique<MainFramePeer>(hwnd, *frame, topLevels_);
  }
  case WindowKind::MDIChild: {
    FrameWindow* frame = parent ? parent->Frame() : nullptr;
    if (!frame) return nullptr;
    // The frame's handle is captured by value, so the callback does not depend on the frame's peer
    // still being there.
    auto* child = new ChildWindow(frame, hwnd, title, [at = parent->Handle()](HWND h) {
      // A page came in front: the frame learns which child is active now.
      AfxPumpMessage(MSG{at, WM_MDIACTIVATE, h.id, 0});
    });
    return std::make_unique<DocumentPeer>(hwnd, *child, *frame);
  }
  case WindowKind::View: {
    if (!parent) return nullptr;
    auto* canvas = new CanvasWindow(&parent->Window(), hwnd, pos, size);
    canvas->Show(visible);
    ReportSizes(*canvas, hwnd);
    return std::make_unique<CanvasPeer>(hwnd, *canvas);
  }
  case WindowKind::Popup: {
    auto* popup = new PopupWindow(owner, hwnd, pos, size);
    ReportSizes(*popup, hwnd);
    // The peer gets the requested rectangle too, and moves the popup back to its corner after each
    // showing.
    return std::make_unique<PopupPeer>(hwnd, *popup, topLevels_, request.rect);
  }
  case WindowKind::Dialog: {
    // Used when the request brings no template: just its title and style, with no controls.
    const DialogTemplate none{0, request.title, request.style, 0, 0, 0, 0, {}, 8, {}};
    std::optional<Rgb> background;
    if (const auto c = request.background)
      background =
          Rgb{static_cast<std::uint8_t>(GetRValue(*c)), static_cast<std::uint8_t>(GetGValue(*c)),
              static_cast<std::uint8_t>(GetBValue(*c))};
    auto* dialog =
        new DialogWindow(owner, hwnd, request.dialog ? *request.dialog : none, background);
    // The request's rectangle counts only without a template; with one it is ignored here.
    if (!request.dialog && !request.rect.IsRectEmpty())
      dialog->SetSize(request.rect.left, request.rect.top, request.rect.Width(),
                      request.rect.Height());
    ReportSizes(*dialog, hwnd);
    return std::make_unique<DialogPeer>(hwnd, *dialog, topLevels_);
  }
  case WindowKind::Control: {
    if (!parent || !request.control) return nullptr;
    std::unique_ptr<WxPeer> control = parent->MakeControl(hwnd, *request.control);
    if (control) control->Window().Show(visible);
    return control;
  }
  }
  return nullptr;
}

// If no peer could be made, `made` stays as the caller set it. Otherwise it points to a peer the
// host owns, valid until DestroyWindow takes it out.
void WxHost::CreateWindow(HWND hwnd, const WindowSpec& request, WindowPeer*& made) {
  std::unique_ptr<WxPeer> peer = MakePeer(hwnd, request);
  if (!peer) return;
  wxWindow& window = peer->Window();
  made = peer.get();
  // The two tables mirror each other, window to handle and id to peer: TargetOf and FloatsFrameBar
  // go through both, so an entry must come and go in both together.
  handles_[&window] = hwnd;
  peers_[hwnd.id] = std::move(peer);
}

void WxHost::ReportSizes(wxWindow& window, HWND hwnd) {
  // Through the host: the native window may outlive its peer by a turn of the loop.
  window.Bind(wxEVT_SIZE, [this, hwnd](wxSizeEvent& e) {
    // Without a peer, before CreateWindow has entered it or after DestroyWindow, the size goes out
    // as 0 x 0.
    const WxPeer* sized = Find(hwnd);
    const CSize client = sized ? sized->ClientSize() : CSize{};
    // Width in the low 16 bits, height in the next 16: 640 x 480 becomes 0x01E00280.
    AfxPumpMessage(MSG{hwnd, WM_SIZE, 0, (client.cx & 0xFFFF) | ((client.cy & 0xFFFF) << 16)});
    e.Skip();
  });
}

void WxHost::DestroyWindow(HWND hwnd) {
  // Timers and the modal loop are dropped before the lookup, so this happens even for a handle
  // that has no peer.
  timers_.KillAll(hwnd);
  modalLoops_.Forget(hwnd);
  const auto it = peers_.find(hwnd.id);
  if (it == peers_.end()) return;
  // Held here until Destroy has returned, but out of both tables before it starts: an event raised
  // meanwhile finds no peer, and no lookup can give out a window that is going.
  const std::unique_ptr<WxPeer> peer = std::move(it->second);
  peers_.erase(it);
  handles_.erase(&peer->Window());
  peer->Destroy();
}

void WxHost::SetTimer(HWND hwnd, UINT_PTR id, UINT ms) {
  timers_.Set(hwnd, id, ms);
}

void WxHost::KillTimer(HWND hwnd, UINT_PTR id) {
  timers_.Kill(hwnd, id);
}

void WxHost::RunModalLoop(HWND dialog) {
  // Kept across the loop for comparison: the pointer may dangle afterwards, so it is followed
  // again only once the table still gives the same window for this handle.
  wxWindow* window = Window(dialog);
  if (window) GrabbedInput::SetModal(window->GetHandle(), true);
  modalLoops_.Run(dialog);
  // Still there unless the dialog went while its loop ran.
  if (Window(dialog) == window && window) GrabbedInput::SetModal(window->GetHandle(), false);
}

void WxHost::EndModalLoop(HWND dialog) {
  modalLoops_.End(dialog);
}

void WxHost::Run() {
  // A Quit that came before the loop started has no loop to end, so the flag keeps this from
  // starting one. It is not cleared here: a later Run returns at once too.
  if (!quitRequested_) wxTheApp->MainLoop();
}

void WxHost::Quit() {
  quitRequested_ = true;
  wxTheApp->ExitMainLoop();
}

} // namespace platform::wx
