// CQuorvelView::DrawCard: one picture upright, turned a half turn, or turned onto the canvas.
#include "view/QuorvelView.h"

#include "platform/base/Resources.h"
#include "view/CardCache.h"

#include <optional>

namespace {

// Draws the picture with the turns made pixel by pixel, and gives back the block it drew.
std::optional<Surface> Render(int x, int y, catalogue::BitmapId bitmap, CDC& dc, int transform) {
  // Declared so that they go in this order: T, then S; then Q, then P. A context always goes
  // before the picture selected into it.
  CBitmap picture; // P
  CBitmap work;    // Q
  CDC source;      // S
  CDC turned;      // T
  if (!picture.LoadBitmap(static_cast<UINT>(bitmap))) return {};
  BITMAP size;
  picture.GetBitmap(&size);
  const int w = size.bmWidth;
  const int h = size.bmHeight;
  turned.CreateCompatibleDC(&dc);
  source.CreateCompatibleDC(&dc);
  CBitmap* previous = source.SelectObject(&picture);

  CBitmap* block = nullptr;
  if (transform == CQuorvelView::Reversed) {
    if (work.LoadBitmap(static_cast<UINT>(bitmap))) {
      turned.SelectObject(&work);
      for (int c = 0; c < w; ++c)
        for (int r = 0; r < h; ++r)
          turned.SetPixel(w - 1 - c, h - 1 - r, source.GetPixel(c, r));
      dc.BitBlt(x, y, w, h, &turned, 0, 0, SRCCOPY);
      block = &work;
    }
  } else if (transform == CQuorvelView::Crossing) {
    if (work.LoadBitmap(CQuorvelView::IDB_CROSSING_CANVAS)) {
      BITMAP canvas;
      work.GetBitmap(&canvas);
      turned.SelectObject(&work);
      // Writes beyond the canvas are dropped by SetPixel.
      for (int c = 0; c < w; ++c)
        for (int r = 0; r < h; ++r)
          turned.SetPixel(h - 1 - r, c, source.GetPixel(c, r));
      dc.BitBlt(x, y, canvas.bmWidth, canvas.bmHeight, &turned, 0, 0, SRCCOPY);
      block = &work;
    }
  } else {
    dc.BitBlt(x, y, w, h, &source, 0, 0, SRCCOPY);
    block = &picture;
  }

  source.SelectObject(previous);
  if (!block) return {};
  return *block->GetSurface();
}

void Transfer(int x, int y, CBitmap& block, CDC& dc) {
  CDC source;
  source.CreateCompatibleDC(&dc);
  CBitmap* previous = source.SelectObject(&block);
  const Surface& pixels = *block.GetSurface();
  dc.BitBlt(x, y, pixels.width, pixels.height, &source, 0, 0, SRCCOPY);
  source.SelectObject(previous);
}

} // namespace

void CQuorvelView::DrawCard(int x, int y, catalogue::BitmapId bitmap, CDC* pDC,
                            CardTransform transform) {
  if (!pDC) return;
  if (transform != Reversed && transform != Crossing) transform = Upright;

  // Drawing only ever happens on the user-interface thread, so one cache serves every view.
  static CCardCache cache;
  const auto picture = platform::AfxFindBitmap(bitmap);
  const auto canvas = transform == Crossing ? platform::AfxFindBitmap(IDB_CROSSING_CANVAS)
                                            : std::span<const std::uint8_t>{};
  if (CBitmap* block = cache.Find(bitmap, transform, picture, canvas)) {
    Transfer(x, y, *block, *pDC);
    return;
  }
  if (auto block = Render(x, y, bitmap, *pDC, transform))
    cache.Store(bitmap, transform, picture, canvas, std::move(*block));
}
