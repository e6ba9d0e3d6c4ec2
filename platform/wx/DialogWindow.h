// A Dialog laid out from its template: dialog units through the toolkit's conversion, with the
// system's sans font at 8 points in place of the template's font. The framework ends it: the close
// box is WM_CLOSE, Escape and Enter reach it as keys, and wx's own endings are switched off.
#pragma once

#include "platform/base/ResourceTypes.h"
#include "platform/wx/ReadableText.h"
#include "platform/wx/SteadyLook.h"

#include <memory>
#include <optional>
#include <string_view>

#include <wx/dialog.h>

class wxGauge;
class wxRadioButton;
class wxStaticBitmap;
class wxStaticText;
struct Surface;

namespace platform::wx {

struct RadioGroup;

class DialogWindow : public SteadyLook<wxDialog> {
public:
  // The background the framework erases the dialog to, when it says: shown from the start, the
  // dialog is drawn once, not again at its first paint (a frame later).
  DialogWindow(wxWindow* owner, HWND hwnd, const DialogTemplate& dialog,
               std::optional<Rgb> background);

  // A control of the template, made as its entry says; clicks come back as BN_CLICKED.
  // Its window, and the part its kind has that its peer tells.
  struct MadeControl {
    wxWindow* window = nullptr;
    wxRadioButton* radio = nullptr;    // a radio button's
    wxStaticText* label = nullptr;     // a static text's
    wxGauge* gauge = nullptr;          // a progress bar's
    wxStaticBitmap* picture = nullptr; // a picture's
  };
  MadeControl AddControl(HWND hwnd, const DialogControl& control);
  // Unchecking checks the group's hidden button, as GTK always checks one.
  static void SetCheck(wxRadioButton& radio, bool checked);
  static void SetText(wxStaticText& label, std::string_view text);
  // The framework erases a dialog's surface to its own background colour (button-face grey), on
  // which its pictures are drawn; the dialog shows that colour instead of the theme's.
  void ShowBackground(const Surface& surface);

private:
  // Dialog units as wx converts them, from the font's measure taken once: wx measures a dialog's
  // own font anew at every conversion, twice for every control.
  wxPoint Pixels(wxPoint units) const;
  wxSize Pixels(wxSize units) const;
  void UseBackground(Rgb background);
  // Statics and radio buttons (the controls with traits) show their text on the background; a
  // button keeps its own face.
  void ShowTextReadable(wxWindow& control) const;

  HWND hwnd_;
  bool lastWasRadio_ = false;
  std::shared_ptr<RadioGroup> radioGroup_; // the group a following radio button joins
  std::optional<Rgb> background_;
  wxPoint unitBase_;
};

} // namespace platform::wx
