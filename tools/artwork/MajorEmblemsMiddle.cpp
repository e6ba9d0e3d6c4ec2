// Strength to Temperance.
#include "tools/artwork/Canvas.h"
#include "tools/artwork/MajorEmblems.h"
#include "tools/artwork/Style.h"
#include "tools/artwork/SuitSymbols.h"

#include <cmath>
#include <numbers>

namespace artwork {
namespace {

// Builds each picture from flat cairo shapes laid over a Sky, the furthest first. The functions
// share nothing but the cairo context they are given, and its colour, line width and line cap
// outlast the call that set them. Drawings that switch to round caps therefore put butt caps back
// once the limbs or bones are done. Edged lines are stroked twice, first wide and then narrower in
// a second colour, which needs the path either kept or laid out again.
constexpr double kPi = std::numbers::pi;

// The cup is drawn at the origin of a moved and turned space, so tilt pivots it about cx, cy
// rather than the card's corner. The restore keeps the turn from reaching later shapes.
void Cup(cairo_t* cr, double cx, double cy, double tilt) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt);
  DrawCup(cr, 0, 0, 34);
  cairo_restore(cr);
}

} // namespace

void DrawStrength(cairo_t* cr) {
  Sky(cr, 0xF7E7A0, 0xFBF4E2);
  Lemniscate(cr, 60, 42, 16);
  // A lion's head: a ragged mane, the face, the muzzle.
  for (int i = 0; i < 18; ++i) {
    // The tufts stand about 10 to 11 units apart with radius 11, so they merge into a closed,
    // ragged ring.
    const double a = i * 2 * kPi / 18;
    cairo_arc(cr, 60 + 30 * std::cos(a), 104 + 32 * std::sin(a), 11, 0, 2 * kPi);
    cairo_close_path(cr);
  }
  FillOutline(cr, {196, 110, 40}, kInk);
  // This ellipse has the mane's colour and no outline. It paints out the ink lines on the inner
  // side of the tufts, leaving only the ragged outer edge.
  EllipsePath(cr, 60, 104, 28, 30);
  SetColour(cr, {196, 110, 40});
  cairo_fill(cr);
  EllipsePath(cr, 60, 106, 22, 25);
  FillOutline(cr, {236, 184, 90}, kInk);
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, 60 + side * 9, 98, 3.5, 2.5);
    FillOutline(cr, {250, 240, 200}, kInk, 0.8);
    cairo_arc(cr, 60 + side * 9, 98, 1.3, 0, 2 * kPi);
    SetColour(cr, kInk);
    cairo_fill(cr);
    // The two halves of the muzzle overlap at x 60, the right one on top because it is drawn
    // second. The nose comes after the loop to cover the upper end of their seam.
    EllipsePath(cr, 60 + side * 6, 118, 7, 5.5);
    FillOutline(cr, {246, 220, 170}, kInk, 0.8);
  }
  cairo_move_to(cr, 54, 108);
  cairo_line_to(cr, 66, 108);
  cairo_line_to(cr, 60, 115);
  cairo_close_path(cr);
  FillOutline(cr, {120, 60, 50}, kInk, 0.8);
  // A garland of roses, the gentleness that tames him.
  for (int i = 0; i < 7; ++i) {
    // The sine lifts the middle of the row: the end roses sit at y 156 and the fourth, i = 3, at
    // 152.
    cairo_arc(cr, 24 + i * 12, 156 - 4 * std::sin(i * kPi / 6), 4.5, 0, 2 * kPi);
    FillOutline(cr, {210, 50, 60}, {120, 20, 30}, 0.7);
  }
}

