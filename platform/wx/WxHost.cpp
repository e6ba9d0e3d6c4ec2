// The host on wxWidgets: windows by HWND, painting, bars, timers and loops.
#include "platform/wx/WxHost.h"

#include "platform/gdi/Surface.h"
#include "platform/ui/Dispatch.h"
#include "platform/wx/CanvasWindow.h"
#include "platform/wx/ChildWindow.h"
#include "platform/wx/DialogWindow.h"
#include "platform/wx/FrameExtents.h"
#include "platform/wx/FrameWindow.h"
#include "platform/wx/IconBundle.h"
#include "platform/wx/PopupWindow.h"
#include "platform/wx/SurfaceImage.h"
#include "platform/wx/Text.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/gauge.h>
#include <wx/statbmp.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>

namespace platform::wx {
namespace {

wxRect ToWxRect(const CRect& r) {
  return wxRect(r.left, r.top, r.Width(), r.Height());
}

bool IsTopLevelKind(WindowKind kind) {
  return kind == WindowKind::MDIFrame || kind == WindowKind::Popup || kind == WindowKind::Dialog;
}

PresentedPicture* PictureOf(wxWindow* window) {
  if (auto* canvas = dynamic_cast<CanvasWindow*>(window)) return &canvas->Picture();
  if (auto* popup = dynamic_cast<PopupWindow*>(window)) return &popup->Picture();
  return nullptr;
}

} // namespace

WxHost::WxHost() : profile_(IniFileProfile::DefaultPath("Quorvel")) {}

WxHost::~WxHost() {
  // Whatever the framework left open goes now, newest (the children) first.
  std::vector<wxWeakRef<wxWindow>> left;
  for (const auto& [id, peer] : peers_)
    left.emplace_back(peer.window);
  peers_.clear();
  handles_.clear();
  for (auto it = left.rbegin(); it != left.rend(); ++it) {
    if (wxWindow* window = it->get()) delete window;
  }
}

const WxHost::Peer* WxHost::Find(HWND hwnd) const {
  const auto it = peers_.find(hwnd.id);
  return it == peers_.end() ? nullptr : &it->second;
}

wxWindow* WxHost::Window(HWND hwnd) const {
  const Peer* peer = Find(hwnd);
  return peer ? peer->window : nullptr;
}

FrameWindow* WxHost::FrameOf(HWND hwnd) const {
  wxWindow* window = Window(hwnd);
  if (auto* child = dynamic_cast<wxAuiMDIChildFrame*>(window)) window = child->GetMDIParentFrame();
  for (; window; window = window->GetParent()) {
    if (auto* frame = dynamic_cast<FrameWindow*>(window)) return frame;
  }
  return nullptr;
}

wxWindow* WxHost::Owner(HWND hwnd) const {
  wxWindow* window = Window(hwnd);
  if (auto* child = dynamic_cast<wxAuiMDIChildFrame*>(window)) window = child->GetMDIParentFrame();
  return window ? wxGetTopLevelParent(window) : nullptr;
}

std::optional<std::pair<HWND, wxWindow*>> WxHost::TargetOf(wxWindow* window) const {
  for (; window; window = window->GetParent()) {
    const auto it = handles_.find(window);
    if (it != handles_.end()) return std::pair{it->second, window};
    if (window->IsTopLevel()) break;
  }
  return std::nullopt;
}

std::optional<std::pair<HWND, wxWindow*>> WxHost::TargetOfWidget(const GtkWidget* widget) const {
  for (const auto& [window, hwnd] : handles_) {
    if (window->GetHandle() == widget) return std::pair{hwnd, Window(hwnd)};
  }
  return std::nullopt;
}

wxWindow* WxHost::MakeWindow(HWND hwnd, const WindowSpec& request) {
  wxWindow* parent = Window(request.parent);
  const wxString title = ToWx(request.title);
  const wxPoint pos(request.rect.left, request.rect.top);
  const wxSize size = request.rect.IsRectEmpty()
                          ? wxDefaultSize
                          : wxSize(request.rect.Width(), request.rect.Height());
  switch (request.kind) {
  case WindowKind::MDIFrame: {
    // No size of its own: the work area, so that a frame without a window manager fills it.
    const wxRect area = ToWxRect(GetWorkArea());
    return new FrameWindow(hwnd, title, request.rect.IsRectEmpty() ? area.GetPosition() : pos,
                           request.rect.IsRectEmpty() ? area.GetSize() : size);
  }
  case WindowKind::MDIChild: {
    auto* frame =
        dynamic_cast<wxAuiMDIParentFrame*>(parent ? wxGetTopLevelParent(parent) : nullptr);
    if (!frame) return nullptr;
    return new ChildWindow(frame, hwnd, title, [this](HWND h) { ChildActivated(h); });
  }
  case WindowKind::View:
    if (!parent) return nullptr;
    return new CanvasWindow(parent, hwnd, pos, size);
  case WindowKind::Popup:
    positions_[hwnd.id] = pos;
    return new PopupWindow(Owner(request.parent), hwnd, pos, size);
  case WindowKind::Dialog: {
    const DialogTemplate none{0, request.title, request.style, 0, 0, 0, 0, {}, 8, {}};
    auto* dialog = new DialogWindow(Owner(request.parent), hwnd,
                                    request.dialog ? *request.dialog : none, dialogBackground_);
    if (!request.dialog && !request.rect.IsRectEmpty()) dialog->SetSize(ToWxRect(request.rect));
    return dialog;
  }
  case WindowKind::Control: {
    auto* dialog = dynamic_cast<DialogWindow*>(parent);
    if (!dialog || !request.control) return nullptr;
    return dialog->AddControl(hwnd, *request.control);
  }
  }
  return nullptr;
}

void WxHost::CreateWindow(HWND hwnd, const WindowSpec& request) {
  wxWindow* window = MakeWindow(hwnd, request);
  if (!window) return;
  peers_[hwnd.id] = Peer{request.kind, window};
  handles_[window] = hwnd;
  if (request.kind == WindowKind::View || request.kind == WindowKind::Control) {
    window->Show((request.style & WS_VISIBLE) != 0);
  }
  if (request.kind == WindowKind::View || request.kind == WindowKind::Popup ||
      request.kind == WindowKind::Dialog) {
    window->Bind(wxEVT_SIZE, [this, hwnd](wxSizeEvent& e) {
      const CSize client = GetClientSize(hwnd);
      AfxPumpMessage(MSG{hwnd, WM_SIZE, 0, (client.cx & 0xFFFF) | ((client.cy & 0xFFFF) << 16)});
      e.Skip();
    });
  }
}

void WxHost::DestroyWindow(HWND hwnd) {
  timers_.KillAll(hwnd);
  modalLoops_.Forget(hwnd);
  const auto it = peers_.find(hwnd.id);
  if (it == peers_.end()) return;
  const Peer peer = it->second;
  // The framework's surface goes with its window.
  if (PresentedPicture* picture = PictureOf(peer.window)) picture->Forget();
  peers_.erase(it);
  handles_.erase(peer.window);
  positions_.erase(hwnd.id);
  tipPauses_.erase(hwnd.id);
  if (IsTopLevelKind(peer.kind)) {
    grabbedInput_.Disable(peer.window->GetHandle(), false);
    // wx deletes top-level windows once their pending events are done.
    peer.window->Destroy();
    return;
  }
  // A child may be the one whose event is being handled: it goes on the next turn of the loop,
  // unless its parent has taken it along by then.
  if (peer.kind != WindowKind::MDIChild) peer.window->Hide();
  auto* child = dynamic_cast<wxAuiMDIChildFrame*>(peer.window);
  wxWeakRef<wxWindow> frameRef(child ? child->GetMDIParentFrame() : nullptr);
  wxWeakRef<wxWindow> ref(peer.window);
  wxTheApp->CallAfter([ref, frameRef] {
    if (wxWindow* window = ref.get()) window->Destroy();
    // A closed spread window may have had the keyboard.
    if (auto* frame = dynamic_cast<FrameWindow*>(frameRef.get())) frame->GiveKeyboardBack();
  });
}

void WxHost::ShowWindow(HWND hwnd, int showCommand) {
  const Peer* peer = Find(hwnd);
  if (!peer) return;
  wxWindow* window = peer->window;
  if (showCommand == SW_HIDE) {
    window->Hide();
    tipPauses_.erase(hwnd.id);
    return;
  }
  switch (peer->kind) {
  case WindowKind::MDIFrame: {
    auto* frame = static_cast<wxTopLevelWindow*>(window);
    frame->Show();
    if (showCommand == SW_SHOWMAXIMIZED) frame->Maximize();
    if (showCommand == SW_SHOWNORMAL && frame->IsMaximized()) frame->Restore();
    break;
  }
  case WindowKind::Popup:
    // Over its owner, without taking the keyboard from it.
    static_cast<wxTopLevelWindow*>(window)->ShowWithoutActivating();
    break;
  case WindowKind::Dialog:
    tipPauses_.try_emplace(hwnd.id); // no tip over what the dialog covers
    window->Show();
    window->Raise(); // with the keyboard
    break;
  default:
    window->Show();
    break;
  }
  const auto placed = positions_.find(hwnd.id);
  // A window manager may take a move as the end of the maximised state it was just asked for.
  const bool maximised = peer->kind == WindowKind::MDIFrame && showCommand == SW_SHOWMAXIMIZED;
  if (placed != positions_.end() && IsTopLevelKind(peer->kind) && !maximised)
    window->Move(placed->second);
  if (peer->kind == WindowKind::MDIFrame) {
    // The keyboard goes to the frame (without a window manager nobody else gives it), and the
    // popups it owns (the splash) stay above it, without taking the keyboard back.
    window->Raise();
    static_cast<FrameWindow*>(window)->GiveKeyboardBack();
    for (const auto& [id, other] : peers_) {
      if (other.kind != WindowKind::Popup || !other.window->IsShown()) continue;
      if (GdkWindow* native = gtk_widget_get_window(other.window->GetHandle())) {
        gdk_window_raise(native);
      }
    }
  }
}

void WxHost::MoveWindow(HWND hwnd, const CRect& rect) {
  const Peer* peer = Find(hwnd);
  if (!peer || peer->kind == WindowKind::MDIChild) return; // GTK's children fill their page
  if (!IsTopLevelKind(peer->kind)) {
    peer->window->SetSize(ToWxRect(rect));
    return;
  }
  positions_[hwnd.id] = wxPoint(rect.left, rect.top);
  // The rectangle is the window with its frame, as GetWindowRect tells it: moved only, its
  // frame's corner goes there (as GTK places it).
  if (rect.Size() == GetWindowRect(hwnd).Size()) {
    peer->window->Move(rect.left, rect.top);
    return;
  }
  peer->window->SetSize(ToWxRect(rect));
}

CRect WxHost::GetWindowRect(HWND hwnd) const {
  const Peer* peer = Find(hwnd);
  if (!peer) return {};
  if (!IsTopLevelKind(peer->kind)) {
    const wxRect r = peer->window->GetScreenRect();
    return CRect(r.x, r.y, r.x + r.width, r.y + r.height);
  }
  // With the window manager's frame, as on the Parts' platform: a dialog centred on its owner
  // is centred with its title bar. One that does not show yet has the frame the last had.
  if (const auto shown = ShownFrameOf(*peer->window)) {
    if (peer->kind == WindowKind::Dialog || !lastFrame_) lastFrame_ = shown->extents;
    return shown->outer;
  }
  return UnshownOuterRect(*peer->window, lastFrame_.value_or(FrameExtents{}));
}

CSize WxHost::GetClientSize(HWND hwnd) const {
  const wxWindow* window = Window(hwnd);
  if (!window) return {};
  // GTK's own client size of a canvas lags behind its bars until its next layout.
  if (const auto* canvas = dynamic_cast<const CanvasWindow*>(window)) return canvas->ClientSize();
  const wxSize size = window->GetClientSize();
  return CSize{size.x, size.y};
}

double WxHost::GetScale(HWND hwnd) const {
  const wxWindow* window = Window(hwnd);
  return window ? window->GetContentScaleFactor() : 1.0;
}

CSize WxHost::GetScrollBarSize(HWND hwnd) const {
  const auto* canvas = dynamic_cast<const CanvasWindow*>(Window(hwnd));
  return canvas ? canvas->BarSize() : CSize{};
}

void WxHost::SetWindowText(HWND hwnd, std::string_view text) {
  const Peer* peer = Find(hwnd);
  if (!peer) return;
  if (peer->kind == WindowKind::Control) {
    DialogWindow::SetText(*peer->window, text);
  } else if (auto* top = dynamic_cast<wxTopLevelWindow*>(peer->window)) {
    top->SetTitle(ToWx(text));
  } else {
    peer->window->SetLabel(ToWx(text));
  }
}

void WxHost::EnableWindow(HWND hwnd, bool enable) {
  const Peer* peer = Find(hwnd);
  if (!peer) return;
  if (!IsTopLevelKind(peer->kind)) {
    peer->window->Enable(enable);
    return;
  }
  // Not wx's Enable: GTK's insensitivity greys everything inside.
  if (auto* frame = dynamic_cast<FrameWindow*>(peer->window)) frame->BlockInput(!enable);
  grabbedInput_.Disable(peer->window->GetHandle(), !enable);
}

void WxHost::SetFocus(HWND hwnd) {
  wxWindow* window = Window(hwnd);
  if (!window) return;
  if (auto* frame = dynamic_cast<FrameWindow*>(window)) {
    // With the keyboard: without a window manager nobody else activates it.
    frame->Raise();
    frame->GiveKeyboardBack();
    return;
  }
  window->SetFocus();
}

void WxHost::RequestPaint(HWND hwnd) {
  if (PresentedPicture* picture = PictureOf(Window(hwnd))) picture->RequestPaint();
}

PaintDevice* WxHost::PaintBuffer(HWND hwnd) {
  const PresentedPicture* picture = PictureOf(Window(hwnd));
  return picture ? picture->Buffer() : nullptr;
}

void WxHost::Present(HWND hwnd, const Surface& surface) {
  wxWindow* window = Window(hwnd);
  if (PresentedPicture* picture = PictureOf(window)) picture->Present(surface);
  if (auto* dialog = dynamic_cast<DialogWindow*>(window)) {
    dialog->ShowBackground(surface);
    dialogBackground_ = dialog->Background();
  }
}

void WxHost::SetScrollBars(HWND hwnd, const ScrollBarState& horz, const ScrollBarState& vert) {
  if (auto* canvas = dynamic_cast<CanvasWindow*>(Window(hwnd))) canvas->SetScrollBars(horz, vert);
}

void WxHost::SetCheck(HWND control, bool checked) {
  if (wxWindow* window = Window(control)) DialogWindow::SetCheck(*window, checked);
}

void WxHost::SetProgress(HWND control, int lower, int upper, int pos) {
  auto* gauge = dynamic_cast<wxGauge*>(Window(control));
  if (!gauge) return;
  const int range = std::max(upper - lower, 1);
  gauge->SetRange(range);
  gauge->SetValue(std::clamp(pos - lower, 0, range));
}

void WxHost::SetPicture(HWND control, const Surface& picture) {
  auto* bitmap = dynamic_cast<wxStaticBitmap*>(Window(control));
  if (!bitmap) return;
  bitmap->SetBitmap(BitmapFromSurface(picture));
  bitmap->SetSize(picture.logicalWidth(), picture.logicalHeight());
}

void WxHost::SetMenu(HWND frame, const Menu* menu) {
  if (FrameWindow* window = FrameOf(frame)) window->SetMenu(menu);
}

void WxHost::EnableMenuItem(HWND frame, UINT id, bool enable) {
  if (FrameWindow* window = FrameOf(frame)) window->EnableMenuItem(id, enable);
}

void WxHost::CheckMenuItem(HWND frame, UINT id, bool checked) {
  if (FrameWindow* window = FrameOf(frame)) window->CheckMenuItem(id, checked);
}

void WxHost::SetToolBar(HWND frame, const ToolBarSpec& bar) {
  if (FrameWindow* window = FrameOf(frame)) window->RealiseToolBar(bar);
}

void WxHost::EnableToolButton(HWND frame, UINT id, bool enable) {
  if (FrameWindow* window = FrameOf(frame)) window->EnableToolButton(id, enable);
}

void WxHost::SetStatusPanes(HWND frame, const std::vector<std::string>& panes) {
  if (FrameWindow* window = FrameOf(frame)) window->SetStatusPanes(panes);
}

void WxHost::SetStatusText(HWND frame, int pane, std::string_view text) {
  if (FrameWindow* window = FrameOf(frame)) window->ShowPaneText(pane, text);
}

void WxHost::ShowBar(HWND frame, bool toolBar, bool show) {
  if (FrameWindow* window = FrameOf(frame)) window->ShowBar(toolBar, show);
}

void WxHost::ActivateChild(HWND, HWND child) {
  auto* window = dynamic_cast<wxAuiMDIChildFrame*>(Window(child));
  if (!window) return;
  window->Activate();
  if (auto* frame = dynamic_cast<FrameWindow*>(window->GetMDIParentFrame()))
    frame->GiveKeyboardBack();
}

void WxHost::ChildActivated(HWND child) {
  // A page came in front: the frame learns which child is active now.
  auto* window = dynamic_cast<wxAuiMDIChildFrame*>(Window(child));
  const auto frame = window ? TargetOf(window->GetMDIParentFrame()) : std::nullopt;
  if (frame) AfxPumpMessage(MSG{frame->first, WM_MDIACTIVATE, child.id, 0});
}

void WxHost::SetIcon(HWND frame, int iconId) {
  auto* window = dynamic_cast<wxTopLevelWindow*>(Window(frame));
  if (!window) return;
  const wxIconBundle icons = MakeIconBundle(iconId);
  if (!icons.IsEmpty()) window->SetIcons(icons);
}

void WxHost::SetTimer(HWND hwnd, UINT_PTR id, UINT ms) {
  timers_.Set(hwnd, id, ms);
}

void WxHost::KillTimer(HWND hwnd, UINT_PTR id) {
  timers_.Kill(hwnd, id);
}

void WxHost::RunModalLoop(HWND dialog) {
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
  if (!quitRequested_) wxTheApp->MainLoop();
}

void WxHost::Quit() {
  quitRequested_ = true;
  wxTheApp->ExitMainLoop();
}

} // namespace platform::wx
