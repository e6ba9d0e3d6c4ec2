// The MDIFrame: the main frame with its menu bar (the active window's), tool bar and status bar.
// Menus, tool buttons and their prompts come back to the framework as messages to this frame.
#pragma once

#include "platform/ui/Host.h"
#include "platform/wx/CommandIds.h"

#include <optional>
#include <set>

#include <wx/mdi.h>

namespace platform::wx {

class FrameWindow : public wxMDIParentFrame {
public:
  FrameWindow(HWND hwnd, const wxString& title, const wxPoint& pos, const wxSize& size);

  void SetMenu(const Menu* menu);
  void EnableMenuItem(UINT id, bool enable);
  void CheckMenuItem(UINT id, bool checked);
  void RealiseToolBar(const ToolBarSpec& bar);
  void EnableToolButton(UINT id, bool enable);
  void SetStatusPanes(const std::vector<std::string>& panes);
  void ShowPaneText(int pane, std::string_view text);
  void ShowBar(bool toolBar, bool show);

private:
  void Pump(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // The command of a wx menu or tool id; 0 for none of ours.
  UINT CommandOf(int wxId) const;
  wxMenuItem* FindMenuItem(UINT command, wxMenu** popup = nullptr) const;
  void OnMenuOpen(wxMenuEvent& event);

  HWND hwnd_;
  std::optional<Menu> menu_; // what the menu bar shows, to skip rebuilding an equal one
  std::set<UINT> checkable_; // items the framework has checked or unchecked
  CommandIds ids_;
};

} // namespace platform::wx
