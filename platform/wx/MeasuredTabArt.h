// wxAUI's generic tabs, each tab measured once.
#pragma once

#include <map>
#include <set>
#include <tuple>
#include <utility>

#include <wx/aui/tabart.h>

namespace platform::wx {

// wxAUI measures every tab's caption through pango at every paint of the tab strip, to find
// which tabs fit; with fifty spread windows that is most of a repaint. A tab's size depends only
// on its key and on the art's fonts and flags: it is measured once, and the measures go when
// the fonts or flags the art holds differ from those they were taken with.
class MeasuredTabArt : public wxAuiGenericTabArt {
public:
  wxAuiTabArt* Clone() override;
  wxSize GetTabSize(wxDC& dc, wxWindow* wnd, const wxString& caption, const wxBitmapBundle& bitmap,
                    bool active, int closeButtonState, int* xExtent) override;
  // wxAUI opens a drawing context on the window for every answer (a round trip to the X server),
  // each time a tab is added or given a picture: the height is kept as the tabs' sizes are.
  int GetBestTabCtrlSize(wxWindow* wnd, const wxAuiNotebookPageArray& pages,
                         const wxSize& requiredBmpSize) override;

private:
  // What every measure depends on beside its key, as the art holds it.
  struct Setting {
    wxFont normal, selected, measuring;
    unsigned flags = 0;
    bool operator==(const Setting&) const = default;
  };
  Setting Now() const { return {m_normalFont, m_selectedFont, m_measuringFont, m_flags}; }
  // Lets every kept measure go once the setting they were taken with has changed.
  void ForgetIfChanged();

  // Caption, picture size, active, close button shown, fixed width, DPI scale in hundredths.
  using Key = std::tuple<wxString, int, int, bool, bool, int, int>;
  struct Measure {
    wxSize size;
    int xExtent = 0;
  };
  std::map<Key, Measure> measured_;
  // A strip's height: the sizes of the pictures measured (the one size asked for all, when it
  // is), whether it was asked, and the DPI scale in hundredths.
  using HeightKey = std::tuple<std::set<std::pair<int, int>>, bool, int>;
  std::map<HeightKey, int> heights_;
  Setting measuredWith_;
};

} // namespace platform::wx
