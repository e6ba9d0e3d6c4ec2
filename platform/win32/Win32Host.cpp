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

DpiScale Win32Host::ScaleOf(HWND hwnd) const {
  return ScaleOfWindow(ui_, hwnd.id);
}

bool Win32Host::Deliver(const native::Message& m) {
  const LPARAM lParam = DpiScale(ui_.Dpi(m.window)).LogicalParam(m.message, m.lParam);
  return AfxPumpMessage(MSG{HWND{m.window}, m.message, m.wParam, lParam});
}

void Win32Host::Idle() {
  AfxOnIdle();
}

void Win32Host::CreateWindow(HWND hwnd, const WindowSpec& request, WindowPeer*& peer) {
  native::WindowRequest made;
  made.kind = ToKind(request.kind);
  made.parent = request.parent.id;
  made.rect = Physical(request.rect, ScaleOf(request.parent));
  made.style = request.style;
  made.title = request.title;
  if (request.kind == WindowKind::Dialog) {
    const DialogTemplate none{0, request.title, request.style, 0, 0, 0, 0, {}, 8, {}};
    made.dialogTemplate = DialogTemplateBytes(request.dialog ? *request.dialog : none);
  }
  if (request.kind == WindowKind::Control && request.control) {
    const auto dialog = templates_.find(request.parent.id);
    if (dialog == templates_.end()) return;
    made.controlIndex = static_cast<int>(request.control - dialog->second->controls.data());
  }
  // The peer first: the native window reports its size while it is being made.
  auto& kept = peers_[hwnd.id];
  kept = std::make_unique<Win32Peer>(ui_, hwnd);
  peer = kept.get();
  if (!ui_.Create(hwnd.id, made)) {
    peer = nullptr;
    peers_.erase(hwnd.id);
    return;
  }
  if (request.kind == WindowKind::Dialog && request.dialog) templates_[hwnd.id] = request.dialog;
  if (request.kind == WindowKind::Dialog && !request.dialog && !request.rect.IsRectEmpty())
    ui_.Move(hwnd.id, made.rect);
}

void Win32Host::DestroyWindow(HWND hwnd) {
  templates_.erase(hwnd.id);
  ui_.Destroy(hwnd.id);
  peers_.erase(hwnd.id);
}

void Win32Host::SetTimer(HWND hwnd, UINT_PTR id, UINT ms) {
  ui_.SetTimer(hwnd.id, id, ms);
}

void Win32Host::KillTimer(HWND hwnd, UINT_PTR id) {
  ui_.KillTimer(hwnd.id, id);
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
  return ui_.ShowMessageBox(owner.id, text, caption, type);
}

std::optional<std::string> Win32Host::ChooseFile(HWND owner, const FileDialogSpec& request) {
  return ui_.ChooseFile(owner.id,
                        {request.save, request.title, request.filter, request.initialName});
}

void Win32Host::PrintSetup(HWND owner) {
  ui_.PrintSetup(owner.id);
}

native::PrintRequest Win32Host::PagesOf(PrintJob& job) {
  return {job.title, job.pageCount, [this, &job](int width, int height, int pageNumber) {
            page_ = Surface(width, height, 0x00FFFFFF);
            if (job.renderPage) job.renderPage(page_, pageNumber);
            return ToPicture(page_);
          }};
}

PrintOutcome Win32Host::Print(HWND owner, PrintJob& job, bool showDialog) {
  switch (ui_.Print(owner.id, PagesOf(job), showDialog)) {
  case native::PrintResult::Printed:
    return PrintOutcome::Printed;
  case native::PrintResult::Cancelled:
    return PrintOutcome::Cancelled;
  case native::PrintResult::NoPrinter:
    return PrintOutcome::NoPrinter;
  case native::PrintResult::Failed:
    break;
  }
  return PrintOutcome::Failed;
}

void Win32Host::PrintPreview(HWND owner, PrintJob& job) {
  ui_.PrintPreview(owner.id, PagesOf(job));
}

// The screen's own places at the system's DPI, where no window says another.
CRect Win32Host::GetWorkArea() const {
  return Logical(ui_.WorkArea(), ScaleOf(HWND{}));
}

CPoint Win32Host::GetCursorPos() const {
  const DpiScale scale = ScaleOf(HWND{});
  const native::Extent p = ui_.CursorPos();
  return CPoint(scale.LogicalPoint(p.cx), scale.LogicalPoint(p.cy));
}

bool Win32Host::IsKeyToggled(UINT virtualKey) const {
  return ui_.IsKeyToggled(virtualKey);
}

UINT Win32Host::TrackPopupMenu(HWND owner, const Menu::Popup& menu, CPoint screen) {
  native::MenuPopup made{menu.text, {}};
  for (const Menu::Item& item : menu.items)
    made.items.push_back({item.text, item.id, item.separator, item.grayed});
  if (screen.x == -1 && screen.y == -1) return ui_.TrackPopup(owner.id, made, -1, -1);
  const DpiScale scale = ScaleOf(owner);
  return ui_.TrackPopup(owner.id, made, scale.Physical(screen.x), scale.Physical(screen.y));
}

bool Win32Host::SetClipboardText(std::string_view text) {
  return ui_.SetClipboardText(text);
}

int RunWin32Program(int argc, char** argv) {
  Win32Host host;
  AfxSetHost(&host);
  const int result = AfxWinMain(argc, argv);
  AfxSetHost(nullptr);
  return result;
}

} // namespace platform::win32