void DrawHermit(cairo_t* cr) {
  Sky(cr, 0x1E2A52, 0x50628E);
  for (int i = 0; i < 9; ++i) {
    // Remainders scatter the stars in a fixed pattern within x 14 to 109 and y 34 to 83. For i =
    // 3, 111 % 96 and 159 % 50 give 29, 43.
    cairo_arc(cr, 14 + (i * 37) % 96, 34 + (i * 53) % 50, 0.9, 0, 2 * kPi);
    SetColour(cr, {230, 230, 250});
    cairo_fill(cr);
  }
  // A staff and, hanging from its crook, a lantern holding a six-pointed star.
  cairo_move_to(cr, 84, 168);
  cairo_line_to(cr, 84, 52);
  cairo_curve_to(cr, 84, 38, 64, 38, 62, 50);
  SetColour(cr, kWood);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_move_to(cr, 62, 50);
  cairo_line_to(cr, 62, 66);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The glow goes down before the lantern, so it shows only around it. Cap, case, base and star
  // all centre on x 62, where the cord hangs.
  FillGlow(cr, 62, 104, 46, {255, 237, 153}, 0.75);
  cairo_move_to(cr, 50, 74);
  cairo_line_to(cr, 74, 74);
  cairo_line_to(cr, 62, 64);
  cairo_close_path(cr);
  FillOutline(cr, kGoldDark, kInk);
  cairo_rectangle(cr, 48, 74, 28, 40);
  FillOutline(cr, {255, 236, 150}, kInk, 1.2);
  cairo_rectangle(cr, 46, 114, 32, 5);
  FillOutline(cr, kGoldDark, kInk);
  // An inner radius of 6.4 is close to 11 divided by the square root of 3, the ratio at which six
  // points read as two crossed triangles.
  StarPath(cr, 62, 95, 11, 6.4, 6);
  FillOutline(cr, {255, 250, 230}, kGold, 1);
}

void DrawWheel(cairo_t* cr) {
  Sky(cr, 0x9FC6E8, 0xF2ECDA);
  const double cx = 60, cy = 98;
  cairo_arc(cr, cx, cy, 44, 0, 2 * kPi);
  FillOutline(cr, {150, 84, 40}, kInk, 1.2);
  cairo_arc(cr, cx, cy, 36, 0, 2 * kPi);
  FillOutline(cr, {246, 226, 170}, kInk, 1);
  for (int i = 0; i < 8; ++i) {
    // A spoke every 45 degrees runs out to the rim's inner edge at 36. The studs sit half a step
    // further round, at radius 40, midway across the rim.
    const double a = i * kPi / 4;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 36 * std::cos(a), cy + 36 * std::sin(a));
    // The studs on the rim.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + 40 * std::cos(a + kPi / 8), cy + 40 * std::sin(a + kPi / 8), 2, 0, 2 * kPi);
  }
  SetColour(cr, {110, 60, 28});
  // The width of 4 serves spokes and studs alike. A circle of radius 2 stroked this wide has no
  // hole left, so it becomes a solid dot of radius 4 that fills the rim from 36 to 44.
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, 10, 0, 2 * kPi);
  FillOutline(cr, kGold, kGoldDark, 1.2);
  cairo_arc(cr, cx, cy, 3.5, 0, 2 * kPi);
  FillOutline(cr, {150, 84, 40}, kInk, 0.8);
}

void DrawJustice(cairo_t* cr) {
  Sky(cr, 0xE8D9F0, 0xFBF4E2);
  // An upright sword through the beam of a balance.
  DrawSword(cr, 60, 100, 120);
  cairo_move_to(cr, 20, 70);
  cairo_line_to(cr, 100, 70);
  SetColour(cr, kGoldDark);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  // The cords spread 14 to each side and the pan's rim 17, so the pans reach x 7 and x 113 at
  // their outer edges.
  for (const double x : {24.0, 96.0}) {
    cairo_move_to(cr, x, 70);
    cairo_line_to(cr, x - 14, 114);
    cairo_move_to(cr, x, 70);
    cairo_line_to(cr, x + 14, 114);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 17, 114);
    cairo_curve_to(cr, x - 14, 128, x + 14, 128, x + 17, 114);
    cairo_close_path(cr);
    FillOutline(cr, kGold, kGoldDark, 1);
  }
  // The boss is drawn last to cover the place where the beam crosses the sword.
  cairo_arc(cr, 60, 70, 4, 0, 2 * kPi);
  FillOutline(cr, kGold, kGoldDark);
}

