// The spread painted on a picture of its own: no window, no host.
#include "view/SpreadPicture.h"

#include "platform/gdi/DC.h"
#include "view/QuorvelView.h"

namespace spread {

namespace {

Surface Painted(CQuorvelView& view) {
  const CRect cards = view.CardsBounds();
  Surface picture(cards.Width(), cards.Height(), PixelFromColor(RGB(255, 255, 255)));
  CDC dc(picture);
  dc.SetViewportOrg(-cards.left, -cards.top);
  view.OnDraw(&dc);
  return picture;
}

} // namespace

Surface Picture() {
  // A view of its own: the Parts' paint order and raised card, never a window's zoom or ring.
  CQuorvelView view;
  return Painted(view);
}

Surface Picture(const journal::Reading& reading) {
  CQuorvelView::RecordedSpread spread;
  spread.pictures[0] =
      reading.subject ? catalogue::kCardBitmap[*reading.subject] : catalogue::IDB_BLANK_SLOT;
  for (int p = 1; p <= catalogue::kPositionCount; ++p) {
    const journal::DealtCard& card = reading.cards[static_cast<std::size_t>(p - 1)];
    spread.pictures[p] = catalogue::kCardBitmap[card.card];
    spread.reversed[p] = card.reversed ? 1 : 0;
  }
  CQuorvelView view;
  view.ShowRecorded(spread);
  return Painted(view);
}

} // namespace spread
