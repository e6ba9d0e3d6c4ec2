// The host on the Win32 API: the framework's requests in the native seam's terms.
#include "platform/win32/Win32Host.h"

#include "platform/base/UserFolders.h"
#include "platform/base/Utf8Path.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/WinMain.h"
#include "platform/win32/DialogTemplateBytes.h"
#include "platform/win32/DpiScale.h"
#include "platform/win32/Win32Program.h"

namespace platform::win32 {
namespace {

// Carries out the framework's window requests on the native layer. A handle's id finds its
// Win32Peer in peers_, which owns the native window, and ui_ creates windows, runs the loops and
// shows the system's dialogs. Boxes and points become physical pixels on the way in and logical
// ones on the way back. Messages come the other way, through Deliver into the framework's pump.
// RunWin32Program ties the host's life to one run of the program.
native::Kind ToKind(WindowKind kind) {
  switch (kind) {
  case WindowKind::MDIFrame:
    return native::Kind::Frame;
  case WindowKind::MDIChild:
    return native::Kind::Child;
  case WindowKind::View:
    return native::Kind::View;
  case WindowKind::Popup:
    return native::Kind::Popup;
  case WindowKind::Dialog:
    return native::Kind::Dialog;
  case WindowKind::Control:
    break;
  }
  return native::Kind::Control;
}

// %APPDATA%\Quorvel\Quorvel.ini, or Quorvel.ini in the working folder without %APPDATA%.
std::string ProfilePath() {
  const std::filesystem::path appData = platform::AppDataFolder();
  if (appData.empty()) return "Quorvel.ini";
  return platform::Utf8OfPath(appData / "Quorvel" / "Quorvel.ini");
}

} // namespace

Win32Host::Win32Host() : profile_(ProfilePath()), ui_(*this) {}

// Done in the body, while ui_ and the other members still exist. The highest id goes first on each
// round, and the end is looked up afresh since erasing changes it.
Win32Host::~Win32Host() {
  // Whatever the framework left open goes now, newest first.
  while (!peers_.empty())
    peers_.erase(std::prev(peers_.end()));
}

Win32Peer* Win32Host::PeerOf(HWND hwnd) const {
  const auto it = peers_.find(hwnd.id);
  return it == peers_.end() ? nullptr : it->second.get();
}

native::Window* Win32Host::NativeOf(HWND hwnd) const {
  Win32Peer* peer = PeerOf(hwnd);
  return peer ? &peer->Native() : nullptr;
}

// Without a peer, as for a window with no parent, the screen's DPI stands in.
DpiScale Win32Host::ScaleOf(const Win32Peer* peer) const {
  return peer ? peer->ScaleNow() : DpiScale(ui_.ScreenDpi());
}

// The scale comes from the message's own DPI, so no peer is needed to translate it. At 144 DPI a
// mouse message at x 151 reaches the framework as 100.
bool Win32Host::Deliver(const native::Message& m) {
  const LPARAM lParam = DpiScale(m.dpi).LogicalParam(m.message, m.lParam);
  return AfxPumpMessage(MSG{HWND{m.window}, m.message, m.wParam, lParam});
}

void Win32Host::Idle() {
  AfxOnIdle();
}

// Sets peer only at the very end; a return before that leaves it as the caller passed it, and
// peers_ without an entry.
void Win32Host::CreateWindow(HWND hwnd, const WindowSpec& request, WindowPeer*& peer) {
  Win32Peer* parent = PeerOf(request.parent);
  native::WindowRequest made;
  made.kind = ToKind(request.kind);
  // The window doesn't exist yet, so its box is scaled by its parent's DPI: 100 logical pixels
  // become 150 under a parent at 144.
  made.rect = Physical(request.rect, ScaleOf(parent));
  made.style = request.style;
  made.title = request.title;
  if (request.kind == WindowKind::Dialog) {
    // A dialog without a template still needs one for the system: this has a caption and a style
    // but no size, font or controls.
    const DialogTemplate none{0, request.title, request.style, 0, 0, 0, 0, {}, 8, {}};
    made.dialogTemplate = DialogTemplateBytes(request.dialog ? *request.dialog : none);
  }
  if (request.kind == WindowKind::Control && request.control) {
    // A dialog's control is named by its place in the parent's template. request.control must
    // point into that very array, as the index is the distance from its first element; a pointer
    // to a copy would give a meaningless number.
    const DialogTemplate* dialog = parent ? parent->MadeFrom() : nullptr;
    if (!dialog) return;
    made.controlIndex = static_cast<int>(request.control - dialog->controls.data());
  }
  // The framework hears from the native window once it is made, through its peer.
  std::unique_ptr<native::Window> window =
      ui_.Create(hwnd.id, made, parent ? &parent->Native() : nullptr);
  if (!window) return;
  if (request.kind == WindowKind::Dialog && !request.dialog && !request.rect.IsRectEmpty())
    window->Move(made.rect);
  auto& kept = peers_[hwnd.id];
  // The frame reference stays good after the move: only ownership passes to the peer, and the
  // window object stays where it is. The lambda looks a child up at each call, so it also finds
  // children made later.
  if (native::Frame* frame = window->AsFrame()) {
    kept = std::make_unique<Win32FramePeer>(std::move(window), *frame,
                                            [this](HWND child) { return PeerOf(child); });
  } else {
    kept = std::make_unique<Win32Peer>(
        std::move(window), request.kind == WindowKind::Dialog ? request.dialog : nullptr);
  }
  peer = kept.get();
}

void Win32Host::DestroyWindow(HWND hwnd) {
  peers_.erase(hwnd.id); // its native window with it
}

void Win32Host::SetTimer(HWND hwnd, UINT_PTR id, UINT ms) {
  // A handle with no peer is passed over, here and in KillTimer.
  if (native::Window* window = NativeOf(hwnd)) ui_.SetTimer(*window, id, ms);
}

void Win32Host::KillTimer(HWND hwnd, UINT_PTR id) {
  if (native::Window* window = NativeOf(hwnd)) ui_.KillTimer(*window, id);
}

void Win32Host::RunModalLoop(HWND dialog) {
  ui_.RunModalLoop(dialog.id);
}

void Win32Host::EndModalLoop(HWND dialog) {
  ui_.EndModalLoop(dialog.id);
}

void Win32Host::Run() {
  ui_.Run();
}

void Win32Host::Quit() {
  ui_.Quit();
}

int Win32Host::MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type) {
  return ui_.ShowMessageBox(NativeOf(owner), text, caption, type);
}

