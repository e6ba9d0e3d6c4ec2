// The Chariot to Death.
#include "tools/artwork/Beasts.h"
#include "tools/artwork/Canvas.h"
#include "tools/artwork/CardFrame.h"
#include "tools/artwork/MajorScenes.h"
#include "tools/artwork/Scenery.h"
#include "tools/artwork/SuitSymbols.h"

#include <cmath>
#include <numbers>

namespace artwork {
namespace {

// Paints seven trump scenes with cairo, from sky to foreground, so that whatever is drawn later
// covers what came before. Y grows downwards, which is why angles between kPi and 2 * kPi lie
// above a centre. Figures are built as a Person, get their limbs from Arms and Legs and are
// painted by DrawPerson, with thrones and wheels laid behind them and staffs or scales in front.
// Where DrawHands is called it ends the scene, to lay the hands over what they hold.
constexpr double kPi = std::numbers::pi;

// A long figure lying on the ground, head to the left.
void Fallen(cairo_t* cr, Pt head, double length, Rgb robe) {
  // Sizes follow length: at 32 the body runs from 4 to 32 right of the head, and the second limb
  // starts at 22.4 and lifts to 33.6, just past the end. The head comes last and covers the near
  // end of the body.
  Limb(cr, {{head.x + 4, head.y + 2}, {head.x + length, head.y + 5}}, 7, robe);
  Limb(cr, {{head.x + length * 0.7, head.y + 4}, {head.x + length * 1.05, head.y - 2}}, 3, robe);
  DrawHead(cr, {head, 4.5, {200, 170, 120}, Hair::Short, true});
}

} // namespace

void DrawChariot(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0xF4D97A, 0xFAF0D6);
  for (int i = 0; i < 6; ++i) {
    // The tops step through 88, 93 and 98 and then repeat. Taking top from 112 as the height keeps
    // all the bases on the ground line: a top of 93 gives a wall 19 high.
    const double x = 8 + i * 18, top = 88 + (i % 3) * 5;
    Masonry(cr, x, top, 16, 112 - top, {200, 196, 186});
  }
  Ground(cr, 112, {130, 170, 90});
  Water(cr, -2, 122, 112, 122);
  for (const double x : {34.0, 86.0})
    Limb(cr, {{x, 108}, {x, 52}}, 2.4, {230, 196, 90});
  // The canopy reaches down to y 54 and the posts up to 52, so it hides their ends.
  Shape(cr, {{28, 54}, {32, 44}, {88, 44}, {92, 54}}, {40, 60, 130});
  for (int i = 0; i < 5; ++i) {
    StarPath(cr, 40 + i * 10, 49, 2.4, 1);
    Ink(cr, kGold);
  }
  Person p;
  p.head = {{60, 68}, 6, {120, 80, 40}};
  p.neck = {60, 75};
  p.hip = {60, 104};
  p.shoulders = 9;
  p.waist = 7;
  p.robe = p.sleeves = kSteel;
  Arms(p, {47, 92}, {44, 82}, {74, 90}, {72, 100});
  Legs(p, {56, 110}, {56, 112}, {64, 110}, {64, 112});
  // The wand is laid before the body and so passes behind it; DrawHands at the end brings the hand
  // back over it.
  Limb(cr, {{44, 86}, {42, 60}}, 1.8, {236, 230, 210});
  DrawPerson(cr, p);
  StarPath(cr, 60, 58, 4, 1.8, 8);
  Ink(cr, kGold);
  // The cutting circle is shifted 1 to the right on both shoulders, so the two moons open the same
  // way and are not mirrored.
  for (const double s : {-1.0, 1.0})
    Crescent(cr, {60 + s * 9, 78}, 3, {61 + s * 9, 77.4}, 2.6, {250, 230, 120});
  // The car is painted over the driver from y 102 down. It hides his hip and legs, which is why
  // the legs are mere stubs.
  Masonry(cr, 30, 102, 60, 36, {196, 190, 178});
  // The winged disc on the chariot's front.
  for (const double s : {-1.0, 1.0})
    Shape(cr, {{60, 114}, {60 + s * 16, 110}, {60 + s * 12, 118}}, {90, 140, 210});
  // The disc follows the wings and covers the point at (60, 114) where they meet.
  cairo_arc(cr, 60, 115, 4, 0, 2 * kPi);
  Ink(cr, {210, 60, 50});
  DrawSphinx(cr, {40, 136}, 1.1, {56, 52, 58});
  DrawSphinx(cr, {80, 136}, 1.1, {240, 236, 226});
  DrawHands(cr, p);
}

