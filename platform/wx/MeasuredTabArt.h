// wxAUI's generic tabs, each tab measured once.
#pragma once

#include <map>
#include <tuple>

#include <wx/aui/tabart.h>

namespace platform::wx {

// wxAUI measures every tab's caption through pango at every paint of the tab strip, to find
// which tabs fit; with fifty spread windows that is most of a repaint. A tab's size depends only
// on what the key holds, so it is measured once; a change of font or flags forgets them all.
class MeasuredTabArt : public wxAuiGenericTabArt {
public:
  wxAuiTabArt* Clone() override;
  void SetFlags(unsigned int flags) override;
  void SetNormalFont(const wxFont& font) override;
  void SetSelectedFont(const wxFont& font) override;
  void SetMeasuringFont(const wxFont& font) override;
  void SetColour(const wxColour& colour) override;
  void SetActiveColour(const wxColour& colour) override;
  void UpdateColoursFromSystem() override;
  wxSize GetTabSize(wxDC& dc, wxWindow* wnd, const wxString& caption, const wxBitmapBundle& bitmap,
                    bool active, int closeButtonState, int* xExtent) override;
  // Counts the changes of font, colour and flags: what a kept paint of the tabs depends on.
  unsigned Changes() const { return changes_; }

private:
  void Forget();

  // Caption, picture size, active, close button shown, fixed width, DPI scale in hundredths.
  using Key = std::tuple<wxString, int, int, bool, bool, int, int>;
  struct Measure {
    wxSize size;
    int xExtent = 0;
  };
  std::map<Key, Measure> measured_;
  unsigned changes_ = 0;
};

} // namespace platform::wx
