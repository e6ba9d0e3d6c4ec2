// The wx application: the host, the input filter and idle time.
#include "platform/wx/WxApplication.h"

#include "platform/ui/Dispatch.h"
#include "platform/ui/WinApp.h"
#include "platform/wx/InputMessages.h"
#include "platform/wx/KeyboardLights.h"
#include "platform/wx/PressWatch.h"
#include "platform/wx/WxHost.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gdk/gdk.h>

#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/window.h>

namespace platform::wx {
namespace {

template <typename Event> Modifiers ModifiersOf(const Event& e) {
  return {e.ShiftDown(), e.ControlDown(), e.AltDown()};
}

std::optional<MouseButton> PressedButton(wxEventType type) {
  if (type == wxEVT_LEFT_DOWN) return MouseButton::Left;
  if (type == wxEVT_RIGHT_DOWN) return MouseButton::Right;
  if (type == wxEVT_MIDDLE_DOWN) return MouseButton::Middle;
  return std::nullopt;
}

} // namespace

WxApplication::WxApplication(std::function<int()> program) : program_(std::move(program)) {
  Bind(wxEVT_IDLE, [](wxIdleEvent& e) {
    AfxOnIdle();
    e.Skip();
  });
}

bool WxApplication::OnInit() {
  // A failed check inside wx is for the developer's terminal; a dialog would stop the program.
  wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                        const wxString& msg) {
    std::fprintf(stderr, "wx: %s:%d %s: %s %s\n", file.utf8_str().data(), line,
                 func.utf8_str().data(), cond.utf8_str().data(), msg.utf8_str().data());
  });
  // Not wxApp::OnInit: the command line is the program's to parse.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  // The framework updates its menus and buttons itself: wx need not send its own update events
  // to every window at every idle time.
  wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
  // Nor its idle events: walking fifty spread windows for them took a tenth of a repaint. The
  // windows of wx's that need them ask for them (the tool bar, a floating bar, print preview).
  wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
  // The program ends when the framework says so, not when wx sees no frame left.
  SetExitOnFrameDelete(false);
  // A kill, Ctrl+C or a logout ends the run as File Exit does; wx calls this from its loop.
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SetSignalHandler(signal, [](int caught) {
      const wxEventLoopBase* active = wxEventLoopBase::GetActive();
      const bool insideModalLoop = !active || active != wxTheApp->GetMainLoop();
      if (CWinApp* app = AfxGetApp()) app->EndOnSignal(caught, insideModalLoop);
    });
  }
  return true;
}

int WxApplication::OnRun() {
  WxHost host;
  host_ = &host;
  AfxSetHost(&host);
  PressWatch presses(host);
  presses_ = &presses;
  // Idle time comes once the events of the moment are done: after every key (a lock key's light
  // with it), click, focus change or timer. A light can also change with no event to us (another
  // program's key, a light set directly): the watch tells of it, and idle time comes only if one
  // has changed. They are not read here, before the first paint (that loads the keyboard's map
  // from the X server): until the watch first tells, any lights count as a change.
  const LockLightWatch lightWatch([this] {
    if (host_) host_->ForgetScrollLock();
    const unsigned lights = KeyboardLights();
    if (lights_ == lights) return;
    lights_ = lights;
    AfxOnIdle();
  });
  const int result = program_();
  presses_ = nullptr;
  AfxSetHost(nullptr);
  host_ = nullptr;
  return result;
}

unsigned WxApplication::KeyboardLights() const {
  unsigned lights = 0;
  for (const UINT key : {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL})
    lights = (lights << 1) | (host_ && host_->IsKeyToggled(key) ? 1u : 0u);
  return lights;
}

