// A Dialog laid out from its template.
#include "platform/wx/DialogWindow.h"

#include "platform/gdi/Surface.h"
#include "platform/ui/Dispatch.h"
#include "platform/wx/Text.h"

#include <memory>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/gauge.h>
#include <wx/math.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <gtk/gtk.h>

namespace platform::wx {

// A group of radio buttons as the framework has checked it. GTK always checks one button of a
// group: the hidden one stands for "none checked".
struct RadioGroup {
  wxRadioButton* hidden = nullptr;
  wxRadioButton* checked = nullptr;
  void ShowChecked() const { (checked ? checked : hidden)->SetValue(true); }
};

namespace {

constexpr DWORD kButtonTypeMask = 0x000F;
constexpr DWORD kStaticTypeMask = 0x001F;
constexpr DWORD SS_CENTER = 0x0001;
constexpr DWORD SS_RIGHT = 0x0002;

// What a control keeps from its template entry.
struct ControlTraits : wxClientData {
  std::shared_ptr<RadioGroup> group; // a radio button's
  bool noPrefix = false;             // a static whose '&' is a character, not a mnemonic
  Rgb themedText;                    // the theme's colour for the control's text
};

ControlTraits* TraitsOf(wxWindow& control) {
  return static_cast<ControlTraits*>(control.GetClientObject());
}

long DialogStyle(DWORD style) {
  long wxStyle = wxCAPTION;
  if (style & WS_SYSMENU) wxStyle |= wxSYSTEM_MENU | wxCLOSE_BOX;
  if (style & WS_THICKFRAME) wxStyle |= wxRESIZE_BORDER;
  return wxStyle;
}

// A click tells the dialog, naming the control.
void NotifyClicked(HWND dialog, HWND control, int id) {
  const WPARAM wParam = static_cast<WPARAM>(id & 0xFFFF) | (static_cast<WPARAM>(BN_CLICKED) << 16);
  AfxPumpMessage(MSG{dialog, WM_COMMAND, wParam, static_cast<LPARAM>(control.id)});
}

// A control shorter than GTK's minimum makes GTK warn at every layout: it gets the height GTK
// needs, centred on the row the template gave it, so the rows keep their places.
void GrowToToolkitMinimum(wxWindow& control, wxPoint pos, wxSize size) {
  int minimum = 0;
  int natural = 0;
  gtk_widget_get_preferred_height(control.GetHandle(), &minimum, &natural);
  if (minimum <= size.y) return;
  pos.y -= (minimum - size.y) / 2;
  size.y = minimum;
  control.SetSize(wxRect(pos, size));
}

} // namespace

DialogWindow::DialogWindow(wxWindow* owner, HWND hwnd, const DialogTemplate& dialog,
                           std::optional<Rgb> background)
    : SteadyLook(owner, wxID_ANY, ToWx(dialog.caption), wxDefaultPosition, wxDefaultSize,
                 DialogStyle(dialog.style)),
      hwnd_(hwnd) {
  if (background) UseBackground(*background);
  SetFont(wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS)));
  // Four dialog units across and eight down are the font's average letter, exactly.
  unitBase_ = ConvertDialogToPixels(wxPoint(4, 8));
  SetClientSize(Pixels(wxSize(dialog.cx, dialog.cy)));
  // Escape, Enter and the close box are the framework's to act on.
  SetEscapeId(wxID_NONE);
  SetAffirmativeId(wxID_NONE);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
    if (e.CanVeto()) e.Veto();
    AfxPumpMessage(MSG{hwnd_, WM_CLOSE, 0, 0});
  });
  // The framework paints the dialog's surface; what it presents gives the dialog its background.
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxPaintDC dc(this);
    AfxPumpMessage(MSG{hwnd_, WM_PAINT, 0, 0});
  });
  if (owner) CentreOnParent();
}

wxPoint DialogWindow::Pixels(wxPoint units) const {
  wxPoint pixels = wxDefaultPosition;
  if (units.x != wxDefaultCoord) pixels.x = wxMulDivInt32(units.x, unitBase_.x, 4);
  if (units.y != wxDefaultCoord) pixels.y = wxMulDivInt32(units.y, unitBase_.y, 8);
  return pixels;
}

wxSize DialogWindow::Pixels(wxSize units) const {
  const wxPoint pixels = Pixels(wxPoint(units.x, units.y));
  return {pixels.x, pixels.y};
}

