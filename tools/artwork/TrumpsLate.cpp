// Temperance to The world, and the table of all the scenes.
#include "tools/artwork/Beasts.h"
#include "tools/artwork/Canvas.h"
#include "tools/artwork/CardFrame.h"
#include "tools/artwork/MajorScenes.h"
#include "tools/artwork/Scenery.h"
#include "tools/artwork/SuitSymbols.h"

#include <array>
#include <cmath>
#include <numbers>
#include <tuple>

namespace artwork {
namespace {

// Paints eight of the trump scenes with cairo and hands out the drawing function for a trump
// number. A scene lays its sky first and works towards the viewer, and since later paint covers
// earlier paint, the order of the calls decides what stands in front. Units are those of the
// picture with y growing downwards, so a smaller y is higher and a positive angle turns clockwise.
// A figure is filled in as a Person, given limbs by Arms and Legs, then painted by DrawPerson; in
// several scenes DrawHands follows what the figure holds, so the hands lie over it.
constexpr double kPi = std::numbers::pi;

// The cup is drawn about its own origin, so tilting leaves c where it was. The mouth lies 5 above
// c and the foot 6 below. A positive tilt tips the mouth to the right: at 0.9 its middle moves
// from (0, -5) to about (3.9, -3.1).
void Goblet(cairo_t* cr, Pt c, double tilt) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_rotate(cr, tilt);
  Shape(cr, {{-4, -5}, {4, -5}, {2, 3}, {1, 3}, {3, 6}, {-3, 6}, {-1, 3}, {-2, 3}}, kGold);
  cairo_restore(cr);
}

// A figure turned head down about its own middle, falling.
void Falling(cairo_t* cr, Pt centre, double lean, Rgb robe, bool crowned) {
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  // The half turn puts the head below the centre, and lean swings it sideways from there. With
  // centre (28, 94) and lean 0.4 the head, 14 above the middle before the turn, lands near (22.5,
  // 106.9); a negative lean swings it to the right instead.
  cairo_rotate(cr, kPi + lean);
  Person p;
  p.head = {{0, -14}, 4.5, {120, 80, 40}};
  p.neck = {0, -9};
  p.hip = {0, 6};
  p.shoulders = 5;
  p.waist = 4;
  p.robe = p.sleeves = robe;
  p.legs = {90, 70, 120};
  p.limb = 2.6;
  Arms(p, {-9, -12}, {-12, -18}, {9, -11}, {13, -17});
  Legs(p, {-4, 14}, {-7, 22}, {4, 14}, {6, 21});
  DrawPerson(cr, p);
  // Drawn before the restore, so the crown turns with the head and stays on it at any lean.
  if (crowned) Crown(cr, p.head.centre, 4.5, {200, 40, 40});
  cairo_restore(cr);
}

// The ibis perched on the tree: white, long-legged, its long beak curved down.
void Ibis(cairo_t* cr, Pt at) {
  // Legs go down before the body, whose ellipse then hides their upper ends.
  Limb(cr, {{at.x + 1, at.y + 4}, {at.x + 1, at.y + 9}}, 0.5, {40, 40, 40});
  Limb(cr, {{at.x + 3, at.y + 4}, {at.x + 3.5, at.y + 9}}, 0.5, {40, 40, 40});
  EllipsePath(cr, at.x + 2, at.y + 2, 4.5, 2.8);
  Ink(cr, {250, 246, 240});
  Shape(cr, {{at.x + 4, at.y + 1}, {at.x + 9, at.y + 3}, {at.x + 5, at.y + 3.6}}, {40, 40, 46});
  Limb(cr, {{at.x - 1, at.y + 1}, {at.x - 3, at.y - 3}, {at.x - 3, at.y - 6}}, 1.2,
       {250, 246, 240});
  cairo_arc(cr, at.x - 3, at.y - 6.5, 1.5, 0, 2 * kPi);
  Ink(cr, {250, 246, 240});
  // The beak starts 1.2 left of the head's centre, inside its radius of 1.5, so no gap shows
  // between them.
  cairo_move_to(cr, at.x - 4.2, at.y - 6.5);
  cairo_curve_to(cr, at.x - 7, at.y - 6.5, at.x - 8.5, at.y - 4, at.x - 9, at.y - 2);
  SetColour(cr, {40, 40, 46});
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
}

// Places the whole figure from its head, with both hands raised 8 * s above the head's centre. A
// child is the same figure at three quarters of the size with short hair; the sideways spread of
// the legs stays at 3 for both.
void Kneeling(cairo_t* cr, Pt head, Rgb hair, Rgb robe, bool child) {
  Person p;
  const double s = child ? 0.75 : 1;
  p.head = {head, 4.5 * s, hair, child ? Hair::Short : Hair::Long};
  p.neck = {head.x, head.y + 6 * s};
  p.hip = {head.x, head.y + 22 * s};
  p.shoulders = 5 * s;
  p.waist = 4 * s;
  p.robe = p.sleeves = p.legs = robe;
  p.limb = 2.6 * s;
  Arms(p, {head.x - 8 * s, head.y + 2 * s}, {head.x - 7 * s, head.y - 8 * s},
       {head.x + 8 * s, head.y + 2 * s}, {head.x + 7 * s, head.y - 8 * s});
  Legs(p, {head.x - 3, head.y + 28 * s}, {head.x - 3, head.y + 30 * s},
       {head.x + 3, head.y + 28 * s}, {head.x + 3, head.y + 30 * s});
  DrawPerson(cr, p);
}

} // namespace