int WxApplication::FilterEvent(wxEvent& event) {
  if (!host_) return Event_Skip;
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_KEY_DOWN || type == wxEVT_KEY_UP || type == wxEVT_CHAR_HOOK)
    host_->ForgetScrollLock();
  // Presses reach the framework through the watch, wherever they fall; wx hears of one only if
  // pre-translation left it.
  if (PressedButton(type)) {
    const auto& mouse = static_cast<wxMouseEvent&>(event);
    return presses_ && presses_->Taken(static_cast<std::uint32_t>(mouse.GetTimestamp()))
               ? Event_Processed
               : Event_Skip;
  }
  if (type == wxEVT_CONTEXT_MENU || type == wxEVT_MOUSEWHEEL) return ShortcutOrZoom(event);
  const bool pointer = type == wxEVT_MOTION || type == wxEVT_LEFT_DCLICK;
  // A key reaches the focused window first as wxEVT_CHAR_HOOK: one message per press.
  if (!pointer && type != wxEVT_CHAR_HOOK) return Event_Skip;
  auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
  const auto target = host_->TargetOf(source);
  if (!target) return Event_Skip;
  const auto [hwnd, window] = *target;
  std::optional<MSG> msg;
  if (pointer) {
    const auto& mouse = static_cast<wxMouseEvent&>(event);
    const wxPoint at = window->ScreenToClient(source->ClientToScreen(mouse.GetPosition()));
    if (type == wxEVT_MOTION) {
      const HeldButtons held{mouse.LeftIsDown(), mouse.RightIsDown(), mouse.MiddleIsDown()};
      msg = MouseMoveMessage(hwnd, at.x, at.y, held, ModifiersOf(mouse));
    } else {
      msg = DoubleClickMessage(hwnd, at.x, at.y, ModifiersOf(mouse));
    }
  } else {
    const auto& key = static_cast<wxKeyEvent&>(event);
    msg = KeyDownMessage(hwnd, key.GetKeyCode(), ModifiersOf(key));
  }
  if (msg && AfxPumpMessage(*msg)) return Event_Processed;
  return Event_Skip;
}

int WxApplication::ShortcutOrZoom(wxEvent& event) {
  auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
  const auto target = host_->TargetOf(source);
  if (!target) return Event_Skip;
  const HWND hwnd = target->first;
  auto point = [](wxPoint p) {
    return static_cast<LPARAM>((p.x & 0xFFFF) | ((p.y & 0xFFFF) << 16));
  };
  if (event.GetEventType() == wxEVT_CONTEXT_MENU) {
    // The keyboard's requests (no position) come from the framework's own handling of the keys.
    const wxPoint at = static_cast<wxContextMenuEvent&>(event).GetPosition();
    if (at == wxDefaultPosition) return Event_Skip;
    AfxPumpMessage(MSG{hwnd, WM_CONTEXTMENU, hwnd.id, point(at)});
    return Event_Processed;
  }
  // GTK scrolls by the plain wheel itself; the wheel with Ctrl is the framework's, to zoom.
  const auto& wheel = static_cast<wxMouseEvent&>(event);
  if (!wheel.ControlDown() || wheel.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) return Event_Skip;
  const int delta = wheel.GetWheelRotation() * WHEEL_DELTA / std::max(wheel.GetWheelDelta(), 1);
  const wxPoint at = source->ClientToScreen(wheel.GetPosition());
  const WPARAM keys = MK_CONTROL | (wheel.ShiftDown() ? MK_SHIFT : 0);
  AfxPumpMessage(
      MSG{hwnd, WM_MOUSEWHEEL, keys | (static_cast<WPARAM>(delta & 0xFFFF) << 16), point(at)});
  return Event_Processed;
}

int RunWxProgram(int argc, char** argv, std::function<int()> program) {
  // wx would abort inside GTK; a look of ours first ends the run with a word why. GTK itself is
  // not started here: wx sets it up its own way, and takes this display as the default one
  // (closing it instead races with GDK forgetting its default).
  if (!gdk_display_open(nullptr)) {
    const char* display = std::getenv("DISPLAY");
    const std::string name =
        argc > 0 && argv[0] ? std::filesystem::path(argv[0]).stem().string() : "quorvel";
    if (display && *display)
      std::fprintf(stderr, "%s: cannot open display %s\n", name.c_str(), display);
    else
      std::fprintf(stderr, "%s: no display to show windows on (DISPLAY is not set)\n",
                   name.c_str());
    return 1;
  }
  wxApp::SetInstance(new WxApplication(std::move(program)));
  // wx gets the program's name only: the rest is the framework's, and wx would put up a box of
  // its own for an argument that is not UTF-8, then drop it.
  int wxArgc = argc > 0 ? 1 : 0;
  return wxEntry(wxArgc, argv);
}

} // namespace platform::wx
