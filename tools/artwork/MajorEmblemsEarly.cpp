// The Fool to The Chariot.
#include "tools/artwork/Canvas.h"
#include "tools/artwork/CardFrame.h"
#include "tools/artwork/MajorEmblems.h"
#include "tools/artwork/SuitSymbols.h"

#include <cmath>
#include <numbers>

namespace artwork {
namespace {

// Paints the emblems of eight trumps in fixed card coordinates, mostly mirrored about the centre
// line x = 60. Each scene lays its ground with Sky and then stacks shapes back to front, so the
// order of the calls decides what covers what. Sky, Lemniscate and Rays have external linkage,
// unlike the helpers above them. Lemniscate strokes its own figure, while Rays only adds to the
// current path and leaves the painting to its caller. Colour and line width stay set in the cairo
// context from one stroke to the next, and several scenes rely on that.
constexpr double kPi = std::numbers::pi;

// Takes 0xRRGGBB. Each cast keeps the low eight bits, so 0xCFE6F7 gives 207, 230, 247, and
// anything above the low 24 bits is dropped.
Rgb FromHex(unsigned v) {
  return {std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
}

} // namespace

// Has to come first in a scene, as a ground laid later would cover the emblem.
void Sky(cairo_t* cr, unsigned topRgb, unsigned bottomRgb) {
  DrawFieldGround(cr, kTrumpFieldBox, FromHex(topRgb), FromHex(bottomRgb));
}

// Four curves form a figure eight of half-width a: out over the right loop, back beneath it, then
// the same on the left. The control points on either side of the centre lie on one straight line,
// so the strokes cross there without a kink. With a = 20 it is 40 wide and reaches about 8 above
// and below cy.
void Lemniscate(cairo_t* cr, double cx, double cy, double a) {
  cairo_move_to(cr, cx, cy);
  cairo_curve_to(cr, cx + a * 0.5, cy - a * 0.6, cx + a, cy - a * 0.5, cx + a, cy);
  cairo_curve_to(cr, cx + a, cy + a * 0.5, cx + a * 0.5, cy + a * 0.6, cx, cy);
  cairo_curve_to(cr, cx - a * 0.5, cy - a * 0.6, cx - a, cy - a * 0.5, cx - a, cy);
  cairo_curve_to(cr, cx - a, cy + a * 0.5, cx - a * 0.5, cy + a * 0.6, cx, cy);
  SetColour(cr, kGoldDark);
  cairo_set_line_width(cr, 3.2);
  // The path is kept for a second, narrower stroke, which leaves 0.8 of dark gold showing along
  // each side.
  cairo_stroke_preserve(cr);
  SetColour(cr, kGold);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

// Adds count separate triangles, with every second one cut to 0.8 of outer. A base takes up 45% of
// the spacing, so neighbours don't touch. An even count keeps long and short alternating all the
// way round; an odd one puts two long rays side by side.
void Rays(cairo_t* cr, double cx, double cy, double inner, double outer, int count) {
  for (int i = 0; i < count; ++i) {
    const double a = i * 2 * kPi / count, w = kPi / count * 0.45;
    const double r = i % 2 == 0 ? outer : outer * 0.8;
    cairo_move_to(cr, cx + inner * std::cos(a - w), cy + inner * std::sin(a - w));
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    cairo_line_to(cr, cx + inner * std::cos(a + w), cy + inner * std::sin(a + w));
    cairo_close_path(cr);
  }
}

void DrawFool(cairo_t* cr) {
  Sky(cr, 0xCFE6F7, 0xFBF4E2);
  // A jester's cap: three drooping points in motley, bells at their tips.
  const Rgb colours[] = {{200, 50, 40}, {60, 140, 70}, {230, 180, 40}};
  // Each point: base left, two controls, tip, two controls, base right.
  const double horns[][14] = {{28, 120, 22, 100, 8, 92, 18, 76, 36, 84, 48, 100, 56, 120},
                              {92, 120, 98, 100, 112, 92, 102, 76, 84, 84, 72, 100, 64, 120},
                              {42, 120, 42, 90, 52, 64, 60, 46, 68, 64, 78, 90, 78, 120}};
  // These repeat the tips in horns, the fourth pair of each row, and must change along with them.
  // The bells have a loop of their own after all the horns, so that no horn is painted over a
  // bell.
  const double tips[][2] = {{18, 76}, {102, 76}, {60, 46}};
  for (int i = 0; i < 3; ++i) {
    const double* h = horns[i];
    cairo_move_to(cr, h[0], h[1]);
    cairo_curve_to(cr, h[2], h[3], h[4], h[5], h[6], h[7]);
    cairo_curve_to(cr, h[8], h[9], h[10], h[11], h[12], h[13]);
    cairo_close_path(cr);
    FillOutline(cr, colours[i], kInk);
  }
  // The band starts at 118 and covers the bases of the horns, which end at y = 120.
  RoundedRect(cr, 26, 118, 68, 14, 5);
  FillOutline(cr, {120, 60, 140}, kInk);
  for (const auto& t : tips) {
    cairo_arc(cr, t[0], t[1], 5, 0, 2 * kPi);
    FillOutline(cr, kGold, kGoldDark);
  }
  // A white rose below, the Fool's innocence.
  for (int i = 0; i < 5; ++i) {
    // Petals sit 72 degrees apart, and taking off a quarter turn puts the first straight up at
    // (60, 144).
    const double a = i * 2 * kPi / 5 - kPi / 2;
    cairo_arc(cr, 60 + 6 * std::cos(a), 150 + 6 * std::sin(a), 5.5, 0, 2 * kPi);
    FillOutline(cr, {255, 255, 255}, {150, 140, 130}, 0.8);
  }
  cairo_arc(cr, 60, 150, 3, 0, 2 * kPi);
  FillOutline(cr, kGold, kGoldDark, 0.6);
}

void DrawMagician(cairo_t* cr) {
  Sky(cr, 0xF6E27A, 0xFBF4E2);
  Lemniscate(cr, 60, 46, 20);
  // A raised wand above the table and the four suits laid out upon it.
  cairo_rectangle(cr, 57, 62, 6, 48);
  FillOutline(cr, {250, 250, 245}, kInk);
  cairo_rectangle(cr, 14, 124, 92, 8);
  FillOutline(cr, {150, 84, 40}, kInk);
  cairo_rectangle(cr, 22, 132, 6, 30);
  FillOutline(cr, {120, 64, 30}, kInk);
  cairo_rectangle(cr, 92, 132, 6, 30);
  FillOutline(cr, {120, 64, 30}, kInk);
  // A height of 22 about y = 112 and a size of 16 about y = 115 both end at 123, just above the
  // table top at 124.
  DrawCup(cr, 25, 112, 22);
  DrawWand(cr, 46, 112, 22);
  DrawPentacle(cr, 74, 115, 16);
  DrawSword(cr, 95, 112, 22);
}

void DrawHighPriestess(cairo_t* cr) {
  Sky(cr, 0x223870, 0x5C74B0);
  // The pillars B and J with a veil between them.
  cairo_rectangle(cr, 30, 70, 60, 90);
  SetColour(cr, {60, 110, 160});
  cairo_fill(cr);
  for (int i = 0; i < 2; ++i) {
    const double x = i == 0 ? 16 : 86;
    const Rgb body = i == 0 ? Rgb{40, 36, 40} : Rgb{240, 236, 226};
    cairo_rectangle(cr, x, 56, 18, 110);
    FillOutline(cr, body, kInk);
    cairo_rectangle(cr, x - 3, 52, 24, 6);
    FillOutline(cr, kGold, kGoldDark);
    DrawCentredLine(cr, i == 0 ? "B" : "J", x + 9, 120, {"DejaVu Serif", true}, 12,
                    i == 0 ? Rgb{240, 236, 226} : Rgb{40, 36, 40});
  }
  // The triple moon: a full moon between two crescents.
  cairo_arc(cr, 60, 44, 9, 0, 2 * kPi);
  FillOutline(cr, {250, 250, 240}, {150, 150, 170});
  for (const double side : {-1.0, 1.0}) {
    cairo_arc(cr, 60 + side * 20, 44, 9, 0, 2 * kPi);
    SetColour(cr, {250, 250, 240});
    cairo_fill(cr);
    // A crescent is a moon disc partly covered by a smaller one set 4 further out, which leaves
    // the bright edge facing the full moon. The covering colour {34, 56, 112} is the sky's top
    // colour 0x223870, so the two must change together or the disc will show.
    cairo_arc(cr, 60 + side * 24, 44, 8, 0, 2 * kPi);
    SetColour(cr, {34, 56, 112});
    cairo_fill(cr);
  }
  // The scroll in her lap.
  RoundedRect(cr, 44, 102, 32, 20, 3);
  FillOutline(cr, {246, 236, 200}, kInk);
  DrawCentredLine(cr, "TORA", 60, 116, {"DejaVu Sans", true}, 7.5, kInk);
}

void DrawEmpress(cairo_t* cr) {
  Sky(cr, 0xF8DDE4, 0xE8F0D2);
  // Twelve stars in an arc, a heart-shaped shield bearing the sign of Venus, ripe wheat.
  for (int i = 0; i < 12; ++i) {
    // Dividing by 11 gives twelve stars with eleven gaps, both ends included. As y grows
    // downwards, angles from pi to 2 pi run over the top, from (16, 86) to (104, 86).
    const double a = kPi + i * kPi / 11;
    StarPath(cr, 60 + 44 * std::cos(a), 86 + 46 * std::sin(a), 4.2, 1.8);
    FillOutline(cr, kGold, kGoldDark, 0.5);
  }
  cairo_move_to(cr, 60, 140);
  cairo_curve_to(cr, 20, 110, 26, 62, 60, 78);
  cairo_curve_to(cr, 94, 62, 100, 110, 60, 140);
  FillOutline(cr, {200, 60, 90}, kInk, 1.2);
  cairo_arc(cr, 60, 96, 10, 0, 2 * kPi);
  SetColour(cr, kGold);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  // The stem starts at the bottom of the ring, 96 + 10, and is stroked with the ring's colour and
  // width.
  cairo_move_to(cr, 60, 106);
  cairo_line_to(cr, 60, 126);
  cairo_move_to(cr, 52, 117);
  cairo_line_to(cr, 68, 117);
  cairo_stroke(cr);
  for (int i = 0; i < 7; ++i) {
    const double x = 20 + i * 13.3;
    cairo_move_to(cr, x, 168);
    cairo_line_to(cr, x + 2, 148);
    SetColour(cr, {170, 140, 50});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The ear comes after the stalk to cover its upper end, reaching from 140 down to 152 where
    // the stalk stops at 148.
    EllipsePath(cr, x + 2, 146, 2.6, 6);
    FillOutline(cr, {232, 196, 80}, {170, 140, 50}, 0.6);
  }
}

void DrawEmperor(cairo_t* cr) {
  Sky(cr, 0xF4B66A, 0xFBF0DC);
  // A stone throne crowned with rams' horns, the ankh sceptre before it.
  cairo_rectangle(cr, 24, 50, 72, 112);
  FillOutline(cr, {160, 150, 140}, kInk);
  cairo_rectangle(cr, 32, 58, 56, 96);
  FillOutline(cr, {186, 60, 40}, kInk);
  for (const double side : {-1.0, 1.0}) {
    const double x = 60 + side * 36;
    // This is the spiral's point for i = 0, 14 above its centre at y = 52. The 24 steps of an
    // eighth of pi make one and a half turns while the radius shrinks to 2, and side mirrors the
    // horn.
    cairo_move_to(cr, x, 38);
    for (int i = 1; i <= 24; ++i) {
      const double a = i * kPi / 8, r = 14 - i * 0.5;
      cairo_line_to(cr, x + side * r * std::sin(a), 52 - r * std::cos(a));
    }
    SetColour(cr, {236, 226, 204});
    cairo_set_line_width(cr, 4);
    // Keeping the path lets the thin ink line run along the middle of the pale horn.
    cairo_stroke_preserve(cr);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_arc(cr, 60, 82, 10, 0, 2 * kPi);
  SetColour(cr, kGold);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // The ring's stroke reaches 2.5 beyond its radius, to y = 94.5, so a crossbar starting at 94
  // joins it without a gap.
  cairo_rectangle(cr, 42, 94, 36, 6);
  cairo_rectangle(cr, 57, 94, 6, 50);
  SetColour(cr, kGold);
  cairo_fill(cr);
}

void DrawHierophant(cairo_t* cr) {
  Sky(cr, 0xD9D2C0, 0xFBF4E2);
  // The triple tiara.
  for (int i = 0; i < 3; ++i) {
    // Tiers are 40, 32 and 24 wide and rise by 18. A dome peaks 16.5 above its base, so the next
    // tier's gold band, whose lower edge is 17 above, sits right on it.
    const double w = 40 - i * 8, y = 100 - i * 18;
    cairo_move_to(cr, 60 - w / 2, y);
    cairo_curve_to(cr, 60 - w / 2, y - 22, 60 + w / 2, y - 22, 60 + w / 2, y);
    cairo_close_path(cr);
    FillOutline(cr, {240, 236, 226}, kInk);
    cairo_rectangle(cr, 60 - w / 2 - 1, y - 4, w + 2, 5);
    FillOutline(cr, kGold, kGoldDark, 0.8);
  }
  cairo_arc(cr, 60, 44, 4, 0, 2 * kPi);
  FillOutline(cr, kGold, kGoldDark);
  // Crossed keys, one gold and one silver.
  for (const double side : {-1.0, 1.0}) {
    // Each key is drawn upright around its own origin and then turned. Without the restore the
    // second turn would add to the first, -0.7 + 0.7 = 0, and the silver key would stand straight
    // and out of place.
    cairo_save(cr);
    cairo_translate(cr, 60, 134);
    cairo_rotate(cr, side * 0.7);
    const Rgb metal = side < 0 ? kGold : kSteel;
    cairo_arc(cr, 0, -26, 7, 0, 2 * kPi);
    // The inner circle runs the opposite way, so under cairo's default winding rule it leaves a
    // hole in the bow.
    cairo_arc_negative(cr, 0, -26, 3.5, 2 * kPi, 0);
    FillOutline(cr, metal, kInk, 0.8);
    cairo_rectangle(cr, -2, -19, 4, 44);
    FillOutline(cr, metal, kInk, 0.8);
    cairo_rectangle(cr, 2, 16, 8, 4);
    cairo_rectangle(cr, 2, 22, 6, 3);
    FillOutline(cr, metal, kInk, 0.8);
    cairo_restore(cr);
  }
}

void DrawLovers(cairo_t* cr) {
  Sky(cr, 0xFFE9A8, 0xF6D8DC);
  // A winged sun above two joined hearts.
  Rays(cr, 60, 52, 12, 24, 16);
  SetColour(cr, {246, 190, 60});
  cairo_fill(cr);
  // The disc has the same radius as the foot of the rays and is painted over it, hiding their flat
  // bases.
  cairo_arc(cr, 60, 52, 12, 0, 2 * kPi);
  FillOutline(cr, kGold, kGoldDark);
  for (const double side : {-1.0, 1.0}) {
    for (int f = 0; f < 3; ++f) {
      // Feathers step outwards and down by 4 and get shorter, from 12 to 8. The innermost begins
      // 14 from the centre, clear of the disc, and the wings cover the rays behind them.
      EllipsePath(cr, 60 + side * (26 + f * 4), 50 + f * 4, 12 - f * 2, 4);
      FillOutline(cr, {255, 255, 255}, {150, 140, 140}, 0.7);
    }
  }
  for (int i = 0; i < 2; ++i) {
    // Each heart is about 20 wide to either side of its x, so the two overlap by some 12 units,
    // with the right one on top.
    const double x = i == 0 ? 46 : 74, y = 106;
    cairo_move_to(cr, x, y + 34);
    cairo_curve_to(cr, x - 34, y + 6, x - 20, y - 26, x, y - 8);
    cairo_curve_to(cr, x + 20, y - 26, x + 34, y + 6, x, y + 34);
    FillOutline(cr, i == 0 ? Rgb{210, 40, 60} : Rgb{236, 100, 120}, kInk, 1.2);
  }
}

void DrawChariot(cairo_t* cr) {
  Sky(cr, 0xBFD8EE, 0xEDE6D2);
  // A starry canopy on four posts over the chariot's box, two wheels below.
  cairo_rectangle(cr, 22, 52, 76, 12);
  FillOutline(cr, {40, 60, 130}, kInk);
  for (int i = 0; i < 5; ++i) {
    StarPath(cr, 30 + i * 15, 58, 3.5, 1.5);
    SetColour(cr, kGold);
    cairo_fill(cr);
  }
  for (const double x : {26.0, 92.0}) {
    cairo_rectangle(cr, x, 64, 3, 40);
    FillOutline(cr, kGold, kGoldDark, 0.6);
  }
  // The box begins at 102 and is drawn after the posts to cover their feet, which end at 104.
  cairo_rectangle(cr, 20, 102, 80, 36);
  FillOutline(cr, {170, 170, 180}, kInk);
  StarPath(cr, 60, 120, 11, 4.5, 8);
  FillOutline(cr, kGold, kGoldDark);
  for (const double x : {30.0, 90.0}) {
    cairo_arc(cr, x, 146, 15, 0, 2 * kPi);
    FillOutline(cr, {140, 84, 40}, kInk, 1.2);
    for (int s = 0; s < 4; ++s) {
      // Each line crosses the whole wheel, so four angles from 0 to 135 degrees give eight spokes.
      // They stop at 13 of the wheel's 15, and the hub drawn afterwards covers their crossing.
      const double a = s * kPi / 4;
      cairo_move_to(cr, x - 13 * std::cos(a), 146 - 13 * std::sin(a));
      cairo_line_to(cr, x + 13 * std::cos(a), 146 + 13 * std::sin(a));
    }
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, x, 146, 3.5, 0, 2 * kPi);
    FillOutline(cr, kGold, kGoldDark, 0.6);
  }
}

} // namespace artwork
