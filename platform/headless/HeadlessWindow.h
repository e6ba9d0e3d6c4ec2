// HeadlessWindow: what the headless host knows of one window, for tests to read, and the window's
// peer, which keeps it.
#pragma once

#include "platform/gdi/Surface.h"
#include "platform/ui/Host.h"
#include "platform/ui/WindowPeer.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class HeadlessHost;

struct ProgressState {
  int lower = 0;
  int upper = 100;
  int pos = 0;
  friend bool operator==(const ProgressState&, const ProgressState&) = default;
};

struct HeadlessWindow final : WindowPeer, FramePeer {
  HeadlessWindow(HeadlessHost& host, HWND handle, const WindowSpec& made);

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

  void Show(int showCommand) override;
  void Move(const CRect& rect) override;
  CRect WindowRect() const override;
  CSize ClientSize() const override;
  CSize ScrollBarSize() const override;
  double Scale() const override;
  void SetText(std::string_view text) override { title = text; }
  void Enable(bool enable) override { enabled = enable; }
  void Focus() override;
  void RequestPaint() override;
  void Present(const Surface& surface) override;
  PaintDevice* PaintBuffer() override;
  void SetScrollBars(const ScrollBarState& horz, const ScrollBarState& vert) override;
  void SetToolTip(std::string_view text) override { toolTip = text; }
  void SetAccessibleText(std::string_view name, std::string_view description) override;
  void SetCheck(bool check) override { checked = check; }
  void SetProgress(int lower, int upper, int pos) override { progress = {lower, upper, pos}; }
  void SetPicture(const Surface& shown) override { picture = shown; }
  void SetIcon(int icon) override { iconId = icon; }
  // Any window keeps what it is told of bars, as the frame's part of it.
  FramePeer* AsFrame() override { return this; }

  void SetMenu(const Menu* shown) override;
  void EnableMenuItem(UINT id, bool enable) override { menuEnabled[id] = enable; }
  void CheckMenuItem(UINT id, bool check) override { menuChecked[id] = check; }
  void SetToolBar(const ToolBarSpec& bar) override;
  void EnableToolButton(UINT id, bool enable) override { toolEnabled[id] = enable; }
  void SetStatusPanes(const std::vector<std::string>& panes) override;
  void SetStatusText(int pane, std::string_view text) override;
  void ShowBar(bool tool, bool show) override { (tool ? toolBarShown : statusBarShown) = show; }
  void SetDialogBar(const DialogBarLayout& bar) override;
  void ShowDialogBar(UINT barId, bool show) override;
  std::string GetDialogBarText(int controlId) const override;
  void FocusDialogBarControl(int controlId) override;
  int DialogBarFocus() const override;
  void ActivateChild(HWND child) override;
  // The bar that holds the control, or nullptr.
  DialogBar* BarHolding(int controlId);
  const DialogBar* BarHolding(int controlId) const;

private:
  HeadlessHost* host_;
};

} // namespace platform
