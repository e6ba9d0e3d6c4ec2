// The Fool to The Lovers.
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

constexpr double kPi = std::numbers::pi;
constexpr Rgb kWhiteRobe{246, 244, 236};

// A heart, its point down, centred on c.
void HeartPath(cairo_t* cr, Pt c, double r) {
  // Starts at the lower tip and runs up one side to the notch and down the other, mirrored about
  // c.x. With centre (88, 126) and r 11, the tip is at y 137 and the notch at 120.5. The caller
  // has to fill the path.
  cairo_move_to(cr, c.x, c.y + r);
  cairo_curve_to(cr, c.x - r * 1.6, c.y - r * 0.1, c.x - r * 0.8, c.y - r * 1.3, c.x,
                 c.y - r * 0.5);
  cairo_curve_to(cr, c.x + r * 0.8, c.y - r * 1.3, c.x + r * 1.6, c.y - r * 0.1, c.x, c.y + r);
  cairo_close_path(cr);
}

// A standing nude figure, for the Lovers.
Person Nude(double x, bool woman) {
  // Only x moves the figure; every height is fixed, with the legs ending at y 160, so the pair
  // stand on the same line.
  Person p;
  p.head = {
      {x, 108}, 5, woman ? Rgb{226, 180, 80} : Rgb{120, 72, 40}, woman ? Hair::Long : Hair::Short};
  p.head.facing = woman ? -0.6 : 0.6;
  p.neck = {x, 114};
  p.hip = {x, 136};
  p.shoulders = woman ? 5 : 6;
  p.waist = woman ? 5 : 4;
  // One skin colour for body, sleeves and legs is what makes the clothed Person read as bare.
  p.robe = p.sleeves = p.legs = kSkin;
  p.limb = 3;
  // Has the same sign as head.facing above. The last arm point is x + 11 * s: 45 for the man at 34
  // and 73 for the woman at 84, so each reaches towards the other.
  const double s = woman ? -1 : 1;
  Arms(p, {x - 7, 124}, {x - 6, 134}, {x + 7, 124}, {x + 5 * s + 6 * s, 126});
  Legs(p, {x - 3, 148}, {x - 4, 160}, {x + 3, 148}, {x + 4, 160});
  return p;
}

} // namespace

// Painted from back to front, as later shapes cover earlier ones. The order is sky, distance,
// ground, figure, then the things held, and DrawHands at the end so that the hands close over
// them. It reads the same Person as DrawPerson, so the pose must not change between the two calls.
void DrawFool(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0xF6D77A, 0xFBF1DA);
  Sun(cr, {26, 42}, 8, false);
  Hill(cr, 56, 120, 142, 96, {226, 230, 240}, false);
  Hill(cr, 86, 126, 142, 108, {206, 212, 228}, false);
  // The cliff, its edge under his leading foot.
  Shape(cr, {{0, 172}, {0, 136}, {40, 132}, {82, 134}, {88, 140}, {84, 152}, {80, 172}},
        {180, 150, 108});
  DrawDog(cr, {36, 120}, 0.95, 1, DogPose::Leap, {250, 250, 248}, false);
  Person p;
  p.head = {{68, 60}, 6, {200, 150, 70}};
  p.head.facing = -0.6;
  p.neck = {68, 67};
  p.hip = {67, 97};
  p.shoulders = 6.5;
  p.robe = {50, 90, 150};
  p.sleeves = {240, 238, 230};
  p.legs = {236, 206, 110};
  p.hemY = 110;
  p.hemHalf = 10;
  // The arm ends are tied to what is drawn later by plain numbers: (55, 92) meets the rose at (54,
  // 94), and (82, 66) lies on the staff. Move one and the other must follow.
  Arms(p, {60, 80}, {55, 92}, {78, 76}, {82, 66});
  // The first leg ends at (62, 133), which is where the cliff's top edge, from (40, 132) to (82,
  // 134), passes.
  Legs(p, {63, 117}, {62, 133}, {78, 113}, {87, 122});
  DrawPerson(cr, p);
  // A red feather in his cap, the staff and bundle over his shoulder, the white rose.
  Limb(cr, {{64, 54}, {70, 46}, {76, 42}}, 1.6, {210, 50, 40});
  Limb(cr, {{80, 70}, {100, 42}}, 1.8, kWood);
  // The wallet, tied to the staff's end and hanging from it.
  cairo_move_to(cr, 99, 44);
  cairo_curve_to(cr, 92, 50, 94, 60, 101, 60);
  cairo_curve_to(cr, 108, 60, 110, 50, 102, 44);
  cairo_close_path(cr);
  Ink(cr, {200, 70, 50});
  // The wallet's outline is left three units wide at its neck, from 99 to 102; this tie covers it.
  Limb(cr, {{98, 46}, {103, 46}}, 1.2, kGold);
  Flower(cr, {54, 94}, 3.2, {255, 255, 255});
  DrawHands(cr, p);
}

