// A tab strip that shows its last paint again while nothing it draws has changed.
#pragma once

#include <memory>
#include <optional>
#include <vector>

// wxAUI's headers test the build settings, which they do not include themselves.
#include <wx/defs.h>

#include <wx/aui/auibook.h>
#include <wx/clntdata.h>
#include <wx/dcclient.h>

#include <cairo.h>

namespace platform::wx {

// wxAUI draws every tab anew at each paint of its strip, with each caption measured and shaped
// through pango, though a paint of an uncovered screen shows just what was there. The strip's
// paint is kept with what it was drawn from; a paint from the same shows the kept one.
// The keeper is the strip's client object, so it goes with the strip.
class KeptTabStrip : public wxClientData {
public:
  // From now on the strip that shows `page` keeps its paints; once for each strip.
  static void Keep(wxAuiNotebook& tabs, wxWindow& page);

private:
  struct Tab {
    wxString caption;
    wxBitmapBundle picture;
    bool active = false;
    bool hover = false;
    bool operator==(const Tab& other) const;
  };
  // Everything the strip's drawing reads, and a count of the input that changes what it keeps
  // out of sight (the buttons' hover and press).
  struct Drawn {
    wxSize size;
    size_t offset = 0;
    unsigned flags = 0;
    const wxAuiTabArt* art = nullptr;
    unsigned artChanges = 0;
    bool focused = false;
    unsigned inputs = 0;
    std::vector<Tab> tabs;
    bool operator==(const Drawn&) const = default;
  };

  explicit KeptTabStrip(wxAuiTabCtrl& strip);
  // What the strip would be drawn from now; nothing when it draws what can't be kept.
  std::optional<Drawn> Now() const;
  void OnPaint(wxPaintEvent& event);
  // wx's drawing of the strip, into kept_.
  void Redraw(wxPaintDC& window);
  void ShowKept(wxPaintDC& window);

  wxAuiTabCtrl& strip_;
  struct Release {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  };
  // Kept where GTK keeps a window's paint, with the X server, which then draws it as it draws
  // the window: the same pixels, the antialiasing included.
  std::unique_ptr<cairo_surface_t, Release> kept_;
  wxSize keptSize_;
  std::optional<Drawn> drawn_; // what kept_ shows
  unsigned inputs_ = 0;
};

} // namespace platform::wx
