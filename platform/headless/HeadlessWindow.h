// HeadlessWindow: what the headless host knows of one window, for tests to read.
#pragma once

#include "platform/gdi/Surface.h"
#include "platform/ui/Host.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ProgressState {
  int lower = 0;
  int upper = 100;
  int pos = 0;
  friend bool operator==(const ProgressState&, const ProgressState&) = default;
};

struct HeadlessWindow {
  HWND hwnd;
  WindowSpec request; // as created
  int controlId = 0;
  std::string title;
  CRect rect;   // top-level: screen; child: in the parent's client area
  CSize client; // inside the frame, the room of the scroll bars included
  int showCommand = SW_HIDE;
  bool visible = false;
  bool maximized = false;
  bool enabled = true;
  std::string toolTip; // as last set, empty: none
  std::string accessibleName;
  std::string accessibleDescription;

  // What the screen shows: the surface presented last, and how often one was.
  std::optional<Surface> screen;
  int presentCount = 0;
  ScrollBarState horz;
  ScrollBarState vert;

  // Frames.
  std::optional<Menu> menu;
  std::map<UINT, bool> menuEnabled; // as last set by EnableMenuItem
  std::map<UINT, bool> menuChecked; // as last set by CheckMenuItem
  std::optional<ToolBarSpec> toolBar;
  std::map<UINT, bool> toolEnabled; // as last set by EnableToolButton
  std::vector<std::string> statusPanes;
  bool toolBarShown = false;
  bool statusBarShown = false;
  HWND activeChild;
  int iconId = 0;
  struct DialogBar {
    DialogBarLayout layout;
    bool shown = false;
  };
  std::map<UINT, DialogBar> dialogBars; // by the bar's id

  // Controls.
  bool checked = false;
  ProgressState progress;
  std::optional<Surface> picture;

  WindowKind kind() const { return request.kind; }
  HWND parent() const { return request.parent; }
  // Inside its parent (rather than owned by it): by kind, or by style.
  bool IsChild() const {
    return kind() == WindowKind::MDIChild || kind() == WindowKind::View ||
           kind() == WindowKind::Control || (request.style & WS_CHILD) != 0;
  }
};

} // namespace platform