void DrawMagician(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0xF7E08A, 0xFBF3DC);
  for (double x = 10; x < 112; x += 12)
    Flower(cr, {x, 30}, 4.5, {200, 40, 50});
  Person p;
  p.head = {{60, 56}, 6.5, {60, 40, 30}};
  p.neck = {60, 63};
  p.hip = {60, 98};
  p.shoulders = 8;
  p.waist = 6;
  p.robe = kWhiteRobe;
  p.sleeves = {190, 40, 40};
  p.cloak = true;
  p.hemY = 140;
  p.hemHalf = 14;
  // The first arm is raised to (44, 40), where the white rod drawn below passes. The second ends
  // at (82, 93), in the gap between the pentacle at 66 and the sword at 98.
  Arms(p, {47, 54}, {44, 40}, {72, 80}, {82, 93});
  Legs(p, {56, 128}, {56, 140}, {64, 128}, {64, 140});
  DrawPerson(cr, p);
  Lemniscate(cr, 60, 41, 8);
  Limb(cr, {{43, 48}, {45, 30}}, 2.2, {250, 250, 246});
  // The table with the four tools of the suits.
  cairo_rectangle(cr, 10, 112, 100, 8);
  Ink(cr, {170, 104, 56});
  cairo_rectangle(cr, 14, 120, 92, 30);
  Ink(cr, {140, 80, 40});
  // Symbols are placed by their centres, so each height fixes how low it reaches. A cup 17 high
  // centred at 103 ends at 111.5, just on the table's top at 112; the smaller pentacle, 12 high,
  // needs its centre at 106 to rest there too.
  DrawCup(cr, 26, 103, 17);
  DrawWand(cr, 44, 103, 17);
  DrawPentacle(cr, 66, 106, 12);
  DrawSword(cr, 98, 103, 17);
  // Eight red flowers, from x 14 to 105, each followed by a smaller white one half a step to the
  // right and 5 lower.
  for (double x = 14; x < 110; x += 13) {
    Flower(cr, {x, 160}, 4.5, {200, 40, 50});
    Flower(cr, {x + 6.5, 165}, 3.5, {255, 255, 255});
  }
  DrawHands(cr, p);
}

