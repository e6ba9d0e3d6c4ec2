// Drawn back to front: long hair, robe, neck, head, face, beard, headgear.
#include "tools/artwork/Figure.h"

#include "tools/artwork/Canvas.h"
#include "tools/artwork/Style.h"
#include "tools/artwork/SuitSymbols.h"

#include <cmath>
#include <numbers>

namespace artwork {
namespace {

// Builds a portrait from overlapping filled shapes, each placed by fixed offsets from the style's
// cx and headY, with y growing downwards. Only the robe also depends on bottom, where it is cut
// off. DrawFigure paints the parts one over another, so a later part hides the raw edges of the
// earlier ones, and changing the order or one part's offsets can uncover a seam elsewhere. Beard,
// Crown and Headdress share no state beyond the cairo context and the style.
constexpr double kPi = std::numbers::pi;

// The shoulders are shaped by points down to headY + 44, so bottom has to lie well below that for
// the robe to keep its form.
void Robe(cairo_t* cr, const FigureStyle& s) {
  const double x = s.cx, y = s.headY;
  cairo_move_to(cr, x - 46, s.bottom);
  cairo_curve_to(cr, x - 46, y + 44, x - 36, y + 30, x - 8, y + 24);
  cairo_line_to(cr, x + 8, y + 24);
  cairo_curve_to(cr, x + 36, y + 30, x + 46, y + 44, x + 46, s.bottom);
  cairo_close_path(cr);
  FillOutline(cr, s.robe, kInk);
  // A collar and a band of trim down the front.
  cairo_move_to(cr, x - 16, y + 25);
  cairo_curve_to(cr, x - 10, y + 38, x + 10, y + 38, x + 16, y + 25);
  cairo_curve_to(cr, x + 8, y + 30, x - 8, y + 30, x - 16, y + 25);
  FillOutline(cr, s.trim, kInk, 0.8);
  // The collar's lower edge dips to y + 34.75 in the middle, so a band starting at y + 35 meets
  // it. With headY 60 and bottom 140 the band runs from 95 for 45 units, down to the hem.
  cairo_rectangle(cr, x - 4, y + 35, 8, s.bottom - y - 35);
  FillOutline(cr, s.trim, kInk, 0.8);
}

void Face(cairo_t* cr, const FigureStyle& s) {
  const double x = s.cx, y = s.headY;
  // The neck reaches from y + 10 to y + 26. It goes on after the robe to overlap the neckline at y
  // + 24, and before the head, whose chin covers its top.
  cairo_rectangle(cr, x - 5, y + 10, 10, 16);
  FillOutline(cr, Mix(kSkin, kInk, 0.12), kInk, 0.8);
  EllipsePath(cr, x, y, 13, 15.5);
  FillOutline(cr, kSkin, kInk);
  // This hair comes down to y + 2 at the temples and would show under the helmet, whose rim ends
  // at y. Its upper edge peaks at y - 13, below the top of the head at y - 15.5, and the headgear
  // drawn later covers that strip.
  if (s.headgear != Headgear::Helmet) {
    // Hair framing the forehead.
    cairo_move_to(cr, x - 13.5, y + 2);
    cairo_curve_to(cr, x - 15, y - 18, x + 15, y - 18, x + 13.5, y + 2);
    cairo_curve_to(cr, x + 10, y - 8, x - 4, y - 10, x - 13.5, y + 2);
    FillOutline(cr, s.hair, kInk, 0.8);
  }
  // The ink set here serves the eyes, the brows and the nose, since filling and stroking leave the
  // source colour as it is.
  SetColour(cr, kInk);
  for (const double dx : {-5.0, 5.0}) {
    cairo_arc(cr, x + dx, y + 1, 1.4, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_move_to(cr, x + dx - 3, y - 3);
    cairo_curve_to(cr, x + dx - 1, y - 4.5, x + dx + 1, y - 4.5, x + dx + 3, y - 3);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, x, y + 2);
  cairo_line_to(cr, x - 1.5, y + 6.5);
  cairo_line_to(cr, x + 0.5, y + 6.5);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  SetColour(cr, {226, 150, 140}, 0.8);
  for (const double dx : {-8.0, 8.0}) {
    cairo_arc(cr, x + dx, y + 6, 2.2, 0, 2 * kPi);
    cairo_fill(cr);
  }
  SetColour(cr, {170, 70, 60});
  cairo_move_to(cr, x - 3, y + 9.5);
  cairo_curve_to(cr, x - 1, y + 11, x + 1, y + 11, x + 3, y + 9.5);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
}

// From the jaw and under the nose, the mouth left clear between moustache and beard.
void Beard(cairo_t* cr, const FigureStyle& s) {
  const double x = s.cx, y = s.headY;
  cairo_move_to(cr, x - 13, y + 2);
  cairo_curve_to(cr, x - 13, y + 22, x - 5, y + 27, x, y + 29);
  cairo_curve_to(cr, x + 5, y + 27, x + 13, y + 22, x + 13, y + 2);
  cairo_curve_to(cr, x + 11, y + 9, x + 7, y + 12.5, x, y + 13);
  cairo_curve_to(cr, x - 7, y + 12.5, x - 11, y + 9, x - 13, y + 2);
  FillOutline(cr, s.hair, kInk, 0.8);
  SetColour(cr, Mix(s.hair, kInk, 0.3));
  cairo_set_line_width(cr, 0.6);
  for (const double t : {-7.0, -3.5, 0.0, 3.5, 7.0}) {
    // Outer strands start higher because the beard's upper edge climbs towards the ears: y + 15 at
    // the centre, y + 12.9 at t = 7. They draw in to half their spread at y + 26, following the
    // taper to the chin.
    cairo_move_to(cr, x + t, y + 15 - std::abs(t) * 0.3);
    cairo_curve_to(cr, x + t * 1.1, y + 20, x + t * 0.8, y + 24, x + t * 0.5, y + 26);
  }
  cairo_stroke(cr);
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, x, y + 7);
    cairo_curve_to(cr, x + side * 3, y + 6, x + side * 6, y + 8, x + side * 6.5, y + 11);
    cairo_curve_to(cr, x + side * 4, y + 9.5, x + side * 2, y + 9, x, y + 9);
    cairo_close_path(cr);
    FillOutline(cr, s.hair, kInk, 0.6);
  }
  // Painted last, in the gap between the moustache, which ends at y + 9 in the middle, and the
  // beard, which begins at y + 13 there.
  SetColour(cr, {150, 60, 50});
  cairo_move_to(cr, x - 2.5, y + 11);
  cairo_curve_to(cr, x - 1, y + 11.8, x + 1, y + 11.8, x + 2.5, y + 11);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The width of 30 is split into equal slots with a tip in the middle of each. A king gets three
// slots of 10 with tips 16 high, a queen five slots of 6 with tips 11 high.
void Crown(cairo_t* cr, const FigureStyle& s, bool king) {
  const double x = s.cx, y = s.headY - 12;
  const int points = king ? 3 : 5;
  const double w = 30, tall = king ? 16 : 11;
  cairo_move_to(cr, x - w / 2, y);
  for (int i = 0; i < points; ++i) {
    const double left = x - w / 2 + i * w / points;
    cairo_line_to(cr, left + w / points / 2, y - tall);
    // Between tips the outline drops to 35% of the height, 5.6 for a king. After the last tip it
    // goes right down to the base line, to join the side of the band.
    cairo_line_to(cr, left + w / points, y - (i + 1 < points ? tall * 0.35 : 0));
  }
  cairo_line_to(cr, x + w / 2, y + 4);
  cairo_line_to(cr, x - w / 2, y + 4);
  cairo_close_path(cr);
  FillOutline(cr, kGold, kGoldDark);
  for (int i = 0; i < points; ++i) {
    const double px = x - w / 2 + (i + 0.5) * w / points;
    // Index 1 is the middle one of the king's three points. The cross is filled before the jewel
    // so that the jewel covers its foot.
    if (king && i == 1) {
      cairo_rectangle(cr, px - 1, y - tall - 7, 2, 7);
      cairo_rectangle(cr, px - 3, y - tall - 5, 6, 2);
      SetColour(cr, kGoldDark);
      cairo_fill(cr);
    }
    cairo_arc(cr, px, y - tall, 1.8, 0, 2 * kPi);
    FillOutline(cr, king ? Rgb{200, 40, 40} : Rgb{250, 250, 240}, kGoldDark, 0.6);
  }
  cairo_arc(cr, x, y + 1, 2, 0, 2 * kPi);
  FillOutline(cr, s.trim, kGoldDark, 0.6);
}

void Headdress(cairo_t* cr, const FigureStyle& s) {
  const double x = s.cx, y = s.headY;
  // Each Headgear value has its own case. One added to the enum without a case here would leave
  // the head bare, with the strip above the hair showing.
  switch (s.headgear) {
  case Headgear::Cap:
    EllipsePath(cr, x - 2, y - 13, 18, 6.5);
    FillOutline(cr, s.robe, kInk);
    cairo_move_to(cr, x + 6, y - 17);
    cairo_curve_to(cr, x + 16, y - 34, x + 26, y - 32, x + 30, y - 40);
    cairo_curve_to(cr, x + 24, y - 26, x + 16, y - 22, x + 9, y - 16);
    FillOutline(cr, s.trim, kInk, 0.8);
    return;
  case Headgear::Helmet:
    cairo_move_to(cr, x - 15, y - 1);
    // The dome peaks at y - 19.75, which is why the plume is rooted at y - 20. It also hides the
    // brows Face has drawn, while the eyes are centred just below the rim.
    cairo_curve_to(cr, x - 16, y - 26, x + 16, y - 26, x + 15, y - 1);
    cairo_close_path(cr);
    FillOutline(cr, kSteel, kInk);
    cairo_rectangle(cr, x - 15, y - 4, 30, 4);
    FillOutline(cr, {150, 158, 172}, kInk, 0.8);
    // Plume over the crest.
    cairo_move_to(cr, x, y - 20);
    cairo_curve_to(cr, x - 4, y - 38, x - 20, y - 40, x - 30, y - 30);
    cairo_curve_to(cr, x - 18, y - 32, x - 8, y - 28, x + 4, y - 19);
    FillOutline(cr, s.trim, kInk, 0.8);
    return;
  case Headgear::QueenCrown:
  case Headgear::KingCrown:
    return Crown(cr, s, s.headgear == Headgear::KingCrown);
  case Headgear::StarHat:
    cairo_move_to(cr, x - 22, y - 10);
    cairo_line_to(cr, x + 2, y - 56);
    cairo_line_to(cr, x + 22, y - 10);
    cairo_close_path(cr);
    FillOutline(cr, s.robe, kInk);
    // The brim is wider than the cone, 24 against 22 to each side, and is drawn after it to cover
    // its straight lower edge.
    EllipsePath(cr, x, y - 10, 24, 4);
    FillOutline(cr, s.trim, kInk, 0.8);
    StarPath(cr, x + 1, y - 30, 6, 2.5);
    FillOutline(cr, kGold, kGoldDark, 0.6);
    return;
  }
}

} // namespace

void DrawFigure(cairo_t* cr, const FigureStyle& style) {
  // Long hair goes first so that the head hides its flat top at y - 6 and the robe covers the ends
  // at y + 40, leaving the locks visible beside the face and neck.
  if (style.longHair) {
    const double x = style.cx, y = style.headY;
    cairo_move_to(cr, x - 14, y - 6);
    cairo_curve_to(cr, x - 22, y + 10, x - 22, y + 30, x - 18, y + 40);
    cairo_line_to(cr, x + 18, y + 40);
    cairo_curve_to(cr, x + 22, y + 30, x + 22, y + 10, x + 14, y - 6);
    cairo_close_path(cr);
    FillOutline(cr, style.hair, kInk, 0.8);
  }
  Robe(cr, style);
  Face(cr, style);
  if (style.beard) Beard(cr, style);
  Headdress(cr, style);
}

} // namespace artwork
