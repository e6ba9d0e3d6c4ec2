// The host: what realises the framework's windows on a native window system (or on none, in the
// tests). It makes a peer per window (WindowPeer.h), which the window then tells what to show, and
// keeps the services that belong to no one window. A host realises; it never decides. Everything
// it sees of the user comes back as messages through AfxPumpMessage (Dispatch.h).
#pragma once

#include "platform/base/Rect.h"
#include "platform/base/ResourceTypes.h"
#include "platform/base/Types.h"
#include "platform/ui/Menu.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Surface;
class PaintDevice;

namespace platform {

class WindowPeer;

enum class WindowKind {
  MDIFrame, // the main frame: menu bar, tool bar, status bar, an area for MDI children
  MDIChild, // a document window inside the main frame
  View,     // a drawing canvas filling its parent frame, with its own scroll bars
  Popup,    // a borderless top-level window (the splash)
  Dialog,   // a dialog laid out from its template
  Control,  // a control of a dialog, from one entry of the template
};

struct WindowSpec {
  WindowKind kind = WindowKind::Popup;
  HWND parent; // the parent of a child window, the owner of a top-level one, or none
  CRect rect;  // pixels: top-level in screen coordinates, children in the parent's client
  DWORD style = 0;
  std::string title;
  const DialogTemplate* dialog = nullptr; // Dialog: its template (rect ignored, laid out in DLUs)
  const DialogControl* control = nullptr; // Control: its template entry (rect in DLUs)
  // The colour the framework erases the window to before it paints, if any: a host may show it
  // from the start rather than learn it from the first paint.
  std::optional<COLORREF> background;
};

struct ScrollBarState {
  int minPos = 0;
  int maxPos = 0; // inclusive
  int page = 0;   // 0: no page
  int pos = 0;
  bool visible = false;
};

struct ToolButton {
  UINT id; // 0: a separator
  std::string tooltip;
};

struct ToolBarSpec {
  const Surface* picture = nullptr; // the buttons' pictures side by side, at the picture's scale
  int buttonWidth = 16;
  int buttonHeight = 15;
  std::vector<ToolButton> buttons;
};

struct FileDialogSpec {
  bool save = false;
  std::string title;
  std::string filter;      // the filter's name, e.g. "All Files (*.*)"; matches everything
  std::string initialName; // a proposed name, or empty
};

// Where a dialog bar is docked on its frame.
enum class DockSide { Left = 0, Top = 1, Right = 2, Bottom = 3 };

// A dialog bar (CDialogBar): a pane of a frame, docked along one side, holding a few controls
// from top to bottom. The controls' notifications come back to the frame as WM_BARNOTIFY, the
// user's closing or moving of the bar as WM_BARSTATE.
struct BarControl {
  enum class Kind { Edit, List, Button, Picture };
  Kind kind = Kind::Edit;
  int id = 0;
  std::string label;              // shown above it (a button's own text); also its accessible name
  std::string text;               // an edit line's text
  std::vector<std::string> items; // a list's entries, lines broken at "\n"
  int selection = -1;             // a list's chosen entry, -1 none
  std::shared_ptr<const Surface> picture; // a picture's, shown at its size; none: empty
  friend bool operator==(const BarControl&, const BarControl&) = default;

