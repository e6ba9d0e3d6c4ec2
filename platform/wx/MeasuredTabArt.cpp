// wxAUI's generic tabs with their sizes cached.
#include "platform/wx/MeasuredTabArt.h"

#include <cmath>

#include <wx/aui/auibook.h>

namespace platform::wx {
namespace {

// Windows come and go with new titles: old measures are let go before they pile up.
constexpr std::size_t kMostCached = 512;

int ScaleOf(const wxWindow* wnd) {
  // Rounded to whole hundredths, so that scales compare exactly as part of a key: 1.25 gives 125,
  // and 1.15, whose product falls just under 115, still gives 115 instead of being cut to 114.
  return static_cast<int>(std::lround(wnd->GetDPIScaleFactor() * 100));
}

} // namespace

// Both lookups call this before they search, since clearing a map ends the iterators into it.
// Sizes and heights go together because one setting covers both.
void MeasuredTabArt::ForgetIfChanged() {
  if (const Setting now = Now(); !(now == measuredWith_)) {
    measured_.clear();
    heights_.clear();
    measuredWith_ = now;
  }
}

wxAuiTabArt* MeasuredTabArt::Clone() {
  // The copy takes the kept measures and their setting along; from then on each art fills and
  // clears its own maps.
  return new MeasuredTabArt(*this);
}

wxSize MeasuredTabArt::GetTabSize(wxDC& dc, wxWindow* wnd, const wxString& caption,
                                  const wxBitmapBundle& bitmap, bool active, int closeButtonState,
                                  int* xExtent) {
  const wxSize picture = bitmap.IsOk() ? bitmap.GetPreferredLogicalSizeFor(wnd) : wxSize();
  // A fixed width follows the tab strip's size, which changes without telling the art.
  const bool fixed = (m_flags & wxAUI_NB_TAB_FIXED_WIDTH) != 0;
  const int scale = ScaleOf(wnd);
  // Hover and press of the close button share one entry, as only hidden or not counts. Without the
  // fixed-width flag the width is entered as 0, so a change of it makes no new entries.
  const Key key{caption,
                picture.x,
                picture.y,
                active,
                closeButtonState != wxAUI_BUTTON_STATE_HIDDEN,
                fixed ? m_fixedTabWidth : 0,
                scale};
  ForgetIfChanged();
  auto known = measured_.find(key);
  if (known == measured_.end()) {
    // Emptied before the new entry goes in, so `known` stays valid for the return below.
    if (measured_.size() >= kMostCached) measured_.clear();
    Measure measure;
    // The extent goes into the entry and not straight to the caller, who may pass null: a later
    // caller who wants it still finds it.
    measure.size = wxAuiGenericTabArt::GetTabSize(dc, wnd, caption, bitmap, active,
                                                  closeButtonState, &measure.xExtent);
    known = measured_.emplace(key, measure).first;
  }
  if (xExtent) *xExtent = known->second.xExtent;
  return known->second.size;
}

int MeasuredTabArt::GetBestTabCtrlSize(wxWindow* wnd, const wxAuiNotebookPageArray& pages,
                                       const wxSize& requiredBmpSize) {
  ForgetIfChanged();
  const bool required = requiredBmpSize.IsFullySpecified();
  // A set, so the number and order of pages don't matter: fifty tabs with 16x16 pictures give the
  // same key as one. A page without a picture counts as 0x0.
  std::set<std::pair<int, int>> pictures;
  for (size_t index = 0; index < pages.GetCount(); ++index) {
    const wxBitmapBundle& bitmap = pages.Item(index).bitmap;
    const wxSize size = required        ? requiredBmpSize
                        : bitmap.IsOk() ? bitmap.GetPreferredLogicalSizeFor(wnd)
                                        : wxSize();
    pictures.emplace(size.x, size.y);
  }
  HeightKey key{std::move(pictures), required, ScaleOf(wnd)};
  auto known = heights_.find(key);
  if (known == heights_.end()) {
    if (heights_.size() >= kMostCached) heights_.clear();
    const int height = wxAuiGenericTabArt::GetBestTabCtrlSize(wnd, pages, requiredBmpSize);
    known = heights_.emplace(std::move(key), height).first;
  }
  return known->second;
}

} // namespace platform::wx
