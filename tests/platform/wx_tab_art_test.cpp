// The spread windows' tab art keeps the sizes wxAUI measured: whatever wx changes in how a tab is
// measured or what it depends on, a kept size must still be the one wxAUI's own art measures now.
// Needs a display (the tabs measure with the window's fonts and scale).
#include "platform/wx/MeasuredTabArt.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>

namespace platform::wx {
namespace {

// wx with its GUI up for the test's whole run; a hidden frame to measure for.
class WxSession {
public:
  WxSession() {
    wxApp::SetInstance(new wxApp);
    static char name[] = "wx_tab_art_test";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    started_ = wxEntryStart(argc, argv);
    if (started_) frame_ = new wxFrame(nullptr, wxID_ANY, "tabs");
  }
  ~WxSession() {
    if (!started_) return;
    frame_->Destroy();
    wxEntryCleanup();
  }
  WxSession(const WxSession&) = delete;
  WxSession& operator=(const WxSession&) = delete;

  bool started() const { return started_; }
  wxWindow* window() const { return frame_; }

private:
  bool started_ = false;
  wxFrame* frame_ = nullptr;
};

// What a tab strip asks of its art between measures: fonts, flags, its size and tab count.
struct Change {
  std::string what;
  std::function<void(wxAuiTabArt&, wxWindow*)> apply;
};

std::vector<Change> Changes() {
  const wxFont larger = wxFont(wxFontInfo(15).Bold());
  const wxFont smaller = wxFont(wxFontInfo(8).Italic());
  const unsigned fixed = wxAUI_NB_DEFAULT_STYLE | wxAUI_NB_TAB_FIXED_WIDTH;
  return {
      {"as made", [](wxAuiTabArt&, wxWindow*) {}},
      {"a larger measuring font",
       [=](wxAuiTabArt& art, wxWindow*) { art.SetMeasuringFont(larger); }},
      {"other normal and selected fonts",
       [=](wxAuiTabArt& art, wxWindow*) {
         art.SetNormalFont(smaller);
         art.SetSelectedFont(larger);
       }},
      {"a smaller measuring font",
       [=](wxAuiTabArt& art, wxWindow*) { art.SetMeasuringFont(smaller); }},
      {"close buttons on every tab",
       [](wxAuiTabArt& art, wxWindow*) {
         art.SetFlags(wxAUI_NB_DEFAULT_STYLE | wxAUI_NB_CLOSE_ON_ALL_TABS);
       }},
      {"fixed widths", [=](wxAuiTabArt& art, wxWindow*) { art.SetFlags(fixed); }},
      {"fixed widths in a wide strip",
       [](wxAuiTabArt& art, wxWindow* wnd) { art.SetSizingInfo(wxSize(900, 30), 3, wnd); }},
      {"fixed widths with more tabs",
       [](wxAuiTabArt& art, wxWindow* wnd) { art.SetSizingInfo(wxSize(900, 30), 9, wnd); }},
      {"the default flags again",
       [](wxAuiTabArt& art, wxWindow*) { art.SetFlags(wxAUI_NB_DEFAULT_STYLE); }},
  };
}

TEST(MeasuredTabArt, EveryKeptSizeIsWhatWxAuisOwnArtMeasuresAfterEachChange) {
  const WxSession session;
  ASSERT_TRUE(session.started()) << "wx needs a display";
  wxWindow* wnd = session.window();
  wxBitmap target(8, 8);
  wxMemoryDC dc(target);

  const std::vector<wxString> captions = {"Quorve1", "Quorve12 - the longer caption", "",
                                          wxString::FromUTF8("C\u0153ur \u00e9p\u00e9e")};
  const std::vector<wxBitmapBundle> pictures = {wxBitmapBundle(), wxBitmapBundle(wxBitmap(16, 16)),
                                                wxBitmapBundle(wxBitmap(24, 20))};
  const std::vector<int> closeStates = {wxAUI_BUTTON_STATE_HIDDEN, wxAUI_BUTTON_STATE_NORMAL,
                                        wxAUI_BUTTON_STATE_HOVER, wxAUI_BUTTON_STATE_PRESSED};

  MeasuredTabArt kept;
  wxAuiGenericTabArt measured;
  // The notebook gives each of its tab strips a clone: one made with the cache warm.
  std::unique_ptr<wxAuiTabArt> clone;
  for (const Change& change : Changes()) {
    SCOPED_TRACE(change.what);
    change.apply(kept, wnd);
    change.apply(measured, wnd);
    if (clone) change.apply(*clone, wnd);
    for (const wxString& caption : captions)
      for (const wxBitmapBundle& picture : pictures)
        for (const bool active : {false, true})
          for (const int close : closeStates) {
            SCOPED_TRACE(testing::Message() << "\"" << caption.utf8_string() << "\" picture "
                                            << picture.GetDefaultSize().x << " active " << active
                                            << " close " << close);
            int wantedExtent = -1;
            const wxSize wanted =
                measured.GetTabSize(dc, wnd, caption, picture, active, close, &wantedExtent);
            // The first answer may be a fresh measure; the second is the kept one.
            for (int ask = 0; ask < 2; ++ask) {
              int extent = -1;
              EXPECT_EQ(kept.GetTabSize(dc, wnd, caption, picture, active, close, &extent), wanted);
              EXPECT_EQ(extent, wantedExtent);
            }
            if (clone) {
              int extent = -1;
              EXPECT_EQ(clone->GetTabSize(dc, wnd, caption, picture, active, close, &extent),
                        wanted);
              EXPECT_EQ(extent, wantedExtent);
            }
          }
    if (!clone) clone.reset(kept.Clone());
  }
}

} // namespace
} // namespace platform::wx