void DrawStrength(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0xF4D470, 0xFAF0D4);
  Hill(cr, 60, 130, 132, 84, {130, 150, 196}, false);
  Ground(cr, 132, {130, 176, 90});
  // The lion goes in before the woman, so her hands at (58, 118) and (60, 126) come out on top of
  // it.
  DrawLion(cr, {82, 130}, 1.05, -1, true);
  Person p;
  p.head = {{38, 66}, 6, {230, 190, 90}, Hair::Long};
  p.head.facing = 0.6;
  p.neck = {39, 73};
  p.hip = {42, 104};
  p.shoulders = 7;
  p.waist = 6;
  p.robe = p.sleeves = {250, 248, 242};
  p.hemY = 158;
  p.hemHalf = 16;
  p.hemShift = -2;
  Arms(p, {46, 98}, {58, 118}, {52, 90}, {60, 126});
  Legs(p, {40, 140}, {40, 156}, {46, 140}, {46, 156});
  DrawPerson(cr, p);
  Lemniscate(cr, 38, 50, 7);
  // A wreath of flowers in her hair, and the chain of roses from her waist to the lion's neck.
  for (int i = 0; i < 6; ++i) {
    // The angles run from 1.05 to 1.95 kPi, over the top of the hair, on an ellipse a little wider
    // than it is high.
    const double a = kPi * (1.05 + i * 0.18);
    Flower(cr, {38.5 + 6.2 * std::cos(a), 64 + 5.2 * std::sin(a)}, 1.7, {220, 60, 70});
  }
  for (int i = 0; i <= 8; ++i) {
    // Dividing by 8.0 keeps the fraction; nine flowers then run from t = 0 to t = 1 with both ends
    // included.
    const double t = i / 8.0;
    const Pt a{44, 104}, b{74, 116};
    // A straight line from a to b with a sag added. The sine is 0 at the ends, so the chain stays
    // fixed there, and greatest in the middle, where t = 0.5 gives (59, 117) and not (59, 110).
    Flower(cr, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + std::sin(t * kPi) * 7}, 2,
           {210, 50, 60});
  }
}

void DrawHermit(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0x1C2444, 0x56608A);
  for (const Pt& s : {Pt{18, 36}, Pt{96, 44}, Pt{106, 80}, Pt{24, 96}}) {
    StarPath(cr, s.x, s.y, 2, 0.8);
    Ink(cr, {250, 246, 220});
  }
  Hill(cr, -30, 150, 176, 140, {236, 238, 246}, false);
  Person p;
  // The hood has the same grey as the robe below, so the two read as one garment.
  p.head = {{56, 66}, 6.5, {150, 150, 156}, Hair::Hood, true};
  p.head.facing = -0.7;
  p.neck = {58, 74};
  p.hip = {60, 110};
  p.shoulders = 9;
  p.waist = 8;
  p.robe = p.sleeves = {150, 150, 156};
  p.hemY = 156;
  p.hemHalf = 20;
  Arms(p, {46, 90}, {38, 80}, {72, 96}, {80, 104});
  Legs(p, {56, 140}, {56, 156}, {64, 140}, {64, 156});
  DrawPerson(cr, p);
  // The staff, and the lantern with its six-pointed star.
  Limb(cr, {{80, 60}, {84, 162}}, 2.2, {210, 180, 100});
  Limb(cr, {{38, 80}, {38, 86}}, 0.8, kInk);
  // The glow is spread before the lantern is drawn, so it shines around the glass and the star
  // keeps its edges.
  FillGlow(cr, 38, 94, 20, {255, 236, 140}, 0.8);
  Shape(cr, {{33, 87}, {43, 87}, {45, 103}, {31, 103}}, {250, 230, 150});
  StarPath(cr, 38, 95, 4.5, 2.6, 6);
  Ink(cr, {255, 250, 220});
  DrawHands(cr, p);
}

