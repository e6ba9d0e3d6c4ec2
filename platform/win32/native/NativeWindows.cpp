// The Win32 host's windows: classes, creation and destruction, and the framework's numbers.
#include "platform/win32/native/NativeState.h"

#include <objbase.h>

#include <algorithm>

namespace platform::win32::native {
namespace {

NativeUi::Impl* theImpl = nullptr;

constexpr char kFrameClass[] = "QuorvelFrame";
constexpr char kChildClass[] = "QuorvelChild";
constexpr char kCanvasClass[] = "QuorvelCanvas";
constexpr UINT kFirstMdiChild = 0xFF00;

// The low word of a style is the class's own (FWS_ADDTOTITLE lives there); windows take the rest.
DWORD WindowStyle(std::uint32_t style) {
  return style & 0xFFFF0000u;
}

void Register(HINSTANCE instance, const char* name, WNDPROC proc, HBRUSH background) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  RegisterClassExA(&wc);
}

// What the host made for a window, freed as the window goes. A picture control lets go of its
// bitmap first, so that it never draws one that is gone.
void FreeResources(Peer& peer) {
  if (peer.picture && IsWindow(peer.hwnd)) SendMessageA(peer.hwnd, STM_SETIMAGE, IMAGE_BITMAP, 0);
  if (peer.picture) DeleteObject(peer.picture);
  if (peer.background) DeleteObject(peer.background);
  if (peer.images) ImageList_Destroy(peer.images);
  if (peer.bigIcon) DestroyIcon(peer.bigIcon);
  if (peer.smallIcon) DestroyIcon(peer.smallIcon);
  if (peer.font) DeleteObject(peer.font);
  peer.font = nullptr;
  peer.picture = nullptr;
  peer.background = nullptr;
  peer.images = nullptr;
  peer.bigIcon = peer.smallIcon = nullptr;
}

} // namespace

NativeUi::Impl& TheImpl() {
  return *theImpl;
}

NativeUi::Impl::Impl(Events& sink) : events(sink), instance(GetModuleHandleA(nullptr)) {
  theImpl = this;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); // for the accessibility services
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);
  // The flat tool bar is transparent: the frame's background is the button face behind it.
  Register(instance, kFrameClass, FrameProc, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  Register(instance, kChildClass, ChildProc, nullptr);
  // No class brush: every pixel comes from the framework's surface.
  Register(instance, kCanvasClass, CanvasProc, nullptr);
}

NativeUi::Impl::~Impl() {
  // Whatever the framework left open goes now, newest first.
  for (auto it = peers.rbegin(); it != peers.rend(); ++it) {
    if (it->second.kind != Kind::Control && IsWindow(it->second.hwnd))
      ::DestroyWindow(it->second.hwnd);
  }
  for (auto& [id, peer] : peers)
    FreeResources(peer);
  if (printDevMode) GlobalFree(printDevMode);
  if (printDevNames) GlobalFree(printDevNames);
  theImpl = nullptr;
  CoUninitialize();
}

Peer* NativeUi::Impl::Find(WindowId id) {
  const auto it = peers.find(id);
  return it == peers.end() ? nullptr : &it->second;
}

const Peer* NativeUi::Impl::Find(WindowId id) const {
  const auto it = peers.find(id);
  return it == peers.end() ? nullptr : &it->second;
}

HWND NativeUi::Impl::Handle(WindowId id) const {
  const Peer* peer = Find(id);
  return peer ? peer->hwnd : nullptr;
}

WindowId NativeUi::Impl::IdOf(HWND hwnd) const {
  const auto it = ids.find(hwnd);
  return it == ids.end() ? 0 : it->second;
}

WindowId NativeUi::Impl::TargetOf(HWND hwnd) const {
  for (; hwnd; hwnd = GetParent(hwnd)) {
    if (const WindowId id = IdOf(hwnd)) return id;
    if (!(GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD)) break; // not across a top-level window
  }
  return 0;
}

Peer* NativeUi::Impl::FrameOf(WindowId id) {
  for (HWND hwnd = Handle(id); hwnd; hwnd = GetParent(hwnd)) {
    Peer* peer = Find(IdOf(hwnd));
    if (peer && peer->kind == Kind::Frame) return peer;
  }
  return nullptr;
}

HWND NativeUi::Impl::OwnerOf(WindowId id) const {
  HWND hwnd = Handle(id);
  return hwnd ? GetAncestor(hwnd, GA_ROOT) : nullptr;
}

bool NativeUi::Impl::Deliver(WindowId id, UINT message, WPARAM wParam, LPARAM lParam) {
  const Peer* peer = Find(id);
  if (!peer || !peer->ready) return false;
  return events.Deliver(Message{id, message, wParam, lParam});
}

void NativeUi::Impl::Adopt(HWND hwnd, WindowId id) {
  if (!id) return;
  peers[id].hwnd = hwnd;
  ids[hwnd] = id;
}