void DrawTemperance(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0xA8CCEA, 0xEEF2EA);
  Hill(cr, 70, 130, 128, 86, {150, 160, 196}, false);
  Sun(cr, {100, 82}, 5, false);
  Ground(cr, 128, {130, 176, 96});
  // The path ends at y 96, well short of the sun at 82, and is laid before the pool and the figure
  // so that both may cover it.
  Limb(cr, {{68, 170}, {80, 146}, {92, 132}, {100, 96}}, 4, {236, 214, 140});
  Water(cr, -2, 56, 146, 172);
  for (const double y : {136.0, 144.0}) {
    Limb(cr, {{14, y + 12}, {14, y}}, 0.8, kLeaf);
    Flower(cr, {14, y - 2}, 3.4, {240, 210, 60});
  }
  // Wings come before the body, so they spring from behind the shoulders.
  Wings(cr, {60, 70}, 34, {214, 70, 60});
  Person p;
  p.head = {{60, 58}, 6.5, {226, 180, 80}, Hair::Curls};
  p.neck = {60, 65};
  p.hip = {60, 100};
  p.shoulders = 8;
  p.waist = 6;
  p.robe = p.sleeves = {250, 250, 246};
  p.hemY = 150;
  p.hemHalf = 16;
  Arms(p, {46, 82}, {44, 92}, {74, 92}, {76, 112});
  // The first foot, at (48, 160), is within the pool, which ends at x 56; the second, at (70,
  // 156), is on dry ground.
  Legs(p, {52, 150}, {48, 160}, {68, 150}, {70, 156});
  DrawPerson(cr, p);
  Shape(cr, {{60, 72}, {65, 81}, {55, 81}}, kGold);
  // The water passing from the higher cup to the lower.
  Limb(cr, {{47, 90}, {56, 98}, {66, 106}, {74, 108}}, 1.6, {150, 200, 240});
  // The cups follow the stream and cover its ends. The lower one stands at y 113 with its mouth 5
  // higher, at 108, just where the stream stops.
  Goblet(cr, {44, 90}, 0.9);
  Goblet(cr, {76, 113}, 0);
  DrawHands(cr, p);
}

