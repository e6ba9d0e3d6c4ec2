// A dialog bar's peer: wx controls from the bar's description.
#include "platform/wx/DialogBarPanel.h"

#include "platform/wx/SurfaceImage.h"
#include "platform/wx/Text.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <utility>

#include <gtk/gtk.h>

namespace platform::wx {
namespace {

// A list shows an entry's first line; the whole entry shows below it once chosen.
wxString FirstLine(const std::string& item) {
  // With no line break, find gives npos and substr keeps the whole entry; "Two\nlines" shows as
  // "Two".
  return ToWx(item.substr(0, item.find('\n')));
}

// Screen readers know a control by the label above it.
void NameForScreenReaders(GtkWidget* widget, const std::string& label) {
  if (AtkObject* accessible = widget ? gtk_widget_get_accessible(widget) : nullptr)
    atk_object_set_name(accessible, label.c_str());
}

} // namespace

DialogBarPanel::DialogBarPanel(wxWindow* parent, const DialogBarLayout& layout, Notify notify)
    : wxPanel(parent, wxID_ANY), layout_(layout), notify_(std::move(notify)) {
  Build();
}

// Makes each control once and files it under its id in the map of its kind; the lists' entries and
// the pictures are left to Apply at the end.
void DialogBarPanel::Build() {
  auto* column = new wxBoxSizer(wxVERTICAL);
  for (const BarControl& control : layout_.controls) {
    // A copy for the handlers to capture: Apply replaces layout_, so a reference to this control
    // would not outlive it.
    const int id = control.id;
    switch (control.kind) {
    case BarControl::Kind::Edit: {
      column->Add(new wxStaticText(this, wxID_ANY, ToWx(control.label)), 0, wxLEFT | wxTOP, 6);
      auto* edit = new wxTextCtrl(this, wxID_ANY, ToWx(control.text));
      edit->SetName(ToWx(control.label));
      NameForScreenReaders(edit->GetConnectWidget(), control.label);
      // The index is -1 because an edit line has no chosen entry to report.
      edit->Bind(wxEVT_TEXT, [this, id](wxCommandEvent&) { notify_(id, EN_CHANGE, -1); });
      column->Add(edit, 0, wxEXPAND | wxALL, 6);
      edits_[id] = edit;
      break;
    }
    case BarControl::Kind::List: {
      column->Add(new wxStaticText(this, wxID_ANY, ToWx(control.label)), 0, wxLEFT | wxTOP, 6);
      auto* list = new wxListBox(this, wxID_ANY);
      NameForScreenReaders(GTK_WIDGET(list->m_treeview), control.label);
      list->Bind(wxEVT_LISTBOX, [this, id](wxCommandEvent& e) {
        // The detail text is brought up to date first, so whoever is notified finds the panel
        // already showing the new choice.
        ShowDetail(id);
        notify_(id, LBN_SELCHANGE, e.GetSelection());
      });
      list->Bind(wxEVT_LISTBOX_DCLICK,
                 [this, id](wxCommandEvent& e) { notify_(id, LBN_DBLCLK, e.GetSelection()); });
      // Proportion 1, where all the others have 0: lists take the column's spare height.
      column->Add(list, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);
      auto* detail = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(-1, 140),
                                    wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
      column->Add(detail, 0, wxEXPAND | wxALL, 6);
      lists_[id] = list;
      details_[id] = detail;
      break;
    }
    case BarControl::Kind::Picture: {
      auto* picture = new wxStaticBitmap(this, wxID_ANY, wxBitmap());
      picture->SetName(ToWx(control.label));
      column->Add(picture, 0, wxALIGN_CENTER | wxALL, 6);
      pictures_[id] = picture;
      break;
    }
    case BarControl::Kind::Button: {
      auto* button = new wxButton(this, wxID_ANY, ToWx(control.label));
      button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { notify_(id, BN_CLICKED, -1); });
      column->Add(button, 0, wxALL, 6);
      buttons_[id] = button;
      break;
    }
    }
  }
  SetSizer(column);
  Apply(DialogBarLayout(layout_)); // a copy: Apply takes the new description in place of the old
}