void DrawHighPriestess(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0x27407A, 0x6C86C0);
  // The veil of palms and pomegranates hung between the pillars.
  cairo_rectangle(cr, 26, 42, 68, 118);
  Ink(cr, {110, 150, 96});
  for (int i = 0; i < 12; ++i) {
    // Four columns and three rows, odd columns hanging 8 lower. Fruit 5 is in column 1 of row 1,
    // at x 51, y 80. The last row ends above y 107, well inside the veil.
    cairo_arc(cr, 32 + (i % 4) * 19, 50 + (i / 4) * 22 + (i % 2) * 8, 2.6, 0, 2 * kPi);
    Ink(cr, {200, 50, 50});
  }
  Pillar(cr, 10, 36, 164, 16, {44, 40, 48});
  Pillar(cr, 94, 36, 164, 16, {236, 232, 222});
  const Font serif{"DejaVu Serif", true};
  // Each letter takes the colour of the opposite pillar, so it shows against its own. Recolouring
  // one pillar means recolouring the other's letter.
  DrawCentredLine(cr, "B", 18, 104, serif, 10, {236, 232, 222});
  DrawCentredLine(cr, "J", 102, 104, serif, 10, {44, 40, 48});
  // Comes after the veil, which hangs down to y 160, so that the ground starting at 156 covers its
  // lower edge.
  Ground(cr, 156, {120, 120, 150});
  // The cubic stone she sits on.
  cairo_rectangle(cr, 34, 108, 52, 40);
  Ink(cr, {200, 200, 214});
  Person p;
  p.head = {{60, 64}, 7, {200, 222, 244}, Hair::Hood};
  p.neck = {60, 72};
  p.hip = {60, 110};
  p.shoulders = 9;
  p.waist = 7;
  p.robe = p.sleeves = {64, 104, 186};
  p.hemY = 158;
  p.hemHalf = 22;
  Arms(p, {46, 94}, {53, 104}, {74, 94}, {67, 104});
  Legs(p, {55, 140}, {55, 156}, {65, 140}, {65, 156});
  DrawPerson(cr, p);
  // The horned crown with the full moon, the solar cross, the scroll, the crescent.
  cairo_arc(cr, 60, 50, 4, 0, 2 * kPi);
  Ink(cr, {250, 250, 240});
  for (const double s : {-1.0, 1.0})
    Limb(cr, {{60 + s * 4, 54}, {60 + s * 8, 50}, {60 + s * 7, 44}}, 1.4, {250, 250, 240});
  Limb(cr, {{60, 80}, {60, 90}}, 1.6, {250, 250, 250});
  Limb(cr, {{55, 85}, {65, 85}}, 1.6, {250, 250, 250});
  // The arms end at (53, 104) and (67, 104), both inside this rectangle. Since it is drawn after
  // the figure, the scroll lies over them.
  RoundedRect(cr, 48, 99, 24, 11, 2);
  Ink(cr, {246, 236, 200});
  DrawCentredLine(cr, "TORA", 60, 107, {"DejaVu Serif Condensed", true}, 6, kInk);
  Crescent(cr, {60, 162}, 8, {60, 158}, 7, {250, 220, 90});
}