void DrawHangedMan(cairo_t* cr) {
  Sky(cr, 0xCFE3C8, 0xF6F0DC);
  // A living tau cross; the man hangs from it by one foot, his head in a halo.
  cairo_rectangle(cr, 56, 40, 8, 128);
  cairo_rectangle(cr, 18, 36, 84, 8);
  FillOutline(cr, {120, 80, 40}, kInk);
  for (const double x : {24.0, 96.0, 60.0}) {
    // Comparing doubles exactly is sound here, since x is a copy of the literal 60.0 in the list.
    // That leaf goes low on the post; the other two sit on the beam.
    EllipsePath(cr, x, x == 60.0 ? 150 : 32, 5, 3);
    FillOutline(cr, kLeaf, {30, 80, 30}, 0.6);
  }
  cairo_move_to(cr, 50, 44);
  cairo_line_to(cr, 50, 58);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Legs: one straight, one bent behind to make the figure four.
  cairo_move_to(cr, 50, 58);
  cairo_line_to(cr, 50, 100);
  cairo_move_to(cr, 50, 80);
  cairo_line_to(cr, 36, 74);
  cairo_line_to(cr, 42, 96);
  SetColour(cr, {200, 50, 40});
  cairo_set_line_width(cr, 6);
  // Round caps soften the feet and the ends of the legs. The cap style stays in the context, hence
  // the return to butt after the stroke.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  RoundedRect(cr, 41, 98, 18, 30, 5);
  FillOutline(cr, {50, 90, 170}, kInk);
  cairo_arc(cr, 50, 138, 14, 0, 2 * kPi);
  SetColour(cr, {250, 214, 90});
  cairo_fill(cr);
  cairo_arc(cr, 50, 138, 7, 0, 2 * kPi);
  FillOutline(cr, kSkin, kInk);
}

void DrawDeath(cairo_t* cr) {
  Sky(cr, 0x9AA0A8, 0xE8E4DA);
  // The scythe behind a skull and crossbones.
  cairo_move_to(cr, 88, 166);
  cairo_line_to(cr, 80, 36);
  SetColour(cr, kWood);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_move_to(cr, 80, 38);
  cairo_curve_to(cr, 60, 26, 32, 34, 18, 54);
  cairo_curve_to(cr, 38, 44, 60, 42, 81, 48);
  cairo_close_path(cr);
  FillOutline(cr, kSteel, kInk);
  // Each bone is finished, ink and then white, before the next begins, so the second passes
  // cleanly over the first at 60, 134. Keeping the path lets the 7-wide stroke lie on the 9-wide
  // one and leave a rim of one unit.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 60 - side * 32, 118);
    cairo_line_to(cr, 60 + side * 32, 150);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    SetColour(cr, {246, 242, 228});
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  }
  cairo_arc(cr, 60, 96, 24, 0, 2 * kPi);
  FillOutline(cr, {246, 242, 228}, kInk, 1.2);
  RoundedRect(cr, 48, 108, 24, 18, 4);
  FillOutline(cr, {246, 242, 228}, kInk, 1.2);
  // This ink colour also serves the nose and the lines between the teeth below.
  SetColour(cr, kInk);
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, 60 + side * 9, 96, 6, 7);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 60, 104);
  cairo_line_to(cr, 57, 110);
  cairo_line_to(cr, 63, 110);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 52 + i * 5.3, 116);
    cairo_line_to(cr, 52 + i * 5.3, 126);
  }
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void DrawTemperance(cairo_t* cr) {
  Sky(cr, 0xCDE7F2, 0xF4EEDA);
  // Wings behind, and water passing from one cup to the other.
  for (const double side : {-1.0, 1.0})
    for (int f = 0; f < 4; ++f) {
      // Going outwards, each feather starts lower and is shorter, yet still reaches further: the
      // tips lie 34, 39, 44 and 49 units from the middle.
      EllipsePath(cr, 60 + side * (18 + f * 7), 60 + f * 6, 16 - f * 2, 5);
      FillOutline(cr, {250, 246, 236}, {170, 160, 150}, 0.7);
    }
  cairo_move_to(cr, 60, 42);
  cairo_line_to(cr, 70, 58);
  cairo_line_to(cr, 50, 58);
  cairo_close_path(cr);
  FillOutline(cr, kGold, kGoldDark);
  Cup(cr, 34, 92, -0.6);
  Cup(cr, 84, 140, 0);
  cairo_move_to(cr, 42, 80);
  cairo_curve_to(cr, 66, 78, 84, 100, 84, 124);
  SetColour(cr, {60, 140, 210});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The same curve again, thin and pale, puts a highlight along the middle of the stream.
  cairo_move_to(cr, 42, 80);
  cairo_curve_to(cr, 66, 78, 84, 100, 84, 124);
  SetColour(cr, {190, 226, 250});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

} // namespace artwork
