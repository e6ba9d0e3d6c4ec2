// The seam between the Win32 host and the Win32 API: plain types only, so that neither the
// framework's names nor windows.h's cross it (the two define HWND, MSG, TRUE and WM_* apart).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::win32::native {

using WindowId = std::uint32_t; // the framework's number for a window; 0 is none

enum class Kind { Frame, Child, View, Popup, Dialog, Control };

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

struct Extent {
  int cx = 0, cy = 0;
};

// A message in the framework's numbering (which is the system's own for what both know).
struct Message {
  WindowId window = 0;
  std::uint32_t message = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
  int dpi = 96; // the window's screen's, which its points and sizes are measured at
};

// What the native side hands back: every message for the framework, and the idle moments.
class Events {
public:
  virtual ~Events() = default;
  virtual bool Deliver(const Message& message) = 0; // true: consumed by pre-translation
  virtual void Idle() = 0;
};

// 32-bit pixels 0x00RRGGBB, row by row from the top: a top-down DIB as it stands.
struct Picture {
  int width = 0;
  int height = 0;
  const std::uint32_t* pixels = nullptr;
};

struct WindowRequest {
  Kind kind = Kind::Popup;
  Box rect;
  std::uint32_t style = 0;
  std::string title;
  std::vector<std::uint8_t> dialogTemplate; // Dialog: a DLGTEMPLATE with its items
  int controlIndex = 0; // Control: its place in the dialog's template (ids repeat, as -1 does)
};

struct ScrollBar {
  int minPos = 0, maxPos = 0, page = 0, pos = 0;
  bool visible = false;
};

struct MenuEntry {
  std::string text;
  std::uint32_t id = 0;
  bool separator = false;
  bool grayed = false;
};

struct MenuPopup {
  std::string text;
  std::vector<MenuEntry> items;
};

struct ToolButton {
  std::uint32_t id = 0; // 0: a separator
  std::string tooltip;
};

struct ToolBarRequest {
  Picture strip; // the buttons' pictures side by side
  int buttonWidth = 16;
  int buttonHeight = 15;
  std::vector<ToolButton> buttons;
};

struct FileRequest {
  bool save = false;
  std::string title;
  std::string filter;
  std::string initialName;
};

// A pane docked on a side of a frame (0 left, 1 top, 2 right, 3 bottom), its controls from the
// top down: an edit line, a list (an entry's first line shown, the whole entry below it once
// chosen), a button or a picture at its size, each but the button under its label.
struct BarControlRequest {
  enum class Kind { Edit, List, Button, Picture };
  Kind kind = Kind::Edit;
  int id = 0;
  std::string label;
  std::string text;
  std::vector<std::string> items;
  int selection = -1;
  int pictureWidth = 0, pictureHeight = 0;
  std::vector<std::uint32_t> pixels; // 0x00RRGGBB, top row first
};

struct BarRequest {
  std::uint32_t id = 0;
  std::string title;
  int side = 2;
  std::vector<BarControlRequest> controls;
};

enum class PrintResult { Printed, Cancelled, NoPrinter, Failed };

// A job's pages: asked for one at a time at the printer's size; the picture stays valid until
// the next call.
struct PrintRequest {
  std::string title;
  int pageCount = 1;
  std::function<Picture(int width, int height, int pageNumber)> renderPage;
};

// The picture as the bytes of a PNG file (three bytes a pixel); empty when it could not be made.
std::string EncodePng(const Picture& picture);

class Frame;
class NativeWindow; // the native side's own, behind this seam

// One native window the framework made, of the kind it was asked for, in physical pixels. It
// goes (its native window destroyed) with the object.
class Window {
public:
  virtual ~Window() = default;

  virtual void Show(int showCommand) = 0;
  virtual void Move(const Box& rect) = 0;
  virtual Box WindowBox() const = 0;
  virtual Extent ClientExtent() const = 0;
  // The room the window's scroll bars take, as the system draws them for it.
  virtual Extent ScrollBarExtent() const = 0;
  // The DPI of the screen the window shows on.
  virtual int Dpi() const = 0;
  virtual void SetText(std::string_view text) = 0;
  virtual void SetIcon(int iconId) = 0;
  virtual void Enable(bool enable) = 0;
  virtual void Focus() = 0;