std::optional<std::string> Win32Host::ChooseFile(HWND owner, const FileDialogSpec& request) {
  return ui_.ChooseFile(NativeOf(owner),
                        {request.save, request.title, request.filter, request.initialName});
}

void Win32Host::PrintSetup(HWND owner) {
  ui_.PrintSetup(NativeOf(owner));
}

native::PrintRequest Win32Host::PagesOf(PrintJob& job) {
  // The callback holds job by reference, so the request must not outlive it. Each call replaces
  // page_ with a new surface of the size asked for, then renders into it if the job has a
  // renderer.
  return {job.title, job.pageCount, [this, &job](int width, int height, int pageNumber) {
            page_ = Surface(width, height, 0x00FFFFFF);
            if (job.renderPage) job.renderPage(page_, pageNumber);
            return ToPicture(page_);
          }};
}

PrintOutcome Win32Host::Print(HWND owner, PrintJob& job, bool showDialog) {
  switch (ui_.Print(NativeOf(owner), PagesOf(job), showDialog)) {
  case native::PrintResult::Printed:
    return PrintOutcome::Printed;
  case native::PrintResult::Cancelled:
    return PrintOutcome::Cancelled;
  case native::PrintResult::NoPrinter:
    return PrintOutcome::NoPrinter;
  case native::PrintResult::Failed:
    // Failed leaves the switch and shares the final return with a value not listed here.
    break;
  }
  return PrintOutcome::Failed;
}

void Win32Host::PrintPreview(HWND owner, PrintJob& job) {
  ui_.PrintPreview(NativeOf(owner), PagesOf(job));
}

// The screen's own places at the system's DPI, where no window says another.
CRect Win32Host::GetWorkArea() const {
  return Logical(ui_.WorkArea(), ScaleOf(nullptr));
}

CPoint Win32Host::GetCursorPos() const {
  const DpiScale scale = ScaleOf(nullptr);
  const native::Extent p = ui_.CursorPos();
  // Rounds down to the pixel the cursor lies in: at 144 DPI, 151 gives 100, where rounding to the
  // nearest would give 101. The Extent holds a position here, cx across and cy down.
  return CPoint(scale.LogicalPoint(p.cx), scale.LogicalPoint(p.cy));
}

bool Win32Host::IsKeyToggled(UINT virtualKey) const {
  return ui_.IsKeyToggled(virtualKey);
}

UINT Win32Host::TrackPopupMenu(HWND owner, const Menu::Popup& menu, CPoint screen) {
  Win32Peer* peer = PeerOf(owner);
  if (!peer) return 0;
  const native::MenuPopup made = ToMenuPopup(menu);
  // The pair -1, -1 is a marker and no place, so it goes through unscaled; at 144 DPI scaling
  // would turn it into -2, -2. One coordinate of -1 alone is an ordinary position.
  if (screen.x == -1 && screen.y == -1) return ui_.TrackPopup(peer->Native(), made, -1, -1);
  const DpiScale scale = peer->ScaleNow();
  return ui_.TrackPopup(peer->Native(), made, scale.Physical(screen.x), scale.Physical(screen.y));
}

bool Win32Host::SetClipboardText(std::string_view text) {
  return ui_.SetClipboardText(text);
}

int RunWin32Program(int argc, char** argv) {
  Win32Host host;
  // The host must be set before AfxWinMain, whose code reaches the system through it. It is unset
  // before the local host is destroyed on return, so no pointer to it is left behind.
  AfxSetHost(&host);
  const int result = AfxWinMain(argc, argv);
  AfxSetHost(nullptr);
  return result;
}

} // namespace platform::win32
