// The least wxWidgets program of the spread window's kind, the floor Quorvel's start is measured
// against: one frame the size of the work area holding one canvas that fills its ground and
// outlines the spread's places. Nothing is read from disk.
#include <wx/display.h>
#include <wx/wx.h>

#include <array>

namespace {

class Canvas : public wxWindow {
public:
  explicit Canvas(wxWindow* parent) : wxWindow(parent, wxID_ANY) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      wxPaintDC dc(this);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      dc.SetPen(*wxBLACK_PEN);
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      // The places at the home scroll position, as blank outlines.
      const std::array<wxPoint, 11> places = {{{250, 100},
                                               {260, 110},
                                               {210, 140},
                                               {250, -130},
                                               {250, 330},
                                               {450, 100},
                                               {50, 100},
                                               {700, 415},
                                               {700, 205},
                                               {700, -5},
                                               {700, -215}}};
      for (const wxPoint& p : places)
        dc.DrawRectangle(p, wxSize(120, 200));
    });
  }
};

} // namespace

class App : public wxApp {
public:
  bool OnInit() override {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Minimal");
    new Canvas(frame);
    frame->SetSize(wxDisplay(0u).GetClientArea());
    frame->Show();
    return true;
  }
};

wxIMPLEMENT_APP_NO_MAIN(App);

int main(int argc, char** argv) {
  return wxEntry(argc, argv);
}