void DialogBarPanel::Apply(const DialogBarLayout& layout) {
  // layout_ is replaced before anything else because ShowDetail reads its entries from there; the
  // old description is kept only to compare pictures. A list or picture whose id Build did not
  // make would throw at the at() calls below.
  const DialogBarLayout shown = std::exchange(layout_, layout);
  for (const BarControl& control : layout_.controls) {
    if (control.kind == BarControl::Kind::Picture) {
      const auto before = std::ranges::find(shown.controls, control.id, &BarControl::id);
      // An unchanged picture is left alone, unless the control doesn't yet show it: on the call
      // from Build, old and new descriptions are equal, but the bitmap is still empty, so a given
      // picture is set all the same.
      if (before != shown.controls.end() && before->picture == control.picture &&
          pictures_.at(control.id)->GetBitmap().IsOk() == (control.picture != nullptr))
        continue;
      pictures_.at(control.id)
          ->SetBitmap(control.picture ? wxBitmap(ImageFromSurface(*control.picture)) : wxBitmap());
      // The new picture may differ in size, so the column is arranged again.
      Layout();
      continue;
    }
    if (control.kind != BarControl::Kind::List) continue;
    wxListBox* list = lists_.at(control.id);
    wxArrayString items;
    for (const std::string& item : control.items)
      items.Add(FirstLine(item));
    // Filling a list drops its selection and scroll position, so it is done only when the first
    // lines differ.
    if (list->GetStrings() != items) list->Set(items);
    // The whole entry below the list only where entries hold more than their first line.
    const bool more = std::ranges::any_of(control.items, [](const std::string& item) {
      return item.find('\n') != std::string::npos;
    });
    if (details_.at(control.id)->IsShown() != more) {
      details_.at(control.id)->Show(more);
      Layout();
    }
    // Compared after the refill, which may have cleared the selection. Setting it from code sends
    // no wxEVT_LISTBOX, so notify_ isn't called for it.
    if (list->GetSelection() != control.selection) {
      if (control.selection >= 0)
        list->SetSelection(control.selection);
      else
        list->SetSelection(wxNOT_FOUND);
    }
    // Needed even when list and selection stayed the same: an entry's later lines may have
    // changed, which the comparison of first lines can't tell.
    ShowDetail(control.id);
  }
}

void DialogBarPanel::ShowDetail(int listId) {
  const wxListBox* list = lists_.at(listId);
  const int chosen = list->GetSelection();
  for (const BarControl& control : layout_.controls) {
    if (control.id != listId) continue;
    // With three entries, 0 to 2 are known; wxNOT_FOUND (-1) or an index past the end empties the
    // detail text.
    const bool known = chosen >= 0 && chosen < static_cast<int>(control.items.size());
    const wxString text = known ? ToWx(control.items[static_cast<size_t>(chosen)]) : wxString();
    // Writing only a different text keeps the user's scroll position and marked text; ChangeValue,
    // unlike SetValue, sends no text event.
    if (details_.at(listId)->GetValue() != text) details_.at(listId)->ChangeValue(text);
  }
}

// An id that is no edit line gives an empty string, just as an empty edit line does.
std::string DialogBarPanel::Text(int controlId) const {
  const auto it = edits_.find(controlId);
  return it == edits_.end() ? std::string() : FromWx(it->second->GetValue());
}

wxWindow* DialogBarPanel::Control(int controlId) const {
  if (const auto edit = edits_.find(controlId); edit != edits_.end()) return edit->second;
  if (const auto list = lists_.find(controlId); list != lists_.end()) return list->second;
  if (const auto button = buttons_.find(controlId); button != buttons_.end()) return button->second;
  return nullptr;
}

// Goes through the description's controls in order and returns the first that has the focus or
// contains the focused window. A list's detail text is not among what Control returns, so focus
// there gives 0, as does focus outside the panel.
int DialogBarPanel::FocusedControl() const {
  wxWindow* focus = FindFocus();
  for (const BarControl& control : layout_.controls) {
    const wxWindow* window = Control(control.id);
    if (window && focus && (focus == window || window->IsDescendant(focus))) return control.id;
  }
  return 0;
}

} // namespace platform::wx