void DrawDevil(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0x141014, 0x3A2424);
  Wings(cr, {60, 68}, 40, {90, 70, 80});
  Person d;
  d.head = {{60, 56}, 8, {70, 40, 30}, Hair::Bald, true};
  d.head.skin = {176, 110, 80};
  d.neck = {60, 65};
  d.hip = {60, 94};
  d.shoulders = 10;
  d.waist = 7;
  d.robe = d.sleeves = d.legs = {160, 100, 74};
  d.limb = 4;
  Arms(d, {46, 64}, {42, 54}, {76, 82}, {80, 92});
  Legs(d, {52, 100}, {52, 104}, {68, 100}, {68, 104});
  DrawPerson(cr, d);
  for (const double s : {-1.0, 1.0})
    Limb(cr, {{60 + s * 5, 50}, {60 + s * 11, 44}, {60 + s * 10, 36}}, 2.2, {230, 220, 200});
  // The pentagram over his brow between the horns, one point down, drawn in its five lines.
  cairo_arc(cr, 60, 36, 7.5, 0, 2 * kPi);
  SetColour(cr, {240, 230, 200});
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  // Six points for five lines: the last one, two whole turns on, falls on the first again and
  // closes the star.
  for (int i = 0; i <= 5; ++i) {
    // Each step is 144 degrees, which skips a corner and so gives the crossed star and not a
    // pentagon. The start at kPi / 2 is straight down, at y 43.
    const double a = kPi / 2 + i * 4 * kPi / 5;
    const double x = 60 + 7 * std::cos(a), y = 36 + 7 * std::sin(a);
    i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The inverted torch, the half cube he squats on, the ring of the chains.
  Limb(cr, {{80, 90}, {84, 112}}, 1.8, kWood);
  FillGlow(cr, 85, 116, 7, {255, 160, 40}, 0.9);
  // The block covers the Devil's feet, which end at y 104, and the ring drawn next lies on its
  // face.
  Masonry(cr, 40, 100, 40, 22, {80, 76, 80});
  cairo_arc(cr, 60, 114, 3, 0, 2 * kPi);
  SetColour(cr, {190, 190, 196});
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  for (const double s : {-1.0, 1.0}) {
    // The man stands at x 34 for s = -1 and the woman at x 86 for s = 1. Offsets multiplied by s
    // are mirrored, while plain offsets such as the arms are the same for both.
    const double x = 60 + s * 26;
    Person p;
    p.head = {{x, 124},
              5,
              s < 0 ? Rgb{110, 70, 40} : Rgb{226, 180, 80},
              s < 0 ? Hair::Short : Hair::Long};
    // A positive facing looks right, so the minus sign turns both heads towards the middle.
    p.head.facing = -s * 0.6;
    p.neck = {x, 130};
    p.hip = {x, 150};
    p.shoulders = 5.5;
    p.waist = 4.5;
    p.robe = p.sleeves = p.legs = kSkin;
    p.limb = 3;
    Arms(p, {x - 7, 140}, {x - 6, 150}, {x + 7, 140}, {x + 6, 150});
    Legs(p, {x - 3, 160}, {x - 4, 170}, {x + 3, 160}, {x + 4, 170});
    // His tail ends in a flame, hers in a bunch of grapes.
    Limb(cr, {{x - s * 3, 150}, {x - s * 10, 156}, {x - s * 12, 150}}, 1.4, {200, 90, 50});
    // The tail curls inwards, to x + 12 for him and x - 12 for her, so the flame and the grapes
    // must sit at those same offsets.
    if (s < 0) {
      cairo_move_to(cr, x + 12, 143);
      cairo_curve_to(cr, x + 15, 146, x + 15, 150, x + 12, 151);
      cairo_curve_to(cr, x + 9, 150, x + 9, 146, x + 12, 143);
      Ink(cr, {250, 150, 40});
    } else {
      for (const Pt& g : {Pt{-1.6, 0}, Pt{1.6, 0}, Pt{0, 2.4}, Pt{-1.6, -2.2}, Pt{1.6, -2.2}}) {
        cairo_arc(cr, x - 12 + g.x, 148 + g.y, 1.4, 0, 2 * kPi);
        Ink(cr, {120, 60, 140});
      }
    }
    // Painted after the tail, so the body hides its root, and before the horns and chain, which
    // lie over the figure.
    DrawPerson(cr, p);
    for (const double h : {-1.0, 1.0})
      Limb(cr, {{x + h * 2, 120}, {x + h * 4, 116}}, 1.2, {230, 220, 200});
    // The loose chain from the ring to the neck.
    cairo_move_to(cr, 60 + s * 3, 115);
    cairo_curve_to(cr, 60 + s * 10, 128, x - s * 6, 136, x, 132);
    SetColour(cr, {190, 190, 196});
    cairo_set_line_width(cr, 1.2);
    // Dashes of 1.6 with gaps of 1 stand for the links. The array is a temporary that lives to the
    // end of this statement; cairo takes its own copy.
    cairo_set_dash(cr, std::array{1.6, 1.0}.data(), 2, 0);
    cairo_stroke(cr);
    // The dash belongs to the context, so without this reset later strokes, the other figure's
    // among them, could come out broken.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

void DrawTower(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0x10101C, 0x2C2C44);
  Shape(cr, {{8, 172}, {22, 146}, {40, 138}, {80, 138}, {98, 146}, {112, 172}}, {110, 100, 90});
  // The tower, its battlements cracked where the bolt struck.
  Masonry(cr, 44, 66, 32, 74, {176, 170, 160});
  // Four merlons 5 wide, 9 apart: the last runs from 71 to 76, flush with the tower's right edge
  // at 44 + 32. Their feet at y 67 reach 1 into the wall, which leaves no seam.
  for (int i = 0; i < 4; ++i) {
    cairo_rectangle(cr, 44 + i * 9, 60, 5, 7);
    Ink(cr, {176, 170, 160});
  }
  Limb(cr, {{70, 62}, {64, 72}, {68, 80}, {61, 90}}, 0.8, {30, 26, 34});
  for (const Pt& w : {Pt{55, 76}, Pt{50, 100}, Pt{62, 116}}) {
    cairo_rectangle(cr, w.x, w.y, 6, 9);
    Ink(cr, {250, 170, 40});
    Limb(cr, {{w.x + 3, w.y}, {w.x + 1, w.y - 6}}, 2.6, {246, 110, 30});
  }
  // The crown of the tower knocked from its top, tipping over to the left.
  cairo_save(cr);
  cairo_translate(cr, 55, 55);
  // The negative angle tips it to the left. The crown is placed for a head centred 8 below the
  // pivot, which brings the crown itself near the turning point.
  cairo_rotate(cr, -0.45);
  Crown(cr, {0, 8}, 12, {200, 40, 40});
  cairo_restore(cr);
  // The bolt from the sky, its point on the broken battlement.
  Shape(cr, {{112, 26}, {90, 44}, {98, 46}, {72, 62}, {92, 52}, {84, 50}, {108, 32}},
        {252, 236, 120});
  for (const Pt& y : {Pt{24, 50}, Pt{34, 76}, Pt{96, 84}, Pt{20, 112}, Pt{102, 110}}) {
    Shape(cr, {{y.x, y.y - 4}, {y.x + 2, y.y}, {y.x, y.y + 3}, {y.x - 2, y.y}}, {250, 200, 60});
  }
  // The opposite leans carry the two heads outwards, away from the tower on either side.
  Falling(cr, {28, 94}, 0.4, {200, 50, 50}, true);
  Falling(cr, {92, 126}, -0.5, {60, 90, 170}, false);
}

void DrawStar(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0x1E3A78, 0x7498C8);
  // The tree and its bird first, so no star falls behind them.
  Hill(cr, 78, 140, 120, 96, {130, 176, 96});
  Limb(cr, {{104, 118}, {103, 96}}, 1.8, kWood);
  cairo_arc(cr, 103, 92, 7, 0, 2 * kPi);
  Ink(cr, {70, 140, 60});
  Ibis(cr, {100, 82});
  // The great star, and the seven about it, all in the open sky.
  StarPath(cr, 60, 46, 16, 6, 8);
  // StarPath leaves a path and this paints it, so the pair must stay together.
  Ink(cr, {252, 224, 80});
  for (const Pt& star :
       {Pt{22, 36}, Pt{98, 36}, Pt{15, 58}, Pt{105, 56}, Pt{24, 80}, Pt{82, 72}, Pt{40, 66}}) {
    StarPath(cr, star.x, star.y, 4, 1.6, 8);
    Ink(cr, {250, 250, 246});
  }
  Ground(cr, 130, {120, 170, 90});
  // The pool starts at x 60, so the foot at (68, 150) stands in it and the knee at (44, 152) stays
  // on the bank.
  Water(cr, 60, 122, 136, 172);
  Person p;
  p.head = {{50, 98}, 5.5, {236, 200, 100}, Hair::Long};
  p.head.facing = 0.4;
  p.neck = {50, 104};
  p.hip = {52, 128};
  p.shoulders = 6;
  p.waist = 5;
  p.robe = p.sleeves = p.legs = kSkin;
  p.limb = 3;
  Arms(p, {40, 116}, {34, 124}, {62, 116}, {70, 126});
  // Down on one knee on the bank, the other foot in the pool.
  Legs(p, {44, 152}, {30, 153}, {66, 126}, {68, 150});
  DrawPerson(cr, p);
  // Each entry holds a hand, the tilt of its cup and where the water lands. The first stream falls
  // on the bank at x 24, the second into the pool at x 80.
  for (const auto& [hand, tilt, spill] :
       {std::tuple{Pt{32, 126}, -1.4, Pt{24, 150}}, {Pt{72, 128}, 1.4, Pt{80, 150}}}) {
    // The middle point lies halfway across but just 4 below the hand, so the stream leaves
    // sideways before it drops: from (32, 126) by (28, 130) to (24, 150).
    Limb(cr, {hand, {(hand.x + spill.x) / 2, hand.y + 4}, spill}, 1.6, {170, 214, 246});
    Goblet(cr, hand, tilt);
  }
  DrawHands(cr, p);
}

