// wxAUI's tab art and ours side by side, for a test.
#include "platform/wx/TabArtSideBySide.h"

#include "platform/wx/MeasuredTabArt.h"

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>

namespace platform::wx {
namespace {

wxFont FontOf(const TabFont& font) {
  wxFontInfo info(font.points);
  return wxFont(info.Bold(font.bold).Italic(font.italic));
}

unsigned FlagsOf(const TabArtChange::Flags& flags) {
  // Flags are only added to wxAUI's default style; a false one takes nothing away from it.
  unsigned style = wxAUI_NB_DEFAULT_STYLE;
  if (flags.closeOnAllTabs) style |= wxAUI_NB_CLOSE_ON_ALL_TABS;
  if (flags.fixedWidth) style |= wxAUI_NB_TAB_FIXED_WIDTH;
  return style;
}

int StateOf(CloseButton close) {
  switch (close) {
  case CloseButton::Normal:
    return wxAUI_BUTTON_STATE_NORMAL;
  case CloseButton::Hover:
    return wxAUI_BUTTON_STATE_HOVER;
  case CloseButton::Pressed:
    return wxAUI_BUTTON_STATE_PRESSED;
  case CloseButton::Hidden:
    // Leaves the switch for the return below, which also answers for a value outside the
    // enumeration.
    break;
  }
  return wxAUI_BUTTON_STATE_HIDDEN;
}

wxBitmapBundle PictureOf(const TabQuery& tab) {
  // Only the size of the picture is set, as the bitmap is never painted. A width of 0 means a tab
  // without a picture.
  return tab.pictureWidth > 0 ? wxBitmapBundle(wxBitmap(tab.pictureWidth, tab.pictureHeight))
                              : wxBitmapBundle();
}

} // namespace

// Made once wx is up, gone before it ends.
struct TabArtSideBySide::Parts {
  // A hidden frame to measure for: the tabs measure with a window's fonts and scale.
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "tabs");
  // A memory DC needs a bitmap selected before it can measure text; nothing is drawn, so 8 x 8
  // will do. It is declared before the DC so that it is destroyed after it.
  wxBitmap target{8, 8};
  wxMemoryDC dc{target};
  wxAuiGenericTabArt wxAui;
  MeasuredTabArt measured;
  // Null until CloneMeasured, so ArtOf can return nullptr and its callers check for that.
  std::unique_ptr<wxAuiTabArt> clone;

  // A wx top-level window is let go with Destroy, not delete.
  ~Parts() { frame->Destroy(); }
  Parts() = default;
  Parts(const Parts&) = delete;
  Parts& operator=(const Parts&) = delete;

  wxAuiTabArt* ArtOf(TabArt art) {
    switch (art) {
    case TabArt::Measured:
      return &measured;
    case TabArt::MeasuredClone:
      return clone.get();
    case TabArt::WxAui:
      break;
    }
    return &wxAui;
  }
};

TabArtSideBySide::TabArtSideBySide() {
  // wxEntryStart uses the application object set here, and wxEntryCleanup deletes it.
  wxApp::SetInstance(new wxApp);
  // wx takes writable arguments; being static, they stay valid after the constructor returns.
  static char name[] = "tab_art";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  // If wx can't start, as without a display, parts_ stays null and the other methods do nothing or
  // return empty results.
  if (wxEntryStart(argc, argv)) parts_ = std::make_unique<Parts>();
}

TabArtSideBySide::~TabArtSideBySide() {
  if (!parts_) return;
  // The order matters: the frame, DC and fonts need a running wx, so they go before the cleanup.
  parts_.reset();
  wxEntryCleanup();
}

void TabArtSideBySide::Apply(const TabArtChange& change) {
  if (!parts_) return;
  // Every art gets the same change, so that their measures can be compared. A clone not yet made
  // is skipped and later starts from what Clone copies.
  for (const TabArt which : {TabArt::WxAui, TabArt::Measured, TabArt::MeasuredClone}) {
    wxAuiTabArt* art = parts_->ArtOf(which);
    if (!art) continue;
    if (change.measuringFont) art->SetMeasuringFont(FontOf(*change.measuringFont));
    if (change.normalFont) art->SetNormalFont(FontOf(*change.normalFont));
    if (change.selectedFont) art->SetSelectedFont(FontOf(*change.selectedFont));
    if (change.flags) art->SetFlags(FlagsOf(*change.flags));
    // Comes after the flags because wxAUI's generic art consults them when it works out the fixed
    // tab width.
    if (const auto& strip = change.sizing) {
      art->SetSizingInfo(wxSize(strip->width, strip->height), static_cast<size_t>(strip->tabCount),
                         parts_->frame);
    }
  }
}

void TabArtSideBySide::CloneMeasured() {
  // Clone hands over a new object; reset takes ownership of it and deletes any earlier clone.
  if (parts_) parts_->clone.reset(parts_->measured.Clone());
}

bool TabArtSideBySide::HasClone() const {
  return parts_ && parts_->clone;
}

TabMeasure TabArtSideBySide::Measure(TabArt which, const TabQuery& tab) {
  wxAuiTabArt* art = parts_ ? parts_->ArtOf(which) : nullptr;
  if (!art) return {};
  TabMeasure measure;
  // The size is the tab's own, while xExtent receives how far along the strip the next tab starts.
  const wxSize size =
      art->GetTabSize(parts_->dc, parts_->frame, wxString::FromUTF8(tab.caption), PictureOf(tab),
                      tab.active, StateOf(tab.close), &measure.xExtent);
  measure.width = size.x;
  measure.height = size.y;
  return measure;
}

int TabArtSideBySide::StripHeight(TabArt which, const std::vector<TabQuery>& tabs,
                                  int requiredWidth, int requiredHeight) {
  wxAuiTabArt* art = parts_ ? parts_->ArtOf(which) : nullptr;
  if (!art) return 0;
  wxAuiNotebookPageArray pages;
  for (const TabQuery& tab : tabs) {
    wxAuiNotebookPage page;
    page.caption = wxString::FromUTF8(tab.caption);
    page.bitmap = PictureOf(tab);
    page.active = tab.active;
    pages.Add(page);
  }
  // The width alone decides: at 0 or less the height is ignored and wxDefaultSize leaves the art
  // to measure with the pages' own pictures.
  const wxSize required = requiredWidth > 0 ? wxSize(requiredWidth, requiredHeight) : wxDefaultSize;
  return art->GetBestTabCtrlSize(parts_->frame, pages, required);
}

} // namespace platform::wx