// The wheel is built from the largest disc inwards, then come the spokes, hub, letters and signs,
// and last the creatures around it. Its parts hang on cx and cy, but the figures have fixed places
// and would not follow if the centre moved.
void DrawWheel(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0x6FA0D8, 0xB8D4EE);
  const double cx = 60, cy = 106;
  cairo_arc(cr, cx, cy, 28, 0, 2 * kPi);
  Ink(cr, {230, 150, 60});
  cairo_arc(cr, cx, cy, 21, 0, 2 * kPi);
  Ink(cr, {246, 206, 120});
  cairo_arc(cr, cx, cy, 12.5, 0, 2 * kPi);
  Ink(cr, {250, 226, 160});
  for (int i = 0; i < 8; ++i) {
    // Spokes stand every 45 degrees starting at 22.5, which leaves the quarters free for the four
    // signs and lines the spokes up between the letters.
    const double a = i * kPi / 8 * 2 + kPi / 8;
    Limb(cr,
         {{cx + 4 * std::cos(a), cy + 4 * std::sin(a)},
          {cx + 21 * std::cos(a), cy + 21 * std::sin(a)}},
         1.1, {200, 120, 40});
  }
  // The hub has the radius at which the spokes begin and so covers their inner ends.
  cairo_arc(cr, cx, cy, 4, 0, 2 * kPi);
  Ink(cr, kGold);
  // On the rim T A R O at the quarters, the four Hebrew letters of the Name between them.
  const char* letters[] = {"T", "\u05D9", "A", "\u05D4", "R", "\u05D5", "O", "\u05D4"};
  for (int i = 0; i < 8; ++i) {
    // Starting at -kPi / 2 puts the first letter at the top, and each step goes 45 degrees
    // clockwise: A on the right, R at the bottom, O on the left. The radius 24.5 is the middle of
    // the rim, which lies between 21 and 28.
    const double a = -kPi / 2 + i * kPi / 4;
    DrawCentredLine(cr, letters[i], cx + 24.5 * std::cos(a), cy + 24.5 * std::sin(a) + 2.3,
                    {"DejaVu Sans", true}, 6, kInk);
  }
  // Inside, the signs of mercury, sulphur, water and salt.
  SetColour(cr, {120, 60, 30});
  // From here to the stroke the four signs are gathered into one path, so they share this colour
  // and width. Painting anything in between would break the path up.
  cairo_set_line_width(cr, 0.6);
  const Pt top{cx, cy - 8.5}, right{cx + 8.5, cy}, bottom{cx, cy + 8.5}, left{cx - 8.5, cy};
  cairo_arc(cr, top.x, top.y - 0.6, 1.3, 0, 2 * kPi);
  cairo_move_to(cr, top.x - 1.6, top.y - 3.4);
  cairo_curve_to(cr, top.x - 1.2, top.y - 1.8, top.x + 1.2, top.y - 1.8, top.x + 1.6, top.y - 3.4);
  cairo_move_to(cr, top.x, top.y + 0.7);
  cairo_line_to(cr, top.x, top.y + 3.2);
  cairo_move_to(cr, top.x - 1.2, top.y + 2);
  cairo_line_to(cr, top.x + 1.2, top.y + 2);
  cairo_move_to(cr, right.x - 1.8, right.y);
  cairo_line_to(cr, right.x, right.y - 3);
  cairo_line_to(cr, right.x + 1.8, right.y);
  cairo_close_path(cr);
  cairo_move_to(cr, right.x, right.y);
  cairo_line_to(cr, right.x, right.y + 3);
  cairo_move_to(cr, right.x - 1.3, right.y + 1.6);
  cairo_line_to(cr, right.x + 1.3, right.y + 1.6);
  // Two zigzags, one above the other. Each takes four steps of 1.1 from 2.2 left to 2.2 right of
  // the middle and rises by 0.8 at the odd steps.
  for (const double dy : {-0.9, 0.9}) {
    cairo_move_to(cr, bottom.x - 2.2, bottom.y + dy);
    for (int k = 1; k <= 4; ++k)
      cairo_line_to(cr, bottom.x - 2.2 + k * 1.1, bottom.y + dy + (k % 2 ? -0.8 : 0));
  }
  // An arc joins itself to the current point with a line; starting a new sub-path keeps the last
  // wave from being tied to this circle.
  cairo_new_sub_path(cr);
  cairo_arc(cr, left.x, left.y, 1.8, 0, 2 * kPi);
  cairo_move_to(cr, left.x - 1.8, left.y);
  cairo_line_to(cr, left.x + 1.8, left.y);
  cairo_stroke(cr);
  // The serpent going down on the left, its head below.
  Limb(cr, {{30, 70}, {24, 84}, {31, 98}, {23, 112}, {29, 126}}, 2.4, {236, 204, 60});
  EllipsePath(cr, 30, 129, 3.2, 2.2);
  Ink(cr, {236, 204, 60});
  Limb(cr, {{33, 130}, {36, 131}}, 0.4, {200, 40, 40});
  // The jackal-headed one rising on the right, red, his arms about the rim.
  Person jackal;
  jackal.head = {{96, 104}, 4.2, {170, 50, 40}, Hair::Bald};
  jackal.head.skin = {196, 66, 50};
  jackal.neck = {95, 109};
  jackal.hip = {94, 128};
  jackal.shoulders = 5;
  jackal.robe = jackal.sleeves = jackal.legs = {196, 66, 50};
  jackal.limb = 3;
  // The first hand, at (84, 108), is about 24 from the wheel's centre and so rests on the rim.
  Arms(jackal, {88, 114}, {84, 108}, {100, 118}, {92, 124});
  Legs(jackal, {92, 140}, {94, 152}, {98, 140}, {100, 150});
  // The head is painted as a bald human one first, and the snout in the same colour then goes over
  // its face; the eye has to come after both.
  DrawPerson(cr, jackal);
  // His long snout and tall ears over the head.
  Shape(cr, {{94, 101}, {86, 104}, {85, 106.5}, {95, 107}}, {196, 66, 50});
  for (const double dx : {-1.5, 2.5})
    Shape(cr, {{95 + dx - 1.6, 101}, {96 + dx, 92}, {97 + dx + 1.2, 101}}, {176, 56, 44});
  SetColour(cr, kInk);
  cairo_arc(cr, 93, 103.5, 0.55, 0, 2 * kPi);
  cairo_fill(cr);
  // The sphinx on top, its sword against its shoulder.
  Limb(cr, {{71, 78}, {73, 46}}, 1.3, kSteel);
  Limb(cr, {{68, 70}, {77, 69.5}}, 1.3, kGold);
  // The sphinx covers the lower part of the sword, whose foot stands at y 78, the top of the
  // wheel.
  DrawSphinx(cr, {60, 57}, 1, {206, 170, 110});
  DrawCreature(cr, Creature::Angel, {20, 38}, 12, true);
  DrawCreature(cr, Creature::Eagle, {100, 38}, 12, true);
  DrawCreature(cr, Creature::Bull, {20, 152}, 12, true);
  DrawCreature(cr, Creature::Lion, {100, 152}, 12, true);
}

