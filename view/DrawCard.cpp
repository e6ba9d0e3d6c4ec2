// CQuorvelView::DrawCard: one picture upright, turned a half turn, or turned onto the canvas.
#include "view/QuorvelView.h"

#include "platform/base/Resources.h"
#include "view/CardCache.h"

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
  dc.BitBlt(x, y, pixels.width, pixels.height, &source, 0, 0, SRCCOPY);
  source.SelectObject(previous);
}

// Draws the picture turned as asked, and gives back the block it drew.
std::optional<Surface> Render(int x, int y, catalogue::BitmapId bitmap, CDC& dc, int transform) {
  CBitmap picture;
  if (!picture.LoadBitmap(static_cast<UINT>(bitmap))) return {};
  CBitmap block;
  if (transform == CQuorvelView::Reversed) {
    block = CBitmap(HalfTurn(*picture.GetSurface()));
  } else if (transform == CQuorvelView::Crossing) {
    if (!block.LoadBitmap(CQuorvelView::IDB_CROSSING_CANVAS)) return {};
    QuarterTurnOnto(*picture.GetSurface(), *block.GetSurface());
  } else {
    block = std::move(picture);
  }
  Transfer(x, y, block, dc);
  return std::move(*block.GetSurface());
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
