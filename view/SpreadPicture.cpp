// The spread painted on a picture of its own: no window, no host.
#include "view/SpreadPicture.h"

#include "platform/gdi/DC.h"
#include "view/QuorvelView.h"

namespace spread {

Surface Picture() {
  // A view of its own: the Parts' paint order and raised card, never a window's zoom or ring.
  CQuorvelView view;
  const CRect cards = view.CardsBounds();
  Surface picture(cards.Width(), cards.Height(), PixelFromColor(RGB(255, 255, 255)));
  CDC dc(picture);
  dc.SetViewportOrg(-cards.left, -cards.top);
  view.OnDraw(&dc);
  return picture;
}

} // namespace spread