void DrawJustice(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0xE8C860, 0xF4E4B0);
  cairo_rectangle(cr, 26, 38, 68, 116);
  Ink(cr, {120, 70, 130});
  Pillar(cr, 12, 34, 156, 12, {160, 156, 150});
  Pillar(cr, 96, 34, 156, 12, {160, 156, 150});
  Ground(cr, 154, {180, 176, 168});
  // Her seat between the pillars, its arms at her sides.
  ThroneSeat(cr, 102, 108, 156, {220, 216, 208});
  Person p;
  p.head = {{60, 64}, 6.5, {110, 60, 40}};
  p.neck = {60, 71};
  p.hip = {60, 106};
  p.shoulders = 9;
  p.waist = 7;
  p.robe = {190, 44, 44};
  p.sleeves = {60, 120, 70};
  p.cloak = true;
  // The lap lies at y 116, the height of the knees given to Legs, which makes her sit; the feet at
  // 157 show 3 below the hem.
  p.lapY = 116;
  p.hemY = 154;
  p.hemHalf = 20;
  Arms(p, {45, 100}, {42, 90}, {75, 100}, {80, 92});
  Legs(p, {55, 116}, {55, 157}, {65, 116}, {65, 157});
  DrawPerson(cr, p);
  Shape(cr, {{53, 58}, {53, 50}, {56, 53}, {60, 47}, {64, 53}, {67, 50}, {67, 58}}, kGold);
  // The sword stands at x 42, the same as her first hand.
  DrawSword(cr, 42, 75, 44);
  // The scales.
  Limb(cr, {{80, 92}, {80, 76}}, 1.2, kGold);
  Limb(cr, {{68, 76}, {92, 76}}, 1.2, kGold);
  // The beam runs 12 to either side of the hand at x 80, and both pans hang at y 88, so the scales
  // are level.
  for (const double x : {68.0, 92.0}) {
    Limb(cr, {{x, 76}, {x - 4, 88}}, 0.4, kGoldDark);
    Limb(cr, {{x, 76}, {x + 4, 88}}, 0.4, kGoldDark);
    // The half circle from 0 to kPi is the lower one, and closing it draws the flat rim. The cords
    // end 4 from the middle, inside the pan's radius of 5.
    cairo_arc(cr, x, 88, 5, 0, kPi);
    cairo_close_path(cr);
    Ink(cr, kGold);
  }
  DrawHands(cr, p);
}

