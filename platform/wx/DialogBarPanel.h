// A dialog bar's peer: a panel docked in the main frame by wxAUI, holding the bar's controls top
// to bottom (an edit line, a list with the chosen entry's whole text below it, buttons). What
// the user does goes back to the frame as WM_BARNOTIFY.
#pragma once

#include "platform/ui/Host.h"

#include <functional>
#include <map>

#include <wx/panel.h>

class wxButton;
class wxListBox;
class wxTextCtrl;
class wxSizer;
class wxStaticBitmap;

namespace platform::wx {

class DialogBarPanel : public wxPanel {
public:
  using Notify = std::function<void(int controlId, UINT code, int index)>;
  DialogBarPanel(wxWindow* parent, const DialogBarLayout& layout, Notify notify);

  // Brings the controls up to date; an edit line keeps what the user typed.
  void Apply(const DialogBarLayout& layout);
  std::string Text(int controlId) const;
  // The control's window, for the keyboard: an edit line, a list or a button; nullptr for others.
  wxWindow* Control(int controlId) const;
  // The control that holds the keyboard (inside its window, as a list's tree view); 0: none.
  int FocusedControl() const;

private:
  void Build();
  void ShowDetail(int listId);

  DialogBarLayout layout_;
  Notify notify_;
  std::map<int, wxTextCtrl*> edits_;
  std::map<int, wxListBox*> lists_;
  std::map<int, wxButton*> buttons_;
  std::map<int, wxTextCtrl*> details_; // under each list: its chosen entry whole
  std::map<int, wxStaticBitmap*> pictures_;
};

} // namespace platform::wx