void DrawMoon(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0x1E2450, 0x6A6C9A);
  // The full moon with the crescent in it, and her face looking down, eyes closed.
  Sun(cr, {60, 50}, 13, false);
  // A plain disc of the same radius covers the one just drawn, ready for the crescent and the
  // face.
  cairo_arc(cr, 60, 50, 13, 0, 2 * kPi);
  Ink(cr, {250, 230, 120});
  Crescent(cr, {60, 50}, 12.2, {64, 48}, 11, {232, 226, 200});
  // The skin set below is the colour of the disc, so the face belongs to the moon and not to a
  // head laid on it.
  Head moon{{63, 50}, 9, {0, 0, 0}, Hair::Bald};
  moon.skin = {250, 230, 120};
  moon.facing = -0.3;
  moon.mood = Mood::Serene;
  DrawFeatures(cr, moon);
  // The fifteen drops falling from her, in three rows.
  for (const Pt& d : {Pt{30, 68}, Pt{40, 70}, Pt{80, 70}, Pt{90, 68}, Pt{28, 78}, Pt{38, 80},
                      Pt{48, 74}, Pt{60, 76}, Pt{72, 74}, Pt{82, 80}, Pt{92, 78}, Pt{44, 86},
                      Pt{54, 84}, Pt{66, 84}, Pt{76, 86}}) {
    // A drop runs from its tip down the right side, round the bottom and back up the left. The arc
    // from 0 to kPi is the lower half as y grows downwards, and it begins where the curve ended,
    // so cairo adds no joining line.
    cairo_move_to(cr, d.x, d.y - 3);
    cairo_curve_to(cr, d.x + 0.5, d.y - 1, d.x + 1.6, d.y, d.x + 1.6, d.y + 1);
    cairo_arc(cr, d.x, d.y + 1, 1.6, 0, kPi);
    cairo_curve_to(cr, d.x - 1.6, d.y, d.x - 0.5, d.y - 1, d.x, d.y - 3);
    Ink(cr, {250, 210, 80});
  }
  Ground(cr, 128, {110, 150, 90});
  Limb(cr, {{60, 150}, {66, 138}, {56, 126}, {62, 114}}, 3, {220, 190, 120});
  // The third number is the way the animal faces, 1 for right and -1 for left, so the two howl
  // towards each other across the path.
  DrawDog(cr, {36, 136}, 0.95, 1, DogPose::Howl, {236, 220, 190}, false);
  DrawDog(cr, {86, 136}, 0.95, -1, DogPose::Howl, {120, 116, 120}, true);
  Water(cr, -2, 122, 150, 172);
  // The crayfish crawling out of the pool.
  EllipsePath(cr, 60, 156, 4, 6);
  Ink(cr, {210, 70, 50});
  for (const double s : {-1.0, 1.0}) {
    Limb(cr, {{60 + s * 3, 152}, {60 + s * 7, 148}, {60 + s * 6, 144}}, 1.6, {210, 70, 50});
    for (const double y : {155.0, 158.0})
      Limb(cr, {{60 + s * 4, y}, {60 + s * 8, y + 2}}, 0.6, {210, 70, 50});
  }
}