  virtual void RequestPaint() = 0;
  virtual void Present(const Picture& picture) = 0;
  virtual void SetScrollBars(const ScrollBar& horz, const ScrollBar& vert) = 0;
  virtual void SetToolTip(std::string_view text) = 0; // empty: none
  virtual void SetAccessibleText(std::string_view name, std::string_view description) = 0;

  // A dialog's controls.
  virtual void SetCheck(bool /*checked*/) {}
  virtual void SetProgress(int /*lower*/, int /*upper*/, int /*pos*/) {}
  virtual void SetPicture(const Picture& /*picture*/) {}

  // The frame's part of a main frame; nullptr for other windows.
  virtual Frame* AsFrame() { return nullptr; }
  // The native side's object, for its services.
  virtual NativeWindow& Native() = 0;
  virtual const NativeWindow& Native() const = 0;
};

// A main frame's menu bar, bars, panes and document windows.
class Frame {
public:
  virtual ~Frame() = default;

  virtual void SetMenu(const std::vector<MenuPopup>* menu) = 0;
  virtual void EnableMenuItem(std::uint32_t id, bool enable) = 0;
  virtual void CheckMenuItem(std::uint32_t id, bool checked) = 0;
  virtual void SetToolBar(const ToolBarRequest& bar) = 0;
  virtual void EnableToolButton(std::uint32_t id, bool enable) = 0;
  virtual void SetStatusPanes(const std::vector<std::string>& panes) = 0;
  virtual void SetStatusText(int pane, std::string_view text) = 0;
  virtual void ShowBar(bool toolBar, bool show) = 0;
  // A docked pane: made hidden by the first request for its id, brought up to date by the next
  // (an edit line keeps what the user typed). Its controls' notices and the user's closing of
  // it come to the frame as the framework's WM_BARNOTIFY and WM_BARSTATE.
  virtual void SetDialogBar(const BarRequest& bar) = 0;
  virtual void ShowDialogBar(std::uint32_t barId, bool show) = 0;
  virtual std::string DialogBarText(int controlId) const = 0;
  virtual void FocusDialogBarControl(int controlId) = 0;
  virtual int DialogBarFocus() const = 0; // the shown bar's control with the keyboard; 0: none
  virtual void ActivateChild(Window* child) = 0; // none: nullptr
};

class NativeUi {
public:
  explicit NativeUi(Events& events);
  ~NativeUi();
  NativeUi(const NativeUi&) = delete;
  NativeUi& operator=(const NativeUi&) = delete;

  // The window `id` of the request's kind, inside or owned by `parent` (none: nullptr); nullptr
  // where it could not be made.
  std::unique_ptr<Window> Create(WindowId id, const WindowRequest& request, Window* parent);
  // The system's DPI: the screen's where no window tells another.
  int ScreenDpi() const;

  void SetTimer(Window& window, std::uintptr_t timer, unsigned ms);
  void KillTimer(Window& window, std::uintptr_t timer);

  // Modal loops by the dialog's number: ended by EndModalLoop, or when the window goes.
  void RunModalLoop(WindowId dialog);
  void EndModalLoop(WindowId dialog);
  void Run();
  void Quit();

  // The services' owner: a window of the top-level window to own them, or none (nullptr).
  int ShowMessageBox(Window* owner, std::string_view text, std::string_view caption,
                     std::uint32_t type);
  std::optional<std::string> ChooseFile(Window* owner, const FileRequest& request);
  void PrintSetup(Window* owner);
  PrintResult Print(Window* owner, const PrintRequest& job, bool showDialog);
  void PrintPreview(Window* owner, const PrintRequest& job);
  Box WorkArea() const;
  Extent CursorPos() const;
  bool IsKeyToggled(unsigned virtualKey) const;
  // A shortcut menu at a screen point ((-1, -1): at the window); the command chosen, or 0.
  std::uint32_t TrackPopup(Window& owner, const MenuPopup& popup, int x, int y);
  bool SetClipboardText(std::string_view text); // UTF-8, as CF_UNICODETEXT

  class Impl;

private:
  std::unique_ptr<Impl> impl_;
};

} // namespace platform::win32::native