void NativeUi::Impl::Forget(HWND hwnd) {
  const auto it = ids.find(hwnd);
  if (it == ids.end()) return;
  if (Peer* peer = Find(it->second)) FreeResources(*peer);
  peers.erase(it->second);
  ids.erase(it);
}

NativeUi::NativeUi(Events& events) : impl_(std::make_unique<Impl>(events)) {}
NativeUi::~NativeUi() = default;

bool NativeUi::Create(WindowId id, const WindowRequest& request) {
  Impl& ui = *impl_;
  Peer& peer = ui.peers[id];
  peer.kind = request.kind;
  const HWND parent = ui.Handle(request.parent);
  const Box& r = request.rect;
  const bool sized = r.Width() > 0 && r.Height() > 0;
  const auto param = reinterpret_cast<LPVOID>(static_cast<std::uintptr_t>(id));
  HWND made = nullptr;
  switch (request.kind) {
  case Kind::Frame:
    made = CreateWindowExA(0, kFrameClass, request.title.c_str(),
                           (WindowStyle(request.style) & ~(WS_VISIBLE | WS_MAXIMIZE)) |
                               WS_CLIPCHILDREN,
                           sized ? r.left : CW_USEDEFAULT, sized ? r.top : CW_USEDEFAULT,
                           sized ? r.Width() : CW_USEDEFAULT, sized ? r.Height() : CW_USEDEFAULT,
                           nullptr, nullptr, ui.instance, param);
    break;
  case Kind::Child: {
    const Peer* frame = ui.FrameOf(request.parent);
    if (!frame || !frame->mdiClient) break;
    MDICREATESTRUCTA create{};
    create.szClass = kChildClass;
    create.szTitle = request.title.c_str();
    create.hOwner = ui.instance;
    create.x = create.y = create.cx = create.cy = CW_USEDEFAULT;
    create.style = WindowStyle(request.style) & ~(WS_VISIBLE | WS_CHILD);
    create.lParam = static_cast<LPARAM>(id);
    made = reinterpret_cast<HWND>(
        SendMessageA(frame->mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    break;
  }
  case Kind::View: {
    RECT client{};
    if (parent) GetClientRect(parent, &client);
    const Box at = sized ? r : Box{0, 0, client.right, client.bottom};
    made = CreateWindowExA(
        0, kCanvasClass, "",
        WS_CHILD | WS_CLIPSIBLINGS | WS_HSCROLL | WS_VSCROLL | (request.style & WS_VISIBLE),
        at.left, at.top, at.Width(), at.Height(), parent, nullptr, ui.instance, param);
    if (made) {
      ShowScrollBar(made, SB_BOTH, FALSE); // until the framework gives them a range
    }
    break;
  }
  case Kind::Popup:
    made = CreateWindowExA(0, kCanvasClass, request.title.c_str(),
                           WindowStyle(request.style) | WS_POPUP, r.left, r.top, r.Width(),
                           r.Height(), ui.OwnerOf(request.parent), nullptr, ui.instance, param);
    break;
  case Kind::Dialog:
    if (request.dialogTemplate.empty()) break;
    made = CreateDialogIndirectParamA(
        ui.instance, reinterpret_cast<LPCDLGTEMPLATEA>(request.dialogTemplate.data()),
        ui.OwnerOf(request.parent), Impl::DialogProc, static_cast<LPARAM>(id));
    break;
  case Kind::Control:
    // The dialog manager made the controls in the template's order.
    made = parent ? GetWindow(parent, GW_CHILD) : nullptr;
    for (int i = 0; made && i < request.controlIndex; ++i)
      made = GetWindow(made, GW_HWNDNEXT);
    break;
  }
  if (!made) {
    ui.peers.erase(id);
    return false;
  }
  Peer& kept = ui.peers[id]; // the procedures may have made it during creation already
  kept.kind = request.kind;
  kept.hwnd = made;
  kept.ready = true;
  ui.ids[made] = id;
  return true;
}

void NativeUi::Destroy(WindowId id) {
  Impl& ui = *impl_;
  Peer* peer = ui.Find(id);
  if (!peer) return;
  const HWND hwnd = peer->hwnd;
  const Kind kind = peer->kind;
  if (kind == Kind::Control) {
    ui.Forget(hwnd);
    return;
  }
  const HWND owner = kind == Kind::Dialog ? GetWindow(hwnd, GW_OWNER) : nullptr;
  if (kind == Kind::Child) {
    SendMessageA(GetParent(hwnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(hwnd), 0);
  } else {
    ::DestroyWindow(hwnd);
  }
  // The keyboard goes back to the dialog's owner, with or without a window manager to give it.
  if (owner && IsWindowEnabled(owner) && !GetActiveWindow()) SetActiveWindow(owner);
  // The window and whatever the system destroyed with it, and what the host made for them.
  for (auto it = ui.ids.begin(); it != ui.ids.end();) {
    if (it->first == hwnd || !IsWindow(it->first)) {
      if (Peer* gone = ui.Find(it->second)) FreeResources(*gone);
      ui.peers.erase(it->second);
      it = ui.ids.erase(it);
    } else {
      ++it;
    }
  }
  ui.peers.erase(id);
  if (std::ranges::find(ui.runningLoops, id) != ui.runningLoops.end())
    ui.endedLoops.insert(id); // a loop running for it ends with it
}

void NativeUi::Show(WindowId id, int showCommand) {
  Impl& ui = *impl_;
  const Peer* peer = ui.Find(id);
  if (!peer) return;
  if (peer->kind == Kind::Popup && showCommand != SW_HIDE) {
    ShowWindow(peer->hwnd, SW_SHOWNOACTIVATE); // over its owner, without the keyboard
    return;
  }
  if (peer->kind == Kind::Child) {
    ShowWindow(peer->hwnd, showCommand);
    if (showCommand == SW_SHOWMAXIMIZED) {
      SendMessageA(GetParent(peer->hwnd), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(peer->hwnd), 0);
    }
    return;
  }
  ShowWindow(peer->hwnd, showCommand);
}

void NativeUi::Move(WindowId id, const Box& rect) {
  const Peer* peer = impl_->Find(id);
  if (!peer || peer->kind == Kind::Child) return; // the MDI area places its children
  if (IsZoomed(peer->hwnd)) {
    // A maximised window keeps its size; the place is where it goes back to.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(peer->hwnd, &placement);
    placement.rcNormalPosition = {rect.left, rect.top, rect.right, rect.bottom};
    SetWindowPlacement(peer->hwnd, &placement);
    return;
  }
  MoveWindow(peer->hwnd, rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
}

Box NativeUi::WindowBox(WindowId id) const {
  RECT r{};
  if (const HWND hwnd = impl_->Handle(id)) GetWindowRect(hwnd, &r);
  return {r.left, r.top, r.right, r.bottom};
}

Extent NativeUi::ClientExtent(WindowId id) const {
  RECT r{};
  if (const HWND hwnd = impl_->Handle(id)) GetClientRect(hwnd, &r);
  return {r.right, r.bottom};
}

Extent NativeUi::ScrollBarExtent(WindowId id) const {
  // The system's DPI of the window, which it draws the bars at, whatever it has told us since.
  const HWND hwnd = impl_->Handle(id);
  const UINT told = hwnd ? GetDpiForWindow(hwnd) : 0;
  const UINT dpi = told > 0 ? told : static_cast<UINT>(SystemDpi());
  return {GetSystemMetricsForDpi(SM_CXVSCROLL, dpi), GetSystemMetricsForDpi(SM_CYHSCROLL, dpi)};
}

int NativeUi::Dpi(WindowId id) const {
  const HWND hwnd = impl_->Handle(id);
  return hwnd ? impl_->DpiOf(hwnd) : SystemDpi();
}

void NativeUi::SetText(WindowId id, std::string_view text) {
  const Peer* peer = impl_->Find(id);
  if (!peer) return;
  std::string shown(text);
  if (peer->kind == Kind::Frame && peer->mdiClient) {
    // With a child maximised the MDI area adds " - [child]" to the frame's caption itself, for
    // the child it shows active: the framework's bracketed name goes, as that child may change
    // right after.
    BOOL maximised = FALSE;
    SendMessageA(peer->mdiClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximised));
    const auto bracket = shown.rfind(" - [");
    if (maximised && bracket != std::string::npos && shown.ends_with(']')) shown.resize(bracket);
  }
  SetWindowTextA(peer->hwnd, shown.c_str());
}

void NativeUi::Enable(WindowId id, bool enable) {
  const HWND hwnd = impl_->Handle(id);
  if (!hwnd) return;
  EnableWindow(hwnd, enable);
  // A frame enabled again once its dialog has gone takes the keyboard back.
  if (enable && !GetActiveWindow() && !(GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) &&
      IsWindowVisible(hwnd))
    SetActiveWindow(hwnd);
}

void NativeUi::Focus(WindowId id) {
  if (const HWND hwnd = impl_->Handle(id)) SetFocus(hwnd);
}

void NativeUi::SetCheck(WindowId control, bool checked) {
  if (const HWND hwnd = impl_->Handle(control))
    SendMessageA(hwnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void NativeUi::SetProgress(WindowId control, int lower, int upper, int pos) {
  const HWND hwnd = impl_->Handle(control);
  if (!hwnd) return;
  SendMessageA(hwnd, PBM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
  SendMessageA(hwnd, PBM_SETPOS, static_cast<WPARAM>(pos), 0);
}

} // namespace platform::win32::native