void DrawEmpress(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0xF5D66E, 0xFAF0D0);
  for (int i = 0; i < 6; ++i) {
    // The centres are 19 apart and the radius is 13, so neighbouring crowns overlap into one hedge
    // of trees; every other one is set 6 lower.
    cairo_arc(cr, 12 + i * 19, 58 + (i % 2) * 6, 13, 0, 2 * kPi);
    Ink(cr, {60, 120, 60});
  }
  cairo_rectangle(cr, 96, 40, 8, 110);
  Ink(cr, {190, 220, 246});
  // The throne's high cushioned back, and its seat under her, heaped with cushions.
  RoundedRect(cr, 32, 62, 52, 70, 8);
  Ink(cr, {190, 60, 64});
  RoundedRect(cr, 26, 104, 64, 12, 4);
  Ink(cr, {206, 84, 80});
  cairo_rectangle(cr, 30, 114, 56, 36);
  Ink(cr, {160, 50, 56});
  Person p;
  p.head = {{58, 66}, 7, {226, 180, 80}, Hair::Long};
  p.head.mood = Mood::Smile;
  p.neck = {58, 74};
  p.hip = {58, 106};
  p.shoulders = 9;
  p.waist = 7;
  p.robe = p.sleeves = kWhiteRobe;
  p.lapY = 116;
  p.hemY = 150;
  p.hemHalf = 21;
  // The first arm ends at (41, 82), on the sceptre's upright at x 41.
  Arms(p, {44, 94}, {41, 82}, {72, 96}, {72, 108});
  Legs(p, {53, 116}, {53, 153}, {63, 116}, {63, 153});
  DrawPerson(cr, p);
  // The pomegranates on her gown.
  for (const Pt& f : {Pt{52, 86}, Pt{64, 86}, Pt{58, 96}, Pt{46, 112}, Pt{58, 114}, Pt{70, 112},
                      Pt{50, 128}, Pt{64, 130}, Pt{56, 142}})
    Flower(cr, f, 2.4, {210, 70, 60});
  for (int i = 0; i < 12; ++i) {
    // Twelve stars on an arc over the head at (58, 66). With y downwards, angles between pi and 2
    // pi lie above the centre; dividing by 11 puts a star on both ends, 1.05 pi and 1.95 pi. The
    // first falls near (45, 64) and the last near (71, 64).
    const double a = kPi * (1.05 + i * 0.9 / 11);
    StarPath(cr, 58 + 13 * std::cos(a), 66 + 14 * std::sin(a), 2.6, 1.1);
    Ink(cr, kGold);
  }
  Limb(cr, {{41, 90}, {41, 56}}, 1.6, kGold);
  cairo_arc(cr, 41, 54, 3, 0, 2 * kPi);
  Ink(cr, kGold);
  // The heart-shaped shield with the sign of Venus, then the ripe corn before her.
  HeartPath(cr, {88, 126}, 11);
  Ink(cr, {170, 170, 180});
  cairo_arc(cr, 88, 122, 3.5, 0, 2 * kPi);
  // A move starts a new piece of the path, so circle, stem and crossbar are stroked together
  // without being joined. The stem begins at 125.5, the bottom of the circle.
  cairo_move_to(cr, 88, 125.5);
  cairo_line_to(cr, 88, 133);
  cairo_move_to(cr, 85, 130);
  cairo_line_to(cr, 91, 130);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  for (double x = 10; x < 114; x += 6) {
    const double top = 146 + std::fmod(x * 7, 6);
    Limb(cr, {{x, 172}, {x + 1, top}}, 0.8, {170, 140, 50});
    EllipsePath(cr, x + 1, top - 2, 2, 5);
    Ink(cr, {236, 196, 80});
  }
  DrawHands(cr, p);
}

void DrawEmperor(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0xF09848, 0xF8D8A8);
  Hill(cr, -10, 50, 110, 60, {196, 110, 64});
  Hill(cr, 70, 130, 110, 56, {186, 100, 58});
  Masonry(cr, 22, 50, 76, 112, {176, 170, 160});
  // Rams' heads at the corners of the stone throne.
  for (const double x : {28.0, 92.0}) {
    EllipsePath(cr, x, 52, 6, 7);
    Ink(cr, {236, 228, 210});
    // Points away from the middle of the throne, so the horns curl outwards: their centres are at
    // x 23 and 97.
    const double s = x < 60 ? -1 : 1;
    cairo_arc(cr, x + s * 5, 50, 4, 0, 2 * kPi);
    // Without this, cairo would draw a line from the end of the outer circle to the start of the
    // inner one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + s * 5, 50, 1.6, 0, 2 * kPi);
    // Both circles run the same way round, so the usual winding rule would fill the hole. The rule
    // stays on the context until changed, hence the reset after the fill.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Ink(cr, {200, 180, 150});
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  }
  Person p;
  p.head = {{60, 66}, 7, {240, 240, 240}, Hair::Short, true};
  p.neck = {60, 74};
  p.hip = {60, 110};
  p.shoulders = 10;
  p.waist = 8;
  p.robe = p.sleeves = {190, 44, 40};
  p.legs = kSteel;
  p.limb = 4;
  // Seated, the robe over his knees and his armoured shins below it.
  p.head.mood = Mood::Stern;
  p.lapY = 118;
  p.hemY = 134;
  p.hemHalf = 19;
  Arms(p, {45, 100}, {44, 90}, {75, 100}, {78, 106});
  Legs(p, {52, 118}, {51, 158}, {68, 118}, {69, 158});
  // The seat goes in before the figure so that the robe falls over it.
  cairo_rectangle(cr, 26, 108, 68, 10);
  Ink(cr, {196, 190, 180});
  DrawPerson(cr, p);
  // Follows the head's centre, whereas the sceptre and orb below have fixed places matched to the
  // arm ends at (44, 90) and (78, 106).
  Crown(cr, p.head.centre, 7, {200, 40, 40});
  // The ankh sceptre and the orb.
  Limb(cr, {{44, 96}, {44, 68}}, 2, kGold);
  cairo_arc(cr, 44, 64, 3.5, 0, 2 * kPi);
  SetColour(cr, kGoldDark);
  cairo_set_line_width(cr, 3.2);
  // The path is kept for a second, narrower stroke. Gold 1.6 wide over dark 3.2 wide leaves an
  // edge of 0.8 on either side of the ankh's loop.
  cairo_stroke_preserve(cr);
  SetColour(cr, kGold);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_arc(cr, 79, 103, 4.5, 0, 2 * kPi);
  Ink(cr, kGold);
  Limb(cr, {{79, 98}, {79, 94}}, 1, kGold);
  DrawHands(cr, p);
}

