// CQuorvelView::DrawCard: one picture upright, turned a half turn, or turned onto the canvas.
#include "view/QuorvelView.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace {

// What a pixel read and written again through a context keeps: its colour, no more.
constexpr std::uint32_t Colour(std::uint32_t pixel) {
  return pixel & 0x00FFFFFFu;
}

// Pixels back to front, sixteen at a time, each group read whole before any of it is written:
// read one by one, each waited on the writes before it.
void BackToFront(const std::uint32_t* from, int count, std::uint32_t* to) {
  constexpr int group = 16;
  int done = 0;
  for (; done + group <= count; done += group) {
    std::array<std::uint32_t, group> pixels;
    std::memcpy(pixels.data(), from + count - done - group, sizeof pixels);
    for (int i = 0; i < group; ++i)
      to[done + i] = Colour(pixels[group - 1 - i]);
  }
  for (; done < count; ++done)
    to[done] = Colour(from[count - 1 - done]);
}

// The picture turned a half turn: each row, back to front, becomes the mirrored row.
Surface HalfTurn(const Surface& picture) {
  Surface block(picture.width, picture.height, Surface::Unfilled{});
  block.scale = picture.scale;
  const auto w = static_cast<std::size_t>(picture.width);
  for (int r = 0; r < picture.height; ++r)
    BackToFront(picture.pixels.data() + r * w, picture.width,
                block.pixels.data() + (picture.height - 1 - r) * w);
  return block;
}

// The picture turned a quarter turn clockwise onto the canvas: row r becomes the canvas's column
// height - 1 - r, read down; what falls beyond the canvas is dropped.
void QuarterTurnOnto(const Surface& picture, Surface& canvas) {
  const int length = std::min(picture.width, canvas.height);
  for (int r = 0; r < picture.height; ++r) {
    const int x = picture.height - 1 - r;
    if (x < 0 || x >= canvas.width) continue;
    const std::uint32_t* row = picture.pixels.data() + static_cast<std::size_t>(r) * picture.width;
    std::uint32_t* column = canvas.pixels.data() + x;
    for (int c = 0; c < length; ++c)
      column[static_cast<std::size_t>(c) * canvas.width] = Colour(row[c]);
  }
}

void Transfer(int x, int y, CBitmap& block, CDC& dc) {
  CDC source;
  source.CreateCompatibleDC(&dc);
  CBitmap* previous = source.SelectObject(&block);
  const Surface& pixels = *block.GetSurface();
  dc.BitBlt(x, y, pixels.logicalWidth(), pixels.logicalHeight(), &source, 0, 0, SRCCOPY);
  source.SelectObject(previous);
}

// The block of the picture turned as asked, at the density of a screen of that scale.
std::optional<Surface> Render(catalogue::BitmapId bitmap, int transform, double scale) {
  CBitmap picture;
  if (!picture.LoadBitmap(static_cast<UINT>(bitmap))) return {};
  const Surface& shown = *picture.PictureAt(scale);
  if (transform == CQuorvelView::Reversed) return HalfTurn(shown);
  if (transform != CQuorvelView::Crossing) return shown;
  CBitmap canvas;
  if (!canvas.LoadBitmap(CQuorvelView::IDB_CROSSING_CANVAS)) return {};
  Surface block = *canvas.PictureAt(scale);
  QuarterTurnOnto(shown, block);
  return block;
}

CQuorvelView::CardTransform Known(CQuorvelView::CardTransform transform) {
  return transform == CQuorvelView::Reversed || transform == CQuorvelView::Crossing
             ? transform
             : CQuorvelView::Upright;
}

} // namespace

void CQuorvelView::DrawCard(int x, int y, catalogue::BitmapId bitmap, CDC* pDC,
                            CardTransform transform) {
  if (!pDC) return;
  if (auto block = Render(bitmap, Known(transform), pDC->GetDeviceScale())) {
    CBitmap drawn(std::move(*block));
    Transfer(x, y, drawn, *pDC);
  }
}

void CQuorvelView::DrawCard(int x, int y, catalogue::BitmapId bitmap, CDC* pDC,
                            CardTransform transform, CCardCache& cards) {
  if (!pDC) return;
  transform = Known(transform);
  const double scale = pDC->GetDeviceScale();
  CBitmap* block = cards.Find(bitmap, transform, scale);
  if (!block) {
    auto drawn = Render(bitmap, transform, scale);
    if (!drawn) return;
    block = &cards.Store(bitmap, transform, std::move(*drawn));
  }
  Transfer(x, y, *block, *pDC);
}
