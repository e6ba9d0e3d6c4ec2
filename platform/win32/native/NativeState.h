// The Win32 side of the host: its windows, a class per kind, shared by the native files.
#pragma once

#include "platform/win32/native/NativeUi.h"

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <commctrl.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform::win32::native {

// A pane docked on a side of a frame: a plain window holding standard controls, which the
// accessibility services name from the label before each.
struct DockedBar {
  std::uint32_t id = 0;
  HWND window = nullptr;
  HWND close = nullptr;
  int side = 2;
  bool shown = false;
  std::vector<BarControlRequest> controls;
  std::map<int, HWND> controlWindows; // by the framework's control id
  std::map<int, HWND> labels;
  std::map<int, HWND> details; // a list's: its chosen entry in full
};

class NativeWindow;
class FrameWindow;

inline constexpr char kFrameClass[] = "QuorvelFrame";
inline constexpr char kChildClass[] = "QuorvelChild";
inline constexpr char kCanvasClass[] = "QuorvelCanvas";

// The low word of a style is the class's own (FWS_ADDTOTITLE lives there); windows take the rest.
inline DWORD WindowStyle(std::uint32_t style) {
  return style & 0xFFFF0000u;
}

// The creation parameter that hands a window its object.
inline LPVOID CreationParam(NativeWindow* window) {
  return window;
}

class NativeUi::Impl {
public:
  explicit Impl(Events& events);
  ~Impl();

  Events& events;
  HINSTANCE instance = nullptr;
  std::map<HWND, NativeWindow*> windows; // every native window the framework has, by handle
  std::set<WindowId> endedLoops;
  std::vector<WindowId> runningLoops;
  bool quit = false;
  bool painting = false;
  HGLOBAL printDevMode = nullptr, printDevNames = nullptr;
  std::map<HWND, HWND> tips; // a tooltip control for each top-level window that has tips

  NativeWindow* WindowOf(HWND hwnd) const;
  // The framework window a native one belongs to: itself or its nearest framework ancestor.
  NativeWindow* TargetOf(HWND hwnd) const;
  // The frame a window is in (itself, for a frame), or nullptr.
  FrameWindow* FrameOf(HWND hwnd) const;
  // The DPI of the screen the window's top-level window shows on, as last told.
  int DpiOf(HWND hwnd) const;
  // The font of the bars and panes of the window's top-level window, at its DPI.
  HFONT UiFont(HWND hwnd);
  // The windows the system destroyed with `gone` (and it) are forgotten.
  void ForgetDestroyed(HWND gone);
  // Owned popups (the splash) over their owner, where a window manager stacked the owner higher.
  void RaiseOwnedPopups(HWND owner);
  // An edit line of a pane: its keys go to it before the frame's accelerators (Ctrl+V pastes).
  bool IsBarEditLine(HWND hwnd) const;

  // Window procedures.
  static LRESULT CALLBACK FrameProc(HWND, UINT, WPARAM, LPARAM);
  static LRESULT CALLBACK ChildProc(HWND, UINT, WPARAM, LPARAM);
  static LRESULT CALLBACK CanvasProc(HWND, UINT, WPARAM, LPARAM);
  static INT_PTR CALLBACK DialogProc(HWND, UINT, WPARAM, LPARAM);
  static LRESULT CALLBACK BarProc(HWND, UINT, WPARAM, LPARAM);

  // The message loop: one queued message through pre-translation, then to its window.
  bool PumpOne(); // false once WM_QUIT has come
  // Messages until `done` holds, the framework's idle work whenever the queue runs dry; false
  // when WM_QUIT came first.
  template <typename Done> bool Loop(Done done);
  void Translate(MSG& msg);
};

std::wstring FromUtf8(std::string_view text);
std::string ToUtf8(std::wstring_view text);

// A top-down DIB's header for a picture of this size.
BITMAPINFO TopDownInfo(int width, int height, int bitsPerPixel);
// Shows a picture at (x, y): unscaled, or stretched when width x height is another size.
void ShowPicture(HDC dc, int x, int y, int width, int height, const Picture& picture);
// The system's DPI: the screen's where no window tells another.
int SystemDpi();
// `size` pixels at 96 DPI at `dpi`.
int AtDpi(int size, int dpi);

// A 24-bit bitmap of a picture, for the controls (which read a 32-bit one's spare byte as alpha).
HBITMAP MakeBitmap(const Picture& picture);

template <typename Done> bool NativeUi::Impl::Loop(Done done) {
  bool idleDue = true;
  while (!done()) {
    MSG peek;
    if (!PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
      if (idleDue) {
        events.Idle();
        idleDue = false;
      } else {
        WaitMessage();
      }
      continue;
    }
    if (!PumpOne()) return false;
    idleDue = true;
  }
  return true;
}

// The Impl whose windows are on the screen (one per process).
NativeUi::Impl& TheImpl();

} // namespace platform::win32::native
