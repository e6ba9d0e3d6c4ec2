// The Win32 host's loops: a real GetMessage loop feeding pre-translation, modal loops, timers.
#include "platform/win32/native/NativeWindow.h"

#include <algorithm>

namespace platform::win32::native {
namespace {

// The framework's modifier flags of a key message (its lParam), from the keyboard's state now.
constexpr LPARAM kShift = 0x1, kControl = 0x2, kAlt = 0x4;

bool IsKey(UINT message) {
  return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

// Tab, plain or with Shift: the framework's key, an edit line's too.
bool IsTabDown(const MSG& msg) {
  return msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && !(GetKeyState(VK_CONTROL) & 0x8000);
}

bool IsMouse(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

LPARAM KeyModifiers() {
  const auto down = [](int vk) { return (GetKeyState(vk) & 0x8000) != 0; };
  return (down(VK_SHIFT) ? kShift : 0) | (down(VK_CONTROL) ? kControl : 0) |
         (down(VK_MENU) ? kAlt : 0);
}

} // namespace

bool NativeUi::Impl::PumpOne() {
  MSG msg;
  if (GetMessageA(&msg, nullptr, 0, 0) <= 0) {
    quit = true;
    return false;
  }
  // Every key and mouse message passes the framework's pre-translation (and its message maps);
  // what comes through the window procedures (paints, timers, commands) passes it there. A
  // pane's edit line keeps its keys from the frame's accelerators, all but Tab.
  if ((IsKey(msg.message) && (!IsBarEditLine(msg.hwnd) || IsTabDown(msg))) ||
      IsMouse(msg.message)) {
    if (const NativeWindow* target = TargetOf(msg.hwnd)) {
      Message message{target->Id(), msg.message, msg.wParam, msg.lParam, target->Dpi()};
      if (IsKey(msg.message)) message.lParam = KeyModifiers();
      if (events.Deliver(message)) return true;
    }
  }
  Translate(msg);
  return true;
}

void NativeUi::Impl::Translate(MSG& msg) {
  if (!IsWindow(msg.hwnd) && msg.hwnd) return; // gone while pre-translation ran
  const HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
  // The top-level window's own keys: the MDI area's, its panes', a dialog's.
  if (NativeWindow* top = root ? WindowOf(root) : nullptr; top && top->TranslateKey(msg)) return;
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

void NativeUi::RunModalLoop(WindowId dialog) {
  Impl& ui = *impl_;
  if (ui.endedLoops.erase(dialog)) return; // ended before its loop began, or gone
  ui.runningLoops.push_back(dialog);
  if (!ui.Loop([&] { return ui.endedLoops.contains(dialog); }))
    PostQuitMessage(0); // the application's loop ends too
  ui.endedLoops.erase(dialog);
  std::erase(ui.runningLoops, dialog);
}

void NativeUi::EndModalLoop(WindowId dialog) {
  impl_->endedLoops.insert(dialog);
  PostMessageA(nullptr, WM_NULL, 0, 0); // wakes the loop
}

void NativeUi::Run() {
  Impl& ui = *impl_;
  ui.Loop([&] { return ui.quit; });
}

void NativeUi::Quit() {
  impl_->quit = true;
  PostQuitMessage(0);
}

void NativeUi::SetTimer(Window& window, std::uintptr_t timer, unsigned ms) {
  if (const HWND hwnd = window.Native().Handle()) ::SetTimer(hwnd, timer, ms, nullptr);
}

void NativeUi::KillTimer(Window& window, std::uintptr_t timer) {
  if (const HWND hwnd = window.Native().Handle()) ::KillTimer(hwnd, timer);
}

bool NativeUi::IsKeyToggled(unsigned virtualKey) const {
  return (GetKeyState(static_cast<int>(virtualKey)) & 1) != 0;
}

Box NativeUi::WorkArea() const {
  RECT r{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
  return {r.left, r.top, r.right, r.bottom};
}

Extent NativeUi::CursorPos() const {
  POINT p{};
  GetCursorPos(&p);
  return {p.x, p.y};
}

} // namespace platform::win32::native
