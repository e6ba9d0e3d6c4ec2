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
  WindowId parent = 0;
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

class NativeUi {
public:
  explicit NativeUi(Events& events);
  ~NativeUi();
  NativeUi(const NativeUi&) = delete;
  NativeUi& operator=(const NativeUi&) = delete;

  bool Create(WindowId id, const WindowRequest& request);
  void Destroy(WindowId id);
  void Show(WindowId id, int showCommand);
  void Move(WindowId id, const Box& rect);
  Box WindowBox(WindowId id) const;
  Extent ClientExtent(WindowId id) const;
  // The room the window's scroll bars take, in physical pixels, as the system draws them for it.
  Extent ScrollBarExtent(WindowId id) const;
  // The DPI of the screen the window shows on (0: the system's).
  int Dpi(WindowId id) const;
  void SetText(WindowId id, std::string_view text);
  void Enable(WindowId id, bool enable);
  void Focus(WindowId id);

  void RequestPaint(WindowId id);
  void Present(WindowId id, const Picture& picture);
  void SetScrollBars(WindowId id, const ScrollBar& horz, const ScrollBar& vert);

  void SetCheck(WindowId control, bool checked);
  void SetProgress(WindowId control, int lower, int upper, int pos);
  void SetPicture(WindowId control, const Picture& picture);

  void SetMenu(WindowId frame, const std::vector<MenuPopup>* menu);
  void EnableMenuItem(WindowId frame, std::uint32_t id, bool enable);
  void CheckMenuItem(WindowId frame, std::uint32_t id, bool checked);
  void SetToolBar(WindowId frame, const ToolBarRequest& bar);
  void EnableToolButton(WindowId frame, std::uint32_t id, bool enable);
  void SetStatusPanes(WindowId frame, const std::vector<std::string>& panes);
  void SetStatusText(WindowId frame, int pane, std::string_view text);
  void ShowBar(WindowId frame, bool toolBar, bool show);
  // A docked pane: made hidden by the first request for its id, brought up to date by the next
  // (an edit line keeps what the user typed). Its controls' notices and the user's closing of it
  // come to the frame as the framework's WM_BARNOTIFY and WM_BARSTATE.
  void SetDialogBar(WindowId frame, const BarRequest& bar);
  void ShowDialogBar(WindowId frame, std::uint32_t barId, bool show);
  std::string DialogBarText(WindowId frame, int controlId) const;
  void ActivateChild(WindowId frame, WindowId child);
  void SetIcon(WindowId frame, int iconId);

  void SetTimer(WindowId id, std::uintptr_t timer, unsigned ms);
  void KillTimer(WindowId id, std::uintptr_t timer);

  void RunModalLoop(WindowId dialog);
  void EndModalLoop(WindowId dialog);
  void Run();
  void Quit();

  int ShowMessageBox(WindowId owner, std::string_view text, std::string_view caption,
                     std::uint32_t type);
  std::optional<std::string> ChooseFile(WindowId owner, const FileRequest& request);
  void PrintSetup(WindowId owner);
  PrintResult Print(WindowId owner, const PrintRequest& job, bool showDialog);
  void PrintPreview(WindowId owner, const PrintRequest& job);
  Box WorkArea() const;
  Extent CursorPos() const;
  bool IsKeyToggled(unsigned virtualKey) const;
  void SetToolTip(WindowId id, std::string_view text); // empty: none
  // A shortcut menu at a screen point ((-1, -1): at the window); the command chosen, or 0.
  std::uint32_t TrackPopup(WindowId owner, const MenuPopup& popup, int x, int y);
  bool SetClipboardText(std::string_view text); // UTF-8, as CF_UNICODETEXT
  void SetAccessibleText(WindowId id, std::string_view name, std::string_view description);

  class Impl;

private:
  std::unique_ptr<Impl> impl_;
};

} // namespace platform::win32::native
