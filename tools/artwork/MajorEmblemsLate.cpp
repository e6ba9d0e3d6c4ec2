// The Devil to The world, and the table of all the emblems.
#include "tools/artwork/Canvas.h"
#include "tools/artwork/MajorEmblems.h"
#include "tools/artwork/Style.h"
#include "tools/artwork/SuitSymbols.h"

#include <array>
#include <cmath>
#include <numbers>

namespace artwork {
namespace {

// Paints trump pictures as layered cairo shapes and looks up the painter for a trump number. Each
// picture begins with Sky and works from back to front, because later fills cover earlier ones.
// Points collect in cairo's current path until a fill or stroke uses them up, while the colour and
// line width stay set for later calls. Coordinates are card units with y growing downwards, and
// loops over side -1 and 1 mirror a shape about x = 60. EmblemOf only returns a function; the
// caller runs it with its own context.
constexpr double kPi = std::numbers::pi;

// The five circles overlap into one puff because their centres are w / 4 apart and their radius is
// w / 5. The cloud is therefore 1.4 w wide: for w = 72 at cx = 60 it runs from 9.6 to 110.4.
void Cloud(cairo_t* cr, double cx, double cy, double w) {
  for (int i = 0; i < 5; ++i)
    cairo_arc(cr, cx - w / 2 + i * w / 4, cy - (i % 2) * 4, w / 5, 0, 2 * kPi);
  SetColour(cr, {250, 250, 252});
  cairo_fill(cr);
}

// All features scale with r. For r = 30 the eyes sit 10.5 either side of cx with radius 2.7. The
// mouth arc runs from 0.2 to 0.8 pi, which passes through the bottom of the circle as y grows
// downwards, so it smiles.
void Face(cairo_t* cr, double cx, double cy, double r) {
  SetColour(cr, kGoldDark);
  for (const double side : {-1.0, 1.0}) {
    cairo_arc(cr, cx + side * r * 0.35, cy - r * 0.15, r * 0.09, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy + r * 0.1, r * 0.4, 0.2 * kPi, 0.8 * kPi);
  cairo_set_line_width(cr, r * 0.07);
  cairo_stroke(cr);
}

} // namespace

void DrawDevil(cairo_t* cr) {
  Sky(cr, 0x301418, 0x7A2A22);
  // Bat wings, a horned head with an inverted star, two chains.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 60, 80);
    cairo_line_to(cr, 60 + side * 48, 48);
    // The lower edge returns from the wing tip in three scallops, ending 34, 24 and 14 units from
    // the middle at y 82, 86 and 90. The wing root at 60, 80 is later hidden by the head.
    for (int i = 0; i < 3; ++i)
      cairo_curve_to(cr, 60 + side * (40 - i * 10), 66 + i * 6, 60 + side * (38 - i * 10),
                     70 + i * 6, 60 + side * (34 - i * 10), 82 + i * 4);
    cairo_close_path(cr);
    FillOutline(cr, {90, 40, 60}, {20, 10, 10});
    cairo_move_to(cr, 60 + side * 12, 62);
    cairo_curve_to(cr, 60 + side * 18, 50, 60 + side * 24, 42, 60 + side * 22, 32);
    cairo_curve_to(cr, 60 + side * 16, 42, 60 + side * 10, 50, 60 + side * 5, 60);
    FillOutline(cr, {236, 226, 204}, {20, 10, 10});
  }
  EllipsePath(cr, 60, 84, 20, 24);
  FillOutline(cr, {200, 70, 50}, {20, 10, 10});
  // The half-turn is made about the star's own centre. Cairo keeps the path across a restore, so
  // the star stays turned while FillOutline works in plain card coordinates.
  cairo_save(cr);
  cairo_translate(cr, 60, 70);
  cairo_rotate(cr, kPi);
  StarPath(cr, 0, 0, 7, 2.8);
  cairo_restore(cr);
  FillOutline(cr, kGold, {20, 10, 10}, 0.6);
  SetColour(cr, {255, 230, 80});
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 60 + side * 4, 82);
    cairo_line_to(cr, 60 + side * 14, 78);
    cairo_line_to(cr, 60 + side * 12, 84);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 50, 96);
  cairo_curve_to(cr, 56, 100, 64, 100, 70, 96);
  SetColour(cr, {20, 10, 10});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (const double x : {34.0, 86.0})
    for (int link = 0; link < 5; ++link) {
      // Links alternate wide and narrow, as if every second one were seen edge-on. With centres 10
      // apart and a half-height of 5.5, neighbours overlap by one unit and look threaded.
      EllipsePath(cr, x, 120 + link * 10, link % 2 ? 2 : 3.5, 5.5);
      SetColour(cr, {190, 196, 206});
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    }
}

