// The strip's sky and ground follow the suit's court: sea, desert, fields, wind.
#include "tools/artwork/MinorMotifs.h"

#include "tools/artwork/Canvas.h"
#include "tools/artwork/CardFrame.h"
#include "tools/artwork/Scenery.h"

namespace artwork {

// Paints the strip under a card's pips and supplies a small figure for its scenes. DrawMinorMotif
// lays the suit's backdrop inside a clip, then passes the rank to that suit's motif function.
// SmallFigure only fills in a Person, with sizes proportional to h, so callers can change the pose
// before drawing it.
Person SmallFigure(Pt feet, double h, Rgb robe, Rgb hair) {
  Person p;
  const double r = h * 0.13;
  p.head = {{feet.x, feet.y - h + r}, r, hair};
  p.neck = {feet.x, feet.y - h + 2.2 * r};
  p.hip = {feet.x, feet.y - h * 0.45};
  p.shoulders = h * 0.13;
  p.waist = h * 0.1;
  p.limb = h * 0.09;
  p.robe = p.sleeves = robe;
  p.legs = Mix(robe, kInk, 0.3);
  Arms(p, {feet.x - h * 0.17, feet.y - h * 0.55}, {feet.x - h * 0.17, feet.y - h * 0.38},
       {feet.x + h * 0.17, feet.y - h * 0.55}, {feet.x + h * 0.17, feet.y - h * 0.38});
  Legs(p, {feet.x - h * 0.06, feet.y - h * 0.22}, {feet.x - h * 0.07, feet.y},
       {feet.x + h * 0.06, feet.y - h * 0.22}, {feet.x + h * 0.07, feet.y});
  return p;
}

void DrawMinorMotif(cairo_t* cr, int suit, int rank) {
  constexpr unsigned kSkies[][2] = {
      {0xB8D8F2, 0xEEF4F8}, {0xF6C880, 0xFBEBD0}, {0xD8ECB8, 0xF6F2DE}, {0x9CB0D0, 0xE2E8F0}};
  constexpr Rgb kGrounds[] = {{86, 140, 200}, {232, 200, 136}, {150, 196, 100}, {170, 176, 160}};
  const Box band{kFieldBox.x, kBandTop, kFieldBox.w, kFieldBox.y + kFieldBox.h - kBandTop};
  // The clip lets backdrops and motifs overrun the strip, as the water does from -2 to 122.
  // Restoring it frees the gold line, which lies just above.
  cairo_save(cr);
  cairo_rectangle(cr, band.x, band.y, band.w, band.h);
  cairo_clip(cr);
  Sky(cr, band, kSkies[suit][0], kSkies[suit][1]);
  if (suit == 0)
    Water(cr, -2, 122, kBandGround, 172);
  else
    Ground(cr, kBandGround, kGrounds[suit]);
  // The suit indexes this table and the colours unchecked, so it must be 0 to 3.
  constexpr void (*kMotifs[])(cairo_t*, int) = {DrawCupsMotif, DrawWandsMotif, DrawPentaclesMotif,
                                                DrawSwordsMotif};
  kMotifs[suit](cr, rank);
  cairo_restore(cr);
  SetColour(cr, kGold);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, band.x, band.y - 0.5);
  cairo_line_to(cr, band.x + band.w, band.y - 0.5);
  cairo_stroke(cr);
}

} // namespace artwork