void DrawSun(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0x86BCE8, 0xD6EAF6);
  Sun(cr, {60, 52}, 15, true);
  // The wall runs from y 110 to 128, where the ground takes over.
  Masonry(cr, -2, 110, 124, 18, {180, 170, 156});
  for (const double x : {18.0, 44.0, 76.0, 102.0}) {
    Limb(cr, {{x, 112}, {x, 100}}, 1.2, kLeaf);
    Flower(cr, {x, 98}, 7, {250, 200, 40}, {120, 70, 30});
  }
  Ground(cr, 128, {140, 190, 100});
  const Horse horse{{58, 138}, 0.95, 1, Gait::Walk, {250, 250, 246}, {220, 214, 200}};
  DrawHorse(cr, horse);
  // Seat and legs are given in the horse's own measure through Local, so the rider follows if the
  // horse is moved or resized.
  const Pt seat = horse.Local(-2, -8);
  Person child;
  child.head = {{seat.x, seat.y - 20}, 4.5, {236, 200, 90}, Hair::Curls};
  child.neck = {seat.x, seat.y - 15};
  child.hip = seat;
  child.shoulders = 4.5;
  child.waist = 4;
  child.robe = child.sleeves = child.legs = kSkin;
  child.limb = 2.6;
  Arms(child, {seat.x - 8, seat.y - 16}, {seat.x - 10, seat.y - 24}, {seat.x + 8, seat.y - 10},
       {seat.x + 11, seat.y - 8});
  // Both legs get the same points, so they coincide and show as one leg on the near side.
  Legs(child, horse.Local(4, 0), horse.Local(4, 8), horse.Local(4, 0), horse.Local(4, 8));
  DrawPerson(cr, child);
  // His wreath of sunflowers over the curls, and the red feather rising from it.
  const Pt h = child.head.centre;
  Limb(cr, {{h.x + 1, h.y - 4}, {h.x + 5, h.y - 12}, {h.x + 11, h.y - 15}}, 1.8, {210, 40, 40});
  // From 1.05 to 1.95 kPi the arc passes over the top of the head, since angles beyond kPi have a
  // negative sine and so lie above the centre.
  cairo_arc(cr, h.x, h.y - 2.4, 4.6, kPi * 1.05, kPi * 1.95);
  SetColour(cr, kLeaf);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    // Angles of 1.1, 1.3, 1.5, 1.7 and 1.9 kPi keep the flowers within the arc, the third at the
    // very top.
    const double a = kPi * (1.1 + i * 0.2);
    Flower(cr, {h.x + 4.6 * std::cos(a), h.y - 2.4 + 4.6 * std::sin(a)}, 1.5, {250, 200, 40});
  }
  // The red banner streaming from his staff.
  const Pt hand = child.hands[0];
  Limb(cr, {hand, {hand.x - 4, hand.y - 30}}, 1.2, kWood);
  cairo_move_to(cr, hand.x - 4, hand.y - 30);
  cairo_curve_to(cr, hand.x - 16, hand.y - 34, hand.x - 22, hand.y - 16, hand.x - 36, hand.y - 22);
  // The lower edge comes back to the staff 16 below where the upper one left it; closing the path
  // draws the side along the staff.
  cairo_curve_to(cr, hand.x - 26, hand.y - 8, hand.x - 14, hand.y - 20, hand.x - 3, hand.y - 14);
  cairo_close_path(cr);
  Ink(cr, {220, 50, 40});
  DrawHands(cr, child);
}