void DrawTower(cairo_t* cr) {
  Sky(cr, 0x2A2E4A, 0x6C6480);
  // A tower struck by lightning, its crown knocked off, flames at the windows.
  cairo_move_to(cr, 38, 168);
  cairo_line_to(cr, 44, 66);
  cairo_line_to(cr, 76, 66);
  cairo_line_to(cr, 82, 168);
  cairo_close_path(cr);
  FillOutline(cr, {170, 160, 150}, kInk);
  // Four merlons, 6 wide and 9 apart, stand on the tower's top edge at y 66. They fill x 42 to 75
  // over a top that spans 44 to 76.
  for (int i = 0; i < 4; ++i) {
    cairo_rectangle(cr, 42 + i * 9, 58, 6, 8);
  }
  FillOutline(cr, {170, 160, 150}, kInk);
  // The first element names the type, and the bare braces after it are converted to the same
  // two-element array.
  for (const auto& [x, y] : {std::array{52.0, 86.0}, {64.0, 110.0}, {52.0, 134.0}}) {
    RoundedRect(cr, x, y, 8, 12, 3);
    FillOutline(cr, {250, 160, 40}, kInk, 0.8);
  }
  // The crown is built upright round its own origin, then tilted by half a radian as it tumbles.
  // Its three points rise to y -6 between base points at x -14, -4, 6 and 16.
  cairo_save(cr);
  cairo_translate(cr, 86, 50);
  cairo_rotate(cr, 0.5);
  cairo_move_to(cr, -14, 6);
  for (int i = 0; i < 3; ++i) {
    cairo_line_to(cr, -14 + i * 10 + 5, -6);
    cairo_line_to(cr, -14 + (i + 1) * 10, 6);
  }
  cairo_close_path(cr);
  cairo_restore(cr);
  FillOutline(cr, kGold, kGoldDark);
  cairo_move_to(cr, 22, 28);
  cairo_line_to(cr, 46, 46);
  cairo_line_to(cr, 38, 48);
  cairo_line_to(cr, 60, 64);
  cairo_line_to(cr, 40, 54);
  cairo_line_to(cr, 46, 52);
  cairo_close_path(cr);
  FillOutline(cr, {255, 240, 120}, {250, 180, 40});
  // The multiplications and remainders scatter the sparks without a random source, so each run
  // gives the same picture. For i = 3, 87 % 76 and 123 % 70 put the spark at 33, 133.
  for (int i = 0; i < 6; ++i) {
    cairo_arc(cr, 22 + (i * 29) % 76, 80 + (i * 41) % 70, 2.2, 0, 2 * kPi);
    SetColour(cr, {250, 200, 80});
    cairo_fill(cr);
  }
}