  static BarControl Edit(int id, std::string label) {
    return Make(Kind::Edit, id, std::move(label));
  }
  static BarControl List(int id, std::string label) {
    return Make(Kind::List, id, std::move(label));
  }
  static BarControl Button(int id, std::string label) {
    return Make(Kind::Button, id, std::move(label));
  }
  static BarControl Picture(int id, std::string label) {
    return Make(Kind::Picture, id, std::move(label));
  }

private:
  static BarControl Make(Kind kind, int id, std::string label) {
    BarControl control;
    control.kind = kind;
    control.id = id;
    control.label = std::move(label);
    return control;
  }
};

struct DialogBarLayout {
  UINT id = 0;
  std::string title;
  DockSide side = DockSide::Right;
  std::vector<BarControl> controls;
  friend bool operator==(const DialogBarLayout&, const DialogBarLayout&) = default;
};

// A print job: the framework paints every page on request, in printer pixels.
struct PrintJob {
  std::string title;
  int pageCount = 1;
  std::function<void(Surface& page, int pageNumber)> renderPage; // page comes sized and white
};

enum class PrintOutcome { Printed, Cancelled, NoPrinter, Failed };

// The per-user settings file: sections of named values.
class ProfileStore {
public:
  virtual ~ProfileStore() = default;
  virtual std::optional<std::string> GetString(std::string_view section,
                                               std::string_view key) const = 0;
  virtual void WriteString(std::string_view section, std::string_view key,
                           std::string_view value) = 0;
  virtual void Remove(std::string_view section, std::string_view key) = 0;
  // Writes this run's changes out (atomically) onto what the store holds at that moment, so that
  // another program's changes and the user's own edits stay; false if it could not be written.
  virtual bool Flush() = 0;
  // Takes up what the store holds now (another program or the user may have changed it), with
  // this run's unwritten changes on top.
  virtual void Refresh() {}
  // False when a profile exists but could not be read or understood: the framework then starts
  // from nothing and never writes over it. A missing profile is readable (and empty).
  virtual bool Readable() const = 0;
};

class Host {
public:
  virtual ~Host() = default;

  // Windows. `hwnd` is the framework's number for the new window. The host sets `peer` to the
  // peer it makes for it as soon as there is one, before the native window sends anything, and
  // keeps it until DestroyWindow; it stays nullptr where none could be made.
  virtual void CreateWindow(HWND hwnd, const WindowSpec& request, WindowPeer*& peer) = 0;
  virtual void DestroyWindow(HWND hwnd) = 0; // ends its timers too

  // Whether this host shows dialog bars at all; the commands that open one are greyed where not.
  virtual bool ShowsDialogBars() const = 0;

  // Timers: WM_TIMER with wParam = id every `ms` until killed or the window goes.
  virtual void SetTimer(HWND hwnd, UINT_PTR id, UINT ms) = 0;
  virtual void KillTimer(HWND hwnd, UINT_PTR id) = 0;

  // Modal loops: RunModalLoop returns once EndModalLoop has been called for the same window.
  virtual void RunModalLoop(HWND dialog) = 0;
  virtual void EndModalLoop(HWND dialog) = 0;

  // The message loop of the application, until Quit.
  virtual void Run() = 0;
  virtual void Quit() = 0;

  // Services.
  virtual int MessageBox(HWND owner, std::string_view text, std::string_view caption,
                         UINT type) = 0;
  virtual std::optional<std::string> ChooseFile(HWND owner, const FileDialogSpec& request) = 0;
  virtual void PrintSetup(HWND owner) = 0;
  virtual PrintOutcome Print(HWND owner, PrintJob& job, bool showDialog) = 0;
  virtual void PrintPreview(HWND owner, PrintJob& job) = 0;
  virtual ProfileStore& Profile() = 0;
  virtual CRect GetWorkArea() const = 0; // screen coordinates
  virtual CPoint GetCursorPos() const = 0;
  virtual bool IsKeyToggled(UINT virtualKey) const = 0; // VK_CAPITAL, VK_NUMLOCK, VK_SCROLL
  // A shortcut menu at a point of the screen, over `owner`; the command chosen, or 0 for none.
  virtual UINT TrackPopupMenu(HWND owner, const Menu::Popup& menu, CPoint screen) = 0;
  // Puts plain text on the clipboard; false when it could not be opened.
  virtual bool SetClipboardText(std::string_view text) = 0;
};

// The host in use; a host is installed (by main, or by a test) before any window is made.
Host& AfxGetHost();
void AfxSetHost(Host* host);

} // namespace platform
