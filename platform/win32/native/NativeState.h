// The Win32 side of the host: its windows by the framework's numbers, shared by the native files.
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

// A window the framework made, with what the host keeps for it.
struct Peer {
  Kind kind = Kind::Popup;
  HWND hwnd = nullptr;
  std::vector<std::uint32_t> pixels; // the picture presented last
  int width = 0, height = 0;
  bool ready = false;        // made: the framework hears from it from now on
  bool stale = true;         // a paint was asked for since
  HBRUSH ground = nullptr;   // a dialog's: the colour its surface was erased to
  HBITMAP picture = nullptr; // a picture control's
  // A frame's parts.
  HWND mdiClient = nullptr, toolBar = nullptr, statusBar = nullptr;
  HMENU menu = nullptr;
  std::vector<HMENU> popups;
  HWND systemMenuChild = nullptr;    // the maximised child whose system menu has the selection
  std::vector<std::string> tooltips; // by button index
  std::vector<std::uint32_t> toolIds;
  HIMAGELIST images = nullptr;
  std::vector<int> statusWidths; // the indicators', after the first pane
  HICON bigIcon = nullptr, smallIcon = nullptr;
};

class NativeUi::Impl {
public:
  explicit Impl(Events& events);
  ~Impl();

  Events& events;
  HINSTANCE instance = nullptr;
  std::map<WindowId, Peer> peers;
  std::map<HWND, WindowId> ids;
  std::set<WindowId> endedLoops;
  std::vector<WindowId> runningLoops;
  bool quit = false;
  bool painting = false;
  int quietActivations = 0;
  HGLOBAL printDevMode = nullptr, printDevNames = nullptr;
  std::map<HWND, HWND> tips; // a tooltip control for each top-level window that has tips

  Peer* Find(WindowId id);
  const Peer* Find(WindowId id) const;
  HWND Handle(WindowId id) const;
  WindowId IdOf(HWND hwnd) const;
  // The framework window a native one belongs to: itself or its nearest framework ancestor.
  WindowId TargetOf(HWND hwnd) const;
  Peer* FrameOf(WindowId id);
  HWND OwnerOf(WindowId id) const; // the top-level window to own a dialog or a box

  bool Deliver(WindowId id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  void Forget(HWND hwnd);
  void Adopt(HWND hwnd, WindowId id); // a window under creation, before its procedure runs on

  // Window procedures and their helpers.
  static LRESULT CALLBACK FrameProc(HWND, UINT, WPARAM, LPARAM);
  static LRESULT CALLBACK ChildProc(HWND, UINT, WPARAM, LPARAM);
  static LRESULT CALLBACK CanvasProc(HWND, UINT, WPARAM, LPARAM);
  static INT_PTR CALLBACK DialogProc(HWND, UINT, WPARAM, LPARAM);
  bool PaintFromSurface(HWND hwnd, WindowId id);
  void LayoutFrame(Peer& frame);
  bool FrameNotify(WindowId frame, const NMHDR& header, LRESULT& result);
  void MenuPopupOpened(WindowId frame, HMENU popup);
  void MenuSelected(Peer& frame, unsigned flags, HMENU menu);
  void MenuLoopEnded(Peer& frame);
  // Owned popups (the splash) over their owner, where a window manager stacked the owner higher.
  void RaiseOwnedPopups(HWND owner);

  // The message loop: one queued message through pre-translation, then to its window.
  bool PumpOne(); // false once WM_QUIT has come
  // Messages until `done` holds, the framework's idle work whenever the queue runs dry; false
  // when WM_QUIT came first.
  template <typename Done> bool Loop(Done done);
  void Translate(MSG& msg);
};

// While it lives, the MDI area's activations are the host's own doing: the framework asked for
// them and is not told of them again.
class QuietActivations {
public:
  explicit QuietActivations(NativeUi::Impl& ui) : ui_(ui) { ++ui_.quietActivations; }
  ~QuietActivations() { --ui_.quietActivations; }
  QuietActivations(const QuietActivations&) = delete;
  QuietActivations& operator=(const QuietActivations&) = delete;

private:
  NativeUi::Impl& ui_;
};

// A top-down DIB's header for a picture of this size.
BITMAPINFO TopDownInfo(int width, int height, int bitsPerPixel);
// Shows a picture at (x, y): unscaled, or stretched when width x height is another size.
void ShowPicture(HDC dc, int x, int y, int width, int height, const Picture& picture);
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
