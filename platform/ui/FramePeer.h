// FramePeer: the parts of a main frame's peer that other windows have not: its menu bar, tool bar,
// status bar, dialog bars and the document windows in its area. Menus, keys and bars come as
// data from the resources; what the user does with them comes back as messages to the frame.
#pragma once

#include "platform/ui/Host.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FramePeer {
public:
  virtual ~FramePeer() = default;

  virtual void SetMenu(const Menu* menu) = 0; // nullptr: no menu bar
  virtual void EnableMenuItem(UINT id, bool enable) = 0;
  virtual void CheckMenuItem(UINT id, bool checked) = 0;
  virtual void SetToolBar(const ToolBarSpec& bar) = 0;
  virtual void EnableToolButton(UINT id, bool enable) = 0;
  virtual void SetStatusPanes(const std::vector<std::string>& panes) = 0;
  virtual void SetStatusText(int pane, std::string_view text) = 0;
  virtual void ShowBar(bool toolBar, bool show) = 0; // toolBar false: the status bar
  // A dialog bar: made by the first call for its id (hidden), brought up to date by the next
  // ones; the text of an edit line the user is typing in is left as the user has it.
  virtual void SetDialogBar(const DialogBarLayout& bar) = 0;
  virtual void ShowDialogBar(UINT barId, bool show) = 0;
  // What an edit line of a dialog bar holds now.
  virtual std::string GetDialogBarText(int controlId) const = 0;
  // The keyboard to a control of a shown dialog bar.
  virtual void FocusDialogBarControl(int controlId) = 0;
  // The control of a shown dialog bar that holds the keyboard; 0: none does.
  virtual int DialogBarFocus() const = 0;
  // The document window in front (none: HWND{}).
  virtual void ActivateChild(HWND child) = 0;
};

} // namespace platform