void DrawHangedMan(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0x9CC0DE, 0xE4EEF4);
  // The living tau: an upright and a beam in leaf.
  Limb(cr, {{60, 172}, {60, 40}}, 6, {140, 100, 54});
  Limb(cr, {{16, 38}, {104, 38}}, 6, {140, 100, 54});
  // Gives six leaves, at x 24 to 94: the counter reaches 104 exactly after the sixth step and the
  // loop stops.
  for (double x = 20; x < 104; x += 14) {
    EllipsePath(cr, x + 4, 33, 4, 2.2);
    Ink(cr, kLeaf);
  }
  Limb(cr, {{60, 38}, {60, 46}}, 1, {230, 220, 180});
  // Drawn upright, then turned head down about the line y 93.
  cairo_save(cr);
  cairo_translate(cr, 0, 186);
  // Together with the shift this sends y to 186 - y and leaves x alone, so it is a mirroring and
  // not a half turn. The foot at y 140 comes out at 46, where the rope ends, and the head at 68
  // comes out at 118.
  cairo_scale(cr, 1, -1);
  // The halo is drawn inside the flipped space too, and before the figure, so it ends up behind
  // the head.
  Halo(cr, {60, 68}, 7.5);
  Person p;
  p.head = {{60, 68}, 7, {226, 180, 80}};
  p.neck = {60, 76};
  p.hip = {60, 104};
  p.shoulders = 8;
  p.waist = 6;
  p.robe = p.sleeves = {60, 90, 170};
  p.legs = {196, 50, 50};
  p.limb = 3.6;
  Arms(p, {47, 88}, {56, 100}, {73, 88}, {64, 100});
  // The first leg is bent, its foot at (61, 126) crossing the straight one that hangs from the
  // rope.
  Legs(p, {72, 118}, {61, 126}, {60, 122}, {60, 140});
  DrawPerson(cr, p);
  cairo_restore(cr);
}

