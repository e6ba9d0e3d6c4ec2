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

// A window the framework made, with what the host keeps for it.
struct Peer {
  Kind kind = Kind::Popup;
  HWND hwnd = nullptr;
  std::vector<std::uint32_t> pixels; // the picture presented last
  int width = 0, height = 0;
  bool ready = false;          // made: the framework hears from it from now on
  bool stale = true;           // a paint was asked for since
  HBRUSH background = nullptr; // a dialog's: the colour its surface was erased to
  HBITMAP picture = nullptr;   // a picture control's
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
  std::map<std::uint32_t, DockedBar> bars; // by the bar's id
  std::vector<std::string> statusPanes;    // the indicators' texts, measured again at a new DPI
  // A top-level window's: the DPI of the screen it shows on (0: not known yet, ask the system),
  // and the font of its bars and panes made for it.
  int dpi = 0;
  HFONT font = nullptr;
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
  HGLOBAL printDevMode = nullptr, printDevNames = nullptr;
  std::map<HWND, HWND> tips; // a tooltip control for each top-level window that has tips

  Peer* Find(WindowId id);
  const Peer* Find(WindowId id) const;
  HWND Handle(WindowId id) const;
  WindowId IdOf(HWND hwnd) const;
  // The framework window a native one belongs to: itself or its nearest framework ancestor.
  WindowId TargetOf(HWND hwnd) const;
  Peer* FrameOf(WindowId id);
  // The DPI of the screen the window's top-level window shows on, as last told.
  int DpiOf(HWND hwnd) const;
  // The font of the bars and panes of the window's top-level window, at its DPI.
  HFONT UiFont(HWND hwnd);
  // WM_DPICHANGED for a top-level window: the suggested place taken, its parts made again at
  // the new density and every picture in it painted anew; then the framework hears of it.
  void DpiChanged(HWND hwnd, WPARAM wParam, LPARAM lParam);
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
  void MeasureStatusPanes(Peer& frame);
  // The frame's shown panes along their sides of `area`, which keeps what is left.
  void PlaceDialogBars(Peer& frame, RECT& area);
  static LRESULT CALLBACK BarProc(HWND, UINT, WPARAM, LPARAM);
  // A key for a pane's control, which goes to it as in a dialog (Tab, Enter, Escape back to the
  // spread); Tab in a view with a pane shown takes the keyboard there. True when handled.
  bool BarKey(MSG& msg);
  // An edit line of a pane: its keys go to it before the frame's accelerators (Ctrl+V pastes).
  bool IsBarEditLine(HWND hwnd) const;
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