void DrawHierophant(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0xBDB6AA, 0xE8E2D4);
  Pillar(cr, 10, 34, 140, 14, {150, 146, 140});
  Pillar(cr, 96, 34, 140, 14, {150, 146, 140});
  cairo_rectangle(cr, 28, 136, 64, 8);
  Ink(cr, {170, 166, 160});
  Person p;
  p.head = {{60, 60}, 6.5, {220, 220, 220}};
  p.neck = {60, 67};
  p.hip = {60, 102};
  p.shoulders = 9;
  p.waist = 7;
  p.robe = p.sleeves = {180, 40, 40};
  p.lapY = 112;
  p.hemY = 138;
  p.hemHalf = 20;
  // The second arm ends at (77, 84), on the shaft of the cross at x 77.
  Arms(p, {45, 80}, {45, 66}, {74, 90}, {77, 84});
  Legs(p, {55, 112}, {55, 140}, {65, 112}, {65, 140});
  // His throne between the pillars, its seat at his hips.
  ThroneSeat(cr, 100, 58, 108, {180, 170, 160});
  DrawPerson(cr, p);
  // The white band has to follow DrawPerson, or the robe would hide it.
  cairo_rectangle(cr, 57, 76, 4, 28);
  Ink(cr, kWhiteRobe);
  // The triple crown and the triple cross.
  cairo_move_to(cr, 53, 55);
  cairo_curve_to(cr, 52, 40, 56, 34, 60, 32);
  cairo_curve_to(cr, 64, 34, 68, 40, 67, 55);
  cairo_close_path(cr);
  Ink(cr, kGold);
  for (const double y : {39.0, 45.0, 51.0})
    Limb(cr, {{54.5, y}, {65.5, y}}, 1, kGoldDark);
  Limb(cr, {{77, 138}, {77, 42}}, 1.8, kGold);
  for (const auto& [y, w] : {std::pair{46.0, 5.0}, {52.0, 7.0}, {58.0, 9.0}})
    Limb(cr, {{77 - w / 2, y}, {77 + w / 2, y}}, 1.6, kGold);
  // The crossed keys at his feet and the two kneeling ministers.
  for (const double s : {-1.0, 1.0}) {
    // The two passes mirror each other about x 60, and the shafts cross at (60, 157). Each ring
    // sits one unit beyond the upper end of its shaft.
    Limb(cr, {{60 - s * 9, 150}, {60 + s * 9, 164}}, 1.8, kGold);
    cairo_arc(cr, 60 - s * 10, 149, 2.6, 0, 2 * kPi);
    Ink(cr, kGold);
  }
  // The two ministers kneeling before him, seen from behind, tonsured, their robes one of roses
  // and one of lilies.
  const Rgb robes[] = {{200, 60, 60}, {236, 232, 220}};
  for (int i = 0; i < 2; ++i) {
    // The lean is towards the middle of the card: the left minister at x 30 has his head at 32 and
    // his arms ending at 31 and 41, while the right one at 90 has 88, 79 and 89.
    const double x = i == 0 ? 30 : 90, lean = i == 0 ? 1 : -1;
    Person m;
    m.head = {{x + lean * 2, 142}, 5, {120, 80, 50}, Hair::Short};
    m.head.fromBehind = true;
    m.neck = {x + lean, 148};
    m.hip = {x, 162};
    m.shoulders = 7;
    m.waist = 6;
    m.robe = m.sleeves = robes[i];
    m.limb = 3.4;
    m.hemY = 172;
    m.hemHalf = 12;
    Arms(m, {x - 8, 156}, {x - 5 + lean * 6, 152}, {x + 8, 156}, {x + 5 + lean * 6, 152});
    Legs(m, {x - 4, 170}, {x - 4, 172}, {x + 4, 170}, {x + 4, 172});
    DrawPerson(cr, m);
    // The flowers take the other minister's robe colour so that they show. For the left one they
    // fall at (24, 160), (30, 166) and (36, 160). Writing 160.0 keeps the sum a double, as an int
    // there would be a narrowing conversion inside the braces.
    for (int k = 0; k < 3; ++k)
      Flower(cr, {x - 6 + k * 6, 160.0 + (k % 2) * 6}, 2.2, robes[1 - i]);
  }
  DrawHands(cr, p);
}