void DrawDeath(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0xB8B4AE, 0xE8E2D6);
  Water(cr, -2, 122, 118, 128);
  for (const double x : {92.0, 108.0})
    Masonry(cr, x, 102, 8, 18, {236, 232, 222});
  cairo_save(cr);
  // Painting is limited to what lies above y 118, the river's upper edge, so just the upper half
  // of the sun centred there is seen, rising between the towers.
  cairo_rectangle(cr, 0, 0, 120, 118);
  cairo_clip(cr);
  Sun(cr, {104, 118}, 5, false);
  // A clip can be narrowed but not widened again, so the restore is what frees the rest of the
  // picture for drawing.
  cairo_restore(cr);
  // A boat going down the river under its sail.
  Shape(cr, {{10, 121}, {30, 121}, {27, 125}, {13, 125}}, {120, 80, 50});
  Limb(cr, {{20, 121}, {20, 107}}, 0.6, kWood);
  Shape(cr, {{20.5, 108}, {28, 119}, {20.5, 119}}, {246, 240, 226});
  Ground(cr, 128, {150, 150, 110});
  const Horse horse{{64, 112}, 1.2, -1, Gait::Walk, {246, 244, 238}, {190, 186, 176}, {60, 56, 60}};
  DrawHorse(cr, horse);
  // The rider: a skeleton in black armour with a red plume.
  const Pt seat = horse.Local(-1, -8);
  Person p;
  p.head = {{seat.x - 2, seat.y - 30}, 5.5, {40, 40, 46}, Hair::Bald};
  p.head.skin = {244, 240, 230};
  p.head.skull = true;
  p.neck = {seat.x - 1, seat.y - 24};
  p.hip = seat;
  p.shoulders = 6;
  p.robe = p.sleeves = p.legs = {44, 44, 52};
  Arms(p, {seat.x - 10, seat.y - 12}, {seat.x - 14, seat.y - 6}, {seat.x + 8, seat.y - 14},
       {seat.x + 12, seat.y - 18});
  // As the two legs share their points, one leg shows, on the near side of the horse.
  Legs(p, horse.Local(-6, -1), horse.Local(-5, 10), horse.Local(-6, -1), horse.Local(-5, 10));
  DrawPerson(cr, p);
  Limb(cr, {{p.head.centre.x, p.head.centre.y - 5}, {p.head.centre.x + 6, p.head.centre.y - 12}}, 2,
       {200, 40, 40});
  // The black banner with the white rose.
  Limb(cr, {{seat.x + 13, seat.y + 2}, {seat.x + 13, 36}}, 1.6, kWood);
  cairo_rectangle(cr, seat.x + 13, 38, 24, 22);
  Ink(cr, {30, 30, 34});
  // The rose sits in the middle of the banner: 13 + 12 across from the seat and 38 + 11 down.
  Flower(cr, {seat.x + 25, 49}, 6, {250, 250, 250});
  Fallen(cr, {18, 152}, 32, {170, 40, 50});
  // Set 3 to the left of the king's head and 4 above it, so the crown looks knocked off.
  Crown(cr, {15, 148}, 4, {60, 120, 200});
  // The maiden kneeling with her face turned away, the child kneeling and looking up at him.
  Person m;
  m.head = {{80, 146}, 4.2, {210, 160, 80}, Hair::Long};
  // The horse and rider are to her left, so a positive facing turns her from them, while the child
  // and the bishop get negative ones and look towards them.
  m.head.facing = 0.8;
  m.head.mood = Mood::Sorrow;
  m.neck = {80, 151};
  m.hip = {81, 162};
  m.shoulders = 4.5;
  m.waist = 4;
  m.robe = m.sleeves = {236, 236, 240};
  m.limb = 2.4;
  m.hemY = 168;
  m.hemHalf = 8;
  Arms(m, {75, 157}, {77, 162}, {86, 157}, {85, 162});
  Legs(m, {79, 166}, {79, 168}, {83, 166}, {83, 168});
  DrawPerson(cr, m);
  Person c;
  c.head = {{64, 154}, 3.3, {226, 190, 100}, Hair::Curls};
  c.head.facing = -0.6;
  c.head.mood = Mood::Wonder;
  c.neck = {64, 158};
  c.hip = {65, 165};
  c.shoulders = 3.2;
  c.waist = 3;
  c.robe = c.sleeves = {120, 160, 210};
  c.limb = 2;
  c.hemY = 169;
  c.hemHalf = 5;
  Arms(c, {60, 160}, {58, 156}, {68, 161}, {66, 157});
  Legs(c, {64, 168}, {64, 169}, {67, 168}, {67, 169});
  DrawPerson(cr, c);
  Flower(cr, {57, 155}, 1.8, {250, 250, 250});
  // The bishop kneeling before him.
  Person b;
  b.head = {{98, 140}, 4.5, {236, 236, 236}, Hair::Bald};
  b.head.facing = -0.8;
  b.neck = {98, 145};
  b.hip = {100, 158};
  b.shoulders = 5;
  b.robe = b.sleeves = {236, 200, 90};
  b.hemY = 166;
  b.hemHalf = 9;
  Arms(b, {92, 152}, {91, 146}, {96, 152}, {92, 147});
  Legs(b, {96, 164}, {96, 166}, {104, 164}, {104, 166});
  DrawPerson(cr, b);
  // The mitre's lower edge at y 137 overlaps the top of the head, which reaches up to 135.5, so no
  // gap is left.
  Shape(cr, {{94, 137}, {98, 128}, {102, 137}}, {236, 200, 90});
  // Left to the end, so the rider's hand lies over the banner's staff, which was drawn after his
  // body.
  DrawHands(cr, p);
}

} // namespace artwork