void DrawJudgment(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0x5C88C8, 0xD8E6F2);
  Hill(cr, -20, 50, 132, 96, {236, 240, 248}, false);
  Hill(cr, 70, 140, 132, 92, {226, 232, 244}, false);
  Wings(cr, {58, 50}, 30, {214, 60, 60});
  Person angel;
  angel.head = {{58, 42}, 6, {236, 190, 90}, Hair::Curls};
  angel.head.facing = 0.6;
  angel.neck = {58, 48};
  angel.hip = {58, 70};
  angel.shoulders = 6;
  angel.robe = angel.sleeves = {150, 190, 230};
  Arms(angel, {50, 58}, {62, 52}, {68, 56}, {74, 56});
  Legs(angel, {56, 72}, {56, 74}, {60, 72}, {60, 74});
  DrawPerson(cr, angel);
  // The cloud goes over the angel's short legs and the hem, so the figure seems to rise out of it.
  Cloud(cr, 58, 72, 70);
  // The trumpet with its banner of the cross.
  Shape(cr, {{62, 47}, {90, 62}, {96, 58}, {93, 68}, {88, 66}, {61, 50}}, kGold);
  cairo_rectangle(cr, 70, 56, 14, 12);
  Ink(cr, {250, 250, 250});
  Limb(cr, {{77, 57}, {77, 67}}, 1.6, {210, 40, 40});
  Limb(cr, {{71, 61}, {83, 61}}, 1.6, {210, 40, 40});
  Water(cr, -2, 122, 132, 172);
  const Pt tombs[] = {{28, 152}, {60, 146}, {92, 152}};
  // The dead are drawn before their tombs, whose fronts then hide the feet: an adult's head at y
  // 124 puts the knees at 152, the top edge of the tomb, and the feet at 154 behind it.
  Kneeling(cr, {28, 124}, {110, 80, 50}, {200, 196, 190}, false);
  Kneeling(cr, {60, 122}, {236, 200, 100}, {200, 196, 190}, true);
  Kneeling(cr, {92, 124}, {226, 180, 80}, {200, 196, 190}, false);
  for (const Pt& t : tombs) {
    cairo_rectangle(cr, t.x - 13, t.y, 26, 9);
    Ink(cr, {110, 104, 100});
  }
}