void DrawLovers(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0x9FC8EE, 0xF6EEDB);
  Sun(cr, {60, 42}, 11, false);
  Hill(cr, 36, 84, 158, 100, {150, 136, 160}, false);
  // The tree of flames behind the man, the tree of fruit with the serpent behind the woman.
  Limb(cr, {{20, 160}, {20, 112}}, 3, kWood);
  for (int i = 0; i < 7; ++i) {
    // Seven flames fan upwards from the trunk's top, the divisor 6 putting one on each end of the
    // arc. The middle one, at 1.5 pi, points straight up to (20, 94).
    const double a = kPi * (1.1 + i * 0.8 / 6);
    Limb(cr, {{20, 112}, {20 + 14 * std::cos(a), 110 + 16 * std::sin(a)}}, 2.4, {236, 110, 40});
  }
  Limb(cr, {{100, 160}, {100, 112}}, 3.4, kWood);
  // The foliage, 13 in radius about y 104, is painted over the trunk's top at 112, and the fruit
  // over the foliage.
  cairo_arc(cr, 100, 104, 13, 0, 2 * kPi);
  Ink(cr, {70, 140, 60});
  for (const Pt& f : {Pt{94, 100}, Pt{104, 96}, Pt{106, 108}, Pt{96, 110}}) {
    cairo_arc(cr, f.x, f.y, 2.2, 0, 2 * kPi);
    Ink(cr, {210, 50, 40});
  }
  // Swings between x 96 and 104 about the trunk at 100, so it seems to wind round it; it must come
  // after the trunk.
  Limb(cr, {{96, 150}, {104, 142}, {96, 134}, {104, 126}, {100, 118}}, 1.6, {110, 170, 60});
  // Covers the feet of both trunks at y 160. The two figures are drawn afterwards so that their
  // own feet, also at 160, stay in view.
  Ground(cr, 158, {110, 160, 80});
  DrawPerson(cr, Nude(34, false));
  DrawPerson(cr, Nude(84, true));
  // The angel over them, in a cloud, blessing with both hands.
  Person angel;
  angel.head = {{60, 50}, 5.5, {220, 90, 40}, Hair::Curls};
  angel.neck = {60, 56};
  angel.hip = {60, 78};
  angel.shoulders = 6;
  angel.robe = angel.sleeves = {130, 70, 150};
  Arms(angel, {49, 63}, {41, 60}, {71, 63}, {79, 60});
  Legs(angel, {58, 80}, {58, 82}, {62, 80}, {62, 82});
  // Wings go behind the angel and the cloud in front, where it is laid over the stub legs between
  // y 80 and 82.
  Wings(cr, {60, 60}, 26, {210, 90, 100});
  DrawPerson(cr, angel);
  Cloud(cr, 60, 80, 56);
}

} // namespace artwork