void DrawStar(cairo_t* cr) {
  Sky(cr, 0x14224A, 0x3C5C8E);
  StarPath(cr, 60, 68, 30, 10, 8);
  FillOutline(cr, {255, 224, 90}, kGoldDark);
  StarPath(cr, 60, 68, 18, 6, 8);
  SetColour(cr, {255, 250, 210});
  cairo_fill(cr);
  for (int i = 0; i < 7; ++i) {
    // The angles spread the stars across the width, and flipping the sign on alternate ones swaps
    // sides, so that neighbours in the loop don't form a row. For example, i = 0 lands near x 14.6
    // and i = 1 near x 97.2.
    const double a = kPi * (0.05 + i * 0.15);
    StarPath(cr, 60 + 46 * std::cos(a) * (i % 2 ? 1 : -1), 40 + (i * 17) % 60, 5, 2, 8);
    SetColour(cr, {250, 250, 255});
    cairo_fill(cr);
  }
  // Water at the bottom, and a stream poured into it.
  cairo_rectangle(cr, 7, 140, 106, 29);
  SetColour(cr, {50, 110, 180});
  cairo_fill(cr);
  // Each ripple starts with its own move_to, so the one stroke after the loop draws all three
  // without joining them.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 14 + i * 34, 150 + i * 5);
    cairo_curve_to(cr, 20 + i * 34, 146 + i * 5, 26 + i * 34, 154 + i * 5, 32 + i * 34,
                   150 + i * 5);
  }
  SetColour(cr, {170, 210, 240});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void DrawMoon(cairo_t* cr) {
  Sky(cr, 0x1C2850, 0x5A6C98);
  // A crescent with a face inside a pale full moon, drops falling, two towers.
  Rays(cr, 60, 64, 30, 40, 24);
  SetColour(cr, {210, 214, 236});
  cairo_fill(cr);
  cairo_arc(cr, 60, 64, 28, 0, 2 * kPi);
  FillOutline(cr, {232, 232, 244}, {150, 156, 190});
  cairo_arc(cr, 56, 64, 24, 0.5 * kPi, 1.5 * kPi);
  cairo_arc_negative(cr, 48, 64, 20, 1.5 * kPi, 0.5 * kPi);
  cairo_close_path(cr);
  FillOutline(cr, {250, 224, 110}, kGoldDark);
  for (int i = 0; i < 5; ++i) {
    // The drops fall in a zigzag, odd ones 6 lower. Each is pointed at y - 5 and round at y + 3,
    // its two curves mirrored about x.
    const double x = 30 + i * 15, y = 102 + (i % 2) * 6;
    cairo_move_to(cr, x, y - 5);
    cairo_curve_to(cr, x + 3, y, x + 3, y + 3, x, y + 3);
    cairo_curve_to(cr, x - 3, y + 3, x - 3, y, x, y - 5);
    SetColour(cr, {250, 224, 110});
    cairo_fill(cr);
  }
  for (const double x : {12.0, 90.0}) {
    cairo_rectangle(cr, x, 118, 18, 51);
    FillOutline(cr, {150, 140, 130}, kInk);
    // Merlons at x, x + 7 and x + 14, each 4 wide, end flush with the 18-wide tower.
    for (int i = 0; i < 3; ++i)
      cairo_rectangle(cr, x + i * 7, 113, 4, 5);
    FillOutline(cr, {150, 140, 130}, kInk);
    cairo_rectangle(cr, x + 7, 130, 4, 8);
    FillOutline(cr, {250, 210, 100}, kInk, 0.6);
  }
  cairo_move_to(cr, 60, 169);
  cairo_curve_to(cr, 52, 150, 68, 140, 60, 122);
  SetColour(cr, {220, 200, 160});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void DrawSun(cairo_t* cr) {
  Sky(cr, 0x8CC8F0, 0xFFF4C8);
  // Rays only adds to the path. The inner radius of 30 equals the disc's, so the disc drawn next
  // meets the feet of the rays.
  Rays(cr, 60, 78, 30, 48, 16);
  FillOutline(cr, {250, 170, 40}, {220, 120, 20}, 0.8);
  cairo_arc(cr, 60, 78, 30, 0, 2 * kPi);
  FillOutline(cr, {255, 214, 60}, kGoldDark, 1.2);
  Face(cr, 60, 78, 30);
  // Sunflowers along a wall.
  cairo_rectangle(cr, 7, 150, 106, 19);
  FillOutline(cr, {200, 140, 100}, kInk);
  for (int i = 0; i < 4; ++i) {
    const double x = 22 + i * 25;
    cairo_move_to(cr, x, 150);
    cairo_line_to(cr, x, 138);
    SetColour(cr, kLeaf);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The flower head reaches down to y 142 and so covers the top of the stem at 138.
    StarPath(cr, x, 134, 8, 4, 10);
    FillOutline(cr, {255, 200, 30}, {200, 130, 20}, 0.6);
    cairo_arc(cr, x, 134, 3, 0, 2 * kPi);
    SetColour(cr, {110, 60, 20});
    cairo_fill(cr);
  }
}

void DrawJudgment(cairo_t* cr) {
  Sky(cr, 0x7FA8D8, 0xF4EEE0);
  Rays(cr, 60, 40, 10, 40, 14);
  SetColour(cr, {255, 244, 190});
  cairo_fill(cr);
  Cloud(cr, 60, 56, 72);
  // A trumpet sounding downwards, a banner with a red cross hanging from it.
  cairo_move_to(cr, 40, 56);
  cairo_line_to(cr, 84, 112);
  SetColour(cr, kGoldDark);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // The stroke has used up the path, so the tube is laid out again. Gold 3 wide over dark 5 wide
  // leaves a dark edge of one unit on each side.
  cairo_move_to(cr, 40, 56);
  cairo_line_to(cr, 84, 112);
  SetColour(cr, kGold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, 78, 104);
  cairo_line_to(cr, 98, 108);
  cairo_line_to(cr, 88, 126);
  cairo_close_path(cr);
  FillOutline(cr, kGold, kGoldDark);
  cairo_rectangle(cr, 46, 68, 26, 22);
  FillOutline(cr, {255, 255, 255}, kInk, 0.8);
  // Both bars centre on the banner's middle at 59, 79 and stop 2 units short of its edges. Their
  // overlap stays filled under cairo's default winding rule.
  cairo_rectangle(cr, 57, 70, 4, 18);
  cairo_rectangle(cr, 48, 77, 22, 4);
  SetColour(cr, {210, 30, 40});
  cairo_fill(cr);
  // The risen rising from their graves.
  for (const double x : {24.0, 96.0}) {
    RoundedRect(cr, x - 11, 146, 22, 23, 2);
    FillOutline(cr, {130, 130, 140}, kInk);
    cairo_arc(cr, x, 134, 6, 0, 2 * kPi);
    FillOutline(cr, {236, 228, 216}, kInk);
    cairo_move_to(cr, x - 6, 146);
    cairo_line_to(cr, x - 12, 124);
    cairo_move_to(cr, x + 6, 146);
    cairo_line_to(cr, x + 12, 124);
    SetColour(cr, {236, 228, 216});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

void DrawWorld(cairo_t* cr) {
  Sky(cr, 0xBFE0F0, 0xEAF2DA);
  // A globe inside an oval laurel wreath tied with red ribbons.
  cairo_arc(cr, 60, 97, 26, 0, 2 * kPi);
  FillOutline(cr, {60, 120, 200}, kInk, 1.2);
  cairo_move_to(cr, 44, 82);
  cairo_curve_to(cr, 54, 76, 62, 86, 58, 96);
  cairo_curve_to(cr, 54, 106, 44, 100, 40, 92);
  cairo_close_path(cr);
  cairo_move_to(cr, 66, 90);
  cairo_curve_to(cr, 78, 86, 84, 100, 76, 112);
  cairo_curve_to(cr, 68, 116, 62, 104, 66, 90);
  cairo_close_path(cr);
  FillOutline(cr, {90, 170, 80}, {40, 90, 40}, 0.7);
  for (int i = 0; i < 28; ++i) {
    const double a = i * 2 * kPi / 28;
    cairo_save(cr);
    cairo_translate(cr, 60 + 42 * std::cos(a), 97 + 60 * std::sin(a));
    // A quarter turn beyond a lays the leaf roughly along the oval, and the alternating half
    // radian splays neighbours to either side. Each leaf is outlined before the next one is drawn,
    // so they overlap like scales.
    cairo_rotate(cr, a + kPi / 2 + (i % 2 ? 0.5 : -0.5));
    EllipsePath(cr, 0, 0, 7, 3.2);
    cairo_restore(cr);
    FillOutline(cr, kLeaf, {30, 80, 30}, 0.6);
  }
  // These heights are the top and bottom of the wreath, 97 - 60 and 97 + 60. Each bow is two loops
  // that leave the knot and come back to it.
  for (const double y : {37.0, 157.0}) {
    cairo_move_to(cr, 60, y);
    cairo_curve_to(cr, 48, y - 8, 46, y + 8, 60, y);
    cairo_curve_to(cr, 74, y - 8, 72, y + 8, 60, y);
    FillOutline(cr, {210, 40, 50}, {120, 20, 30}, 0.8);
  }
}

// The position in the table is the trump number, so the order matters: 8 gives DrawStrength and 11
// gives DrawJustice. The index isn't checked; callers must pass 0 to 21. Dropping an entry would
// still compile, shifting those after it and leaving a null pointer at the end.
EmblemFunction EmblemOf(int trump) {
  static constexpr std::array<EmblemFunction, 22> kEmblems = {
      DrawFool,      DrawMagician, DrawHighPriestess, DrawEmpress, DrawEmperor, DrawHierophant,
      DrawLovers,    DrawChariot,  DrawStrength,      DrawHermit,  DrawWheel,   DrawJustice,
      DrawHangedMan, DrawDeath,    DrawTemperance,    DrawDevil,   DrawTower,   DrawStar,
      DrawMoon,      DrawSun,      DrawJudgment,      DrawWorld};
  return kEmblems[std::size_t(trump)];
}

} // namespace artwork