void DrawWorld(cairo_t* cr) {
  Sky(cr, kTrumpFieldBox, 0x7CA8DC, 0xC4DAF0);
  // The wreath, tied above and below with red ribbons.
  for (int i = 0; i < 32; ++i) {
    // Steps of a sixteenth of kPi take 32 leaves once round an ellipse 27 wide and 44 high from
    // its centre at (60, 97).
    const double a = i * kPi / 16;
    cairo_save(cr);
    cairo_translate(cr, 60 + 27 * std::cos(a), 97 + 44 * std::sin(a));
    // A quarter turn more than a lays the leaf roughly along the wreath, and the extra 0.5 slants
    // it outwards from that line.
    cairo_rotate(cr, a + kPi / 2 + 0.5);
    EllipsePath(cr, 0, 0, 5, 2.4);
    // A cairo path keeps the place it was built in, so the leaf stays turned although it is
    // painted after the restore.
    cairo_restore(cr);
    Ink(cr, {70, 140, 60});
  }
  for (const double y : {53.0, 141.0}) {
    // The corners are given crosswise, so the outline crosses itself in the middle and fills as
    // two triangles, a bow. The bows lie at 97 - 44 and 97 + 44, the ends of the wreath.
    Shape(cr, {{53, y - 4}, {67, y + 4}, {67, y - 4}, {53, y + 4}}, {210, 40, 50});
  }
  Person p;
  p.head = {{60, 70}, 5.5, {110, 70, 40}, Hair::Long};
  p.neck = {60, 76};
  p.hip = {60, 102};
  p.shoulders = 6;
  p.waist = 5;
  p.robe = p.sleeves = p.legs = kSkin;
  p.limb = 3;
  Arms(p, {49, 86}, {44, 98}, {71, 82}, {76, 74});
  Legs(p, {56, 118}, {58, 134}, {66, 112}, {58, 120});
  DrawPerson(cr, p);
  // The violet scarf and a wand in each hand.
  Shape(cr, {{54, 80}, {68, 96}, {64, 112}, {52, 104}, {60, 98}}, {140, 80, 170});
  // Each wand has its middle on a hand: (42, 92) and (46, 104) average to (44, 98).
  Limb(cr, {{42, 92}, {46, 104}}, 1.4, {236, 230, 210});
  Limb(cr, {{74, 68}, {78, 80}}, 1.4, {236, 230, 210});
  DrawCreature(cr, Creature::Angel, {20, 38}, 12);
  DrawCreature(cr, Creature::Eagle, {100, 38}, 12);
  DrawCreature(cr, Creature::Bull, {20, 156}, 12);
  DrawCreature(cr, Creature::Lion, {100, 156}, 12);
  DrawHands(cr, p);
}

// The place in the table is the trump's number, from 0 for the Fool to 21 for the World, with
// Strength at 8 and Justice at 11. Reordering the entries would give cards the wrong pictures.
SceneFunction SceneOf(int trump) {
  static constexpr std::array<SceneFunction, 22> kScenes = {
      DrawFool,      DrawMagician, DrawHighPriestess, DrawEmpress, DrawEmperor, DrawHierophant,
      DrawLovers,    DrawChariot,  DrawStrength,      DrawHermit,  DrawWheel,   DrawJustice,
      DrawHangedMan, DrawDeath,    DrawTemperance,    DrawDevil,   DrawTower,   DrawStar,
      DrawMoon,      DrawSun,      DrawJudgment,      DrawWorld};
  // The index is not checked, so the caller must pass 0 to 21; a negative number would become a
  // huge one in the cast.
  return kScenes[std::size_t(trump)];
}

} // namespace artwork