DialogWindow::MadeControl DialogWindow::AddControl(HWND hwnd, const DialogControl& control) {
  const wxPoint pos = Pixels(wxPoint(control.x, control.y));
  const wxSize size = Pixels(wxSize(control.cx, control.cy));
  const wxString text = ToWx(control.text);
  const int id = control.id;
  const bool radio = control.controlClass == ControlClass::Button &&
                     (control.style & kButtonTypeMask) == BS_AUTORADIOBUTTON;
  MadeControl made;
  if (radio) {
    if ((control.style & WS_GROUP) || !lastWasRadio_ || !radioGroup_) {
      radioGroup_ = std::make_shared<RadioGroup>();
      radioGroup_->hidden =
          new wxRadioButton(this, wxID_ANY, wxString(), pos, wxSize(1, 1), wxRB_GROUP);
      radioGroup_->hidden->Hide();
      radioGroup_->hidden->SetValue(true);
    }
    auto* button = new SteadyLook<wxRadioButton>(this, wxID_ANY, text, pos, size);
    GrowToToolkitMinimum(*button, pos, size);
    auto* traits = new ControlTraits;
    traits->group = radioGroup_;
    traits->themedText = ThemedTextOf(*button);
    button->SetClientObject(traits);
    ShowTextReadable(*button);
    button->Bind(wxEVT_RADIOBUTTON, [this, hwnd, id, group = radioGroup_](wxCommandEvent&) {
      // GTK has checked the button already; the framework decides, through SetCheck.
      group->ShowChecked();
      NotifyClicked(hwnd_, hwnd, id);
    });
    made.window = made.radio = button;
  } else if (control.controlClass == ControlClass::Button) {
    auto* button = new SteadyLook<wxButton>(this, wxID_ANY, text, pos, size);
    if ((control.style & kButtonTypeMask) == BS_DEFPUSHBUTTON) button->SetDefault();
    button->Bind(wxEVT_BUTTON,
                 [this, hwnd, id](wxCommandEvent&) { NotifyClicked(hwnd_, hwnd, id); });
    made.window = button;
  } else if (control.controlClass == ControlClass::Progress) {
    made.gauge = new wxGauge(this, wxID_ANY, 100, pos, size, wxGA_HORIZONTAL | wxGA_SMOOTH);
    made.window = made.gauge;
  } else if ((control.style & kStaticTypeMask) == SS_BITMAP) {
    made.picture = new wxStaticBitmap(this, wxID_ANY, wxBitmap(), pos, size);
    made.window = made.picture;
  } else {
    long align = wxALIGN_LEFT;
    if ((control.style & kStaticTypeMask) == SS_CENTER) align = wxALIGN_CENTRE_HORIZONTAL;
    if ((control.style & kStaticTypeMask) == SS_RIGHT) align = wxALIGN_RIGHT;
    auto* label = new SteadyLook<wxStaticText>(this, wxID_ANY, wxString(), pos, size,
                                               align | wxST_NO_AUTORESIZE);
    auto* traits = new ControlTraits;
    traits->noPrefix = (control.style & SS_NOPREFIX) != 0;
    traits->themedText = ThemedTextOf(*label);
    label->SetClientObject(traits);
    ShowTextReadable(*label);
    SetText(*label, control.text);
    made.window = made.label = label;
  }
  lastWasRadio_ = radio;
  return made;
}

void DialogWindow::SetCheck(wxRadioButton& radio, bool checked) {
  const ControlTraits* traits = TraitsOf(radio);
  if (!traits || !traits->group) return;
  RadioGroup& group = *traits->group;
  if (checked) {
    group.checked = &radio;
  } else if (group.checked == &radio) {
    group.checked = nullptr;
  }
  group.ShowChecked();
}

void DialogWindow::ShowBackground(const Surface& surface) {
  if (!surface.contains(0, 0)) return;
  const std::uint32_t rgb = surface.at(0, 0);
  const Rgb background{static_cast<std::uint8_t>((rgb >> 16) & 0xFF),
                       static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
                       static_cast<std::uint8_t>(rgb & 0xFF)};
  if (background_ == background) return;
  UseBackground(background);
  for (wxWindow* child : GetChildren())
    ShowTextReadable(*child);
  Refresh();
}

void DialogWindow::UseBackground(Rgb background) {
  background_ = background;
  SetBackgroundColour(wxColour(background.r, background.g, background.b));
}

void DialogWindow::ShowTextReadable(wxWindow& control) const {
  if (!background_) return;
  const ControlTraits* traits = TraitsOf(control);
  if (!traits) return; // neither a static nor a radio button, or the hidden radio button
  const Rgb text = ReadableTextOn(*background_, traits->themedText);
  if (text != traits->themedText) control.SetForegroundColour(wxColour(text.r, text.g, text.b));
}

void DialogWindow::SetText(wxStaticText& label, std::string_view text) {
  // Unwrap first: wx skips wrapping again at an unchanged width.
  label.Wrap(-1);
  const ControlTraits* traits = TraitsOf(label);
  if (traits && traits->noPrefix) {
    label.SetLabelText(ToWx(text));
  } else {
    label.SetLabel(ToWx(text));
  }
  label.Wrap(label.GetSize().x);
}

} // namespace platform::wx
