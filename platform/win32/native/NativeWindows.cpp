// The Win32 host's windows: classes, creation and destruction, and what every kind does alike.
#include "platform/win32/native/NativeWindow.h"

#include <objbase.h>

#include <algorithm>

namespace platform::win32::native {
namespace {

NativeUi::Impl* theImpl = nullptr;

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
  if (printDevMode) GlobalFree(printDevMode);
  if (printDevNames) GlobalFree(printDevNames);
  theImpl = nullptr;
  CoUninitialize();
}

NativeWindow* NativeUi::Impl::WindowOf(HWND hwnd) const {
  const auto it = windows.find(hwnd);
  return it == windows.end() ? nullptr : it->second;
}

NativeWindow* NativeUi::Impl::TargetOf(HWND hwnd) const {
  for (; hwnd; hwnd = GetParent(hwnd)) {
    if (NativeWindow* window = WindowOf(hwnd)) return window;
    if (!(GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD)) break; // not across a top-level window
  }
  return nullptr;
}

FrameWindow* NativeUi::Impl::FrameOf(HWND hwnd) const {
  for (; hwnd; hwnd = GetParent(hwnd)) {
    NativeWindow* window = WindowOf(hwnd);
    if (FrameWindow* frame = window ? window->AsFrameWindow() : nullptr) return frame;
  }
  return nullptr;
}

void NativeUi::Impl::ForgetDestroyed(HWND gone) {
  std::vector<NativeWindow*> forgotten;
  for (const auto& [hwnd, window] : windows) {
    if (hwnd == gone || !IsWindow(hwnd)) forgotten.push_back(window);
  }
  for (NativeWindow* window : forgotten)
    window->Gone();
}

void NativeUi::Impl::RaiseOwnedPopups(HWND owner) {
  for (const auto& [hwnd, window] : windows)
    window->KeepAbove(owner);
}

HWND OwnerOf(const Window* owner) {
  const HWND hwnd = owner ? owner->Native().Handle() : nullptr;
  return hwnd ? GetAncestor(hwnd, GA_ROOT) : nullptr;
}

NativeWindow::~NativeWindow() {
  if (hwnd_) ui_.windows.erase(hwnd_);
  FreeIconsAndFont();
}

void NativeWindow::FreeIconsAndFont() {
  if (bigIcon_) DestroyIcon(bigIcon_);
  if (smallIcon_) DestroyIcon(smallIcon_);
  if (font) DeleteObject(font);
  bigIcon_ = smallIcon_ = nullptr;
  font = nullptr;
}

void NativeWindow::Adopt(HWND hwnd) {
  hwnd_ = hwnd;
  ui_.windows[hwnd] = this;
}

void NativeWindow::Close() {
  if (!hwnd_) return; // gone with its parent already
  const HWND hwnd = hwnd_;
  DestroyHandle();
  // The window and whatever the system destroyed with it, and what the host made for them.
  ui_.ForgetDestroyed(hwnd);
  if (std::ranges::find(ui_.runningLoops, id_) != ui_.runningLoops.end())
    ui_.endedLoops.insert(id_); // a loop running for it ends with it
}

void NativeWindow::DestroyHandle() {
  ::DestroyWindow(hwnd_);
}

void NativeWindow::Gone() {
  Released();
  FreeIconsAndFont();
  ui_.windows.erase(hwnd_);
  hwnd_ = nullptr;
  ready_ = false;
}

bool NativeWindow::Deliver(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!ready_) return false;
  return ui_.events.Deliver(Message{id_, message, wParam, lParam, Dpi()});
}

bool NativeWindow::Common(UINT message, WPARAM wParam) {
  switch (message) {
  case WM_TIMER:
    Deliver(WM_TIMER, wParam, 0);
    return true;
  case WM_CLOSE:
    Deliver(WM_CLOSE);
    return true;
  default:
    return false;
  }
}

