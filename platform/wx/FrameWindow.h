// The MDIFrame: the main frame with its menu bar (the active window's), a dockable tool bar, the
// spread windows as closable tabs, and the status bar.
// Menus, tool buttons and their prompts come back to the framework as messages to this frame.
#pragma once

#include "platform/ui/Host.h"
#include "platform/wx/ChildWindow.h"
#include "platform/wx/CommandIds.h"
#include "platform/wx/EdgeDocking.h"
#include "platform/wx/SteadyLook.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

// wxAUI's headers test the build settings, which they do not include themselves.
#include <wx/defs.h>

#include <wx/aui/tabmdi.h>
#include <wx/weakref.h>

namespace platform::wx {

class DialogBarPanel;
class DockedToolBar;

class FrameWindow : public SteadyLook<wxAuiMDIParentFrame> {
public:
  FrameWindow(HWND hwnd, const wxString& title, const wxPoint& pos, const wxSize& size);
  ~FrameWindow() override;
  FrameWindow(const FrameWindow&) = delete;
  FrameWindow& operator=(const FrameWindow&) = delete;

  void SetMenu(const Menu* menu);
  void EnableMenuItem(UINT id, bool enable);
  void CheckMenuItem(UINT id, bool checked);
  void RealiseToolBar(const ToolBarSpec& bar);
  void EnableToolButton(UINT id, bool enable);
  void SetStatusPanes(const std::vector<std::string>& panes);
  void ShowPaneText(int pane, std::string_view text);
  void ShowBar(bool toolBar, bool show);
  // Dialog bars, docked by wxAUI (FrameDialogBars.cpp).
  void RealiseDialogBar(const DialogBarLayout& bar);
  void ShowDialogBar(UINT barId, bool show);
  std::string DialogBarText(int controlId) const;
  void FocusDialogBarControl(int controlId);
  int DialogBarFocus() const;
  // A spread window made in this frame, to be told when the frame goes.
  void Adopt(ChildWindow& child);
  // Whether `window` is one that wxAUI made to float a bar of this frame in.
  bool FloatsBarIn(const wxWindow& window);
  // Gives the keyboard to the active spread window, or to the frame's own area (the spread
  // windows' client area, which no bar hides) when none is open, unless a dialog has it or the
  // frame is disabled. Later, not now: the window that holds it may be on its way out.
  void GiveKeyboardBack();
  // The keyboard to the page shown, or the frame's own area when none is, now.
  void KeyboardToPage();
  // Disabled, as behind a modal dialog; the host keeps its input from it (GrabbedInput).
  void BlockInput(bool block) { inputBlocked_ = block; }

private:
  wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id,
                                 const wxString& name) override;
  void Pump(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // The command of a wx menu or tool id; 0 for none of ours.
  UINT CommandOf(int wxId) const;
  wxMenuItem* FindMenuItem(UINT command, wxMenu** popup = nullptr) const;
  void OnMenuOpen(wxMenuEvent& event);
  // The status bar's panes as wide as they were asked, none of them narrower than nothing.
  void FitStatusPanes();
  // The frame's own area takes the keyboard that no window of the frame has any more.
  void HoldKeyboard();
  wxWindow* KeyboardTarget() const;

  HWND hwnd_;
  std::optional<Menu> menu_;    // what the menu bar shows, to skip rebuilding an equal one
  std::set<UINT> checkable_;    // items the framework has checked or unchecked
  std::vector<int> paneWidths_; // the status bar's, as asked: -1 for the one that takes the rest
  CommandIds ids_;
  EdgeDocking docking_;
  DockedToolBar* toolBar_ = nullptr;             // a child window: wx deletes it with the frame
  wxWindow* keyboardHolder_ = nullptr;           // likewise
  std::vector<wxWeakRef<ChildWindow>> children_; // each null once wx has deleted it
  // Tells the framework of a bar the user closed or moved.
  void ReportDialogBar(UINT barId);
  // Makes the panels of the bars not built yet (every one, or none, is).
  void BuildDialogBars();
  struct ShownBar {
    DialogBarPanel* panel; // a child window, likewise; none until a bar first shows
    bool shown;
    DockSide side;
    DialogBarLayout layout; // what it will show, until its panel is built
  };
  std::map<UINT, ShownBar> dialogBars_;
  std::vector<UINT> unbuiltBars_; // in the order the framework made them
  bool inputBlocked_ = false;
  bool keyboardPlaced_ = false; // given to a window of the frame since it first showed
};

} // namespace platform::wx
