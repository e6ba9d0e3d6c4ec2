// The back: a lattice on deep blue around a medallion; only half of it counts, the rest is the
// same half turned, so a back looks alike either way up.
#include "tools/artwork/Canvas.h"
#include "tools/artwork/CardFrame.h"
#include "tools/artwork/Pictures.h"
#include "tools/artwork/SuitSymbols.h"

#include <algorithm>
#include <numbers>

namespace artwork {

void MakeHalfTurnSymmetric(Image& image) {
  const std::size_t n = image.pixels.size();
  for (std::size_t i = 0; i < n / 2; ++i)
    image.pixels[n - 1 - i] = image.pixels[i];
}

Image DrawCardBack(int scale) {
  constexpr Rgb kNight{24, 34, 88}, kLattice{64, 84, 160};
  Canvas canvas(kCardWidth, kCardHeight, scale);
  cairo_t* cr = canvas.cr();
  SetColour(cr, {14, 18, 48});
  cairo_paint(cr);
  SetColour(cr, kNight);
  cairo_rectangle(cr, 3, 3, kCardWidth - 6, kCardHeight - 6);
  cairo_fill(cr);
  SetColour(cr, kGold);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 5.5, 5.5, kCardWidth - 11, kCardHeight - 11);
  cairo_stroke(cr);
  // A diamond lattice with a small star at each crossing.
  cairo_save(cr);
  cairo_rectangle(cr, 7, 7, kCardWidth - 14, kCardHeight - 14);
  cairo_clip(cr);
  for (int k = -20; k <= 36; ++k) {
    cairo_move_to(cr, k * 12 - 200, 0);
    cairo_line_to(cr, k * 12, 200);
    cairo_move_to(cr, k * 12 + 200 - 120, 0);
    cairo_line_to(cr, k * 12 - 120, 200);
  }
  SetColour(cr, kLattice);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The medallion: rings, a sun of rays, an eight-pointed star.
  const double cx = kCardWidth / 2.0, cy = kCardHeight / 2.0;
  cairo_arc(cr, cx, cy, 36, 0, 2 * std::numbers::pi);
  FillOutline(cr, kNight, kGold, 2);
  cairo_arc(cr, cx, cy, 31, 0, 2 * std::numbers::pi);
  SetColour(cr, kGold);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  StarPath(cr, cx, cy, 28, 9, 8);
  FillOutline(cr, {236, 196, 80}, kGoldDark);
  StarPath(cr, cx, cy, 15, 6, 8);
  SetColour(cr, {252, 236, 170});
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, 4, 0, 2 * std::numbers::pi);
  FillOutline(cr, {180, 40, 60}, kGoldDark);
  // Corner suns at the ends.
  for (const double y : {26.0, kCardHeight - 26.0}) {
    cairo_arc(cr, cx, y, 10, 0, 2 * std::numbers::pi);
    FillOutline(cr, kNight, kGold, 1.2);
    StarPath(cr, cx, y, 8, 3, 8);
    SetColour(cr, kGold);
    cairo_fill(cr);
  }
  Image image = canvas.ToImage();
  MakeHalfTurnSymmetric(image);
  return image;
}

} // namespace artwork