LRESULT NativeWindow::Procedure(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd_, message, wParam, lParam);
}

NativeUi::NativeUi(Events& events) : impl_(std::make_unique<Impl>(events)) {}
NativeUi::~NativeUi() = default;

std::unique_ptr<Window> NativeUi::Create(WindowId id, const WindowRequest& request,
                                         Window* parent) {
  std::unique_ptr<NativeWindow> window = MakeWindow(*impl_, id, request.kind);
  const HWND made = window->Make(request, parent ? &parent->Native() : nullptr);
  if (!made) return nullptr;
  // Adopted by its procedure during creation already, for most kinds.
  window->Adopt(made);
  window->ready_ = true;
  return window;
}

int NativeUi::ScreenDpi() const {
  return SystemDpi();
}

void NativeWindow::Show(int showCommand) {
  if (hwnd_) ShowWindow(hwnd_, showCommand);
}

void NativeWindow::Move(const Box& rect) {
  if (!hwnd_) return;
  if (IsZoomed(hwnd_)) {
    // A maximised window keeps its size; the place is where it goes back to.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(hwnd_, &placement);
    placement.rcNormalPosition = {rect.left, rect.top, rect.right, rect.bottom};
    SetWindowPlacement(hwnd_, &placement);
    return;
  }
  MoveWindow(hwnd_, rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
}

Box NativeWindow::WindowBox() const {
  RECT r{};
  if (hwnd_) GetWindowRect(hwnd_, &r);
  return {r.left, r.top, r.right, r.bottom};
}

Extent NativeWindow::ClientExtent() const {
  RECT r{};
  if (hwnd_) GetClientRect(hwnd_, &r);
  return {r.right, r.bottom};
}

Extent NativeWindow::ScrollBarExtent() const {
  // The system's DPI of the window, which it draws the bars at, whatever it has told us since.
  const UINT told = hwnd_ ? GetDpiForWindow(hwnd_) : 0;
  const UINT dpi = told > 0 ? told : static_cast<UINT>(SystemDpi());
  return {GetSystemMetricsForDpi(SM_CXVSCROLL, dpi), GetSystemMetricsForDpi(SM_CYHSCROLL, dpi)};
}

int NativeWindow::Dpi() const {
  return hwnd_ ? ui_.DpiOf(hwnd_) : SystemDpi();
}

void NativeWindow::SetText(std::string_view text) {
  if (hwnd_) SetWindowTextA(hwnd_, std::string(text).c_str());
}

void NativeWindow::Enable(bool enable) {
  if (!hwnd_) return;
  EnableWindow(hwnd_, enable);
  // A frame enabled again once its dialog has gone takes the keyboard back.
  if (enable && !GetActiveWindow() && !(GetWindowLongA(hwnd_, GWL_STYLE) & WS_CHILD) &&
      IsWindowVisible(hwnd_))
    SetActiveWindow(hwnd_);
}

void NativeWindow::Focus() {
  if (hwnd_) SetFocus(hwnd_);
}

void NativeWindow::SetIcon(int iconId) {
  if (!hwnd_) return;
  const auto dpi = static_cast<UINT>(ui_.DpiOf(hwnd_));
  const auto load = [&](int metric) {
    return static_cast<HICON>(LoadImageA(ui_.instance, MAKEINTRESOURCEA(iconId), IMAGE_ICON,
                                         GetSystemMetricsForDpi(metric, dpi),
                                         GetSystemMetricsForDpi(metric + 1, dpi), LR_DEFAULTCOLOR));
  };
  const HICON big = load(SM_CXICON);
  const HICON small = load(SM_CXSMICON);
  if (!big && !small) return;
  SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  SendMessageA(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  if (bigIcon_) DestroyIcon(bigIcon_);
  if (smallIcon_) DestroyIcon(smallIcon_);
  bigIcon_ = big;
  smallIcon_ = small;
}

} // namespace platform::win32::native
