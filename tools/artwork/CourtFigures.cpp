// Pages stand, knights ride at their suit's pace, queens and kings sit enthroned.
#include "tools/artwork/CourtFigures.h"

#include "tools/artwork/Beasts.h"
#include "tools/artwork/Canvas.h"
#include "tools/artwork/Scenery.h"
#include "tools/artwork/SuitSymbols.h"

#include <cmath>
#include <numbers>

namespace artwork {
namespace {

constexpr double kPi = std::numbers::pi;

Person Dressed(const CourtDress& d, Head head) {
  Person p;
  head.skin = d.skin;
  p.head = head;
  p.robe = d.robe;
  p.sleeves = d.sleeves;
  p.legs = d.legs;
  p.limb = 4.2;
  p.shoulders = 9;
  p.waist = 7;
  return p;
}

// The throne's back, different by suit, behind a seated figure centred at x 60.
void Throne(cairo_t* cr, int suit, Rgb stone, bool king) {
  const double top = king ? 30 : 36;
  switch (suit) {
  case 0: // a scalloped shell
    cairo_move_to(cr, 30, 150);
    cairo_line_to(cr, 30, top + 26);
    cairo_curve_to(cr, 30, top - 6, 90, top - 6, 90, top + 26);
    cairo_line_to(cr, 90, 150);
    cairo_close_path(cr);
    Ink(cr, stone);
    for (int i = 0; i < 7; ++i)
      Limb(cr, {{60, top + 40}, {36.0 + i * 8, top + 6 + std::abs(i - 3) * 3.0}}, 0.6,
           Mix(stone, kInk, 0.3));
    break;
  case 1: // a tall back with lions on the posts
    Shape(cr, {{30, 150}, {30, top}, {90, top}, {90, 150}}, stone);
    for (const double x : {30.0, 90.0}) {
      cairo_arc(cr, x, top, 7, 0, 2 * kPi);
      Ink(cr, {200, 120, 40});
      cairo_arc(cr, x, top, 4, 0, 2 * kPi);
      Ink(cr, {232, 180, 80});
    }
    break;
  case 2: // carved wood with bulls' heads, under a bower of roses
    Shape(cr, {{28, 150}, {28, top + 6}, {60, top - 4}, {92, top + 6}, {92, 150}}, stone);
    for (int i = 0; i < 9; ++i)
      Flower(cr, {14 + i * 11.5, 14 + (i % 2) * 5.0}, 4, {214, 60, 70});
    for (const double x : {30.0, 90.0}) {
      EllipsePath(cr, x, 100, 5, 6);
      Ink(cr, {150, 100, 60});
      Limb(cr, {{x - 5, 95}, {x - 7, 90}}, 1.2, {240, 230, 200});
      Limb(cr, {{x + 5, 95}, {x + 7, 90}}, 1.2, {240, 230, 200});
    }
    break;
  default: // a grey stone back carved with butterflies
    Shape(cr, {{30, 150}, {32, top}, {88, top}, {90, 150}}, stone);
    for (const Pt& b : {Pt{40, top + 10}, Pt{80, top + 10}}) {
      for (const double s : {-1.0, 1.0}) {
        EllipsePath(cr, b.x + s * 3, b.y, 3, 4);
        Ink(cr, {230, 230, 240});
      }
    }
    break;
  }
}

// A seated figure's robe falls from the lap to the feet over the throne's seat.
Person Enthroned(const CourtDress& d, Head head) {
  Person p = Dressed(d, head);
  p.neck = {head.centre.x, head.centre.y + 9};
  p.hip = {60, 104};
  p.lapY = 114;
  p.hemY = 156;
  p.hemHalf = 22;
  Legs(p, {54, 114}, {54, 159}, {66, 114}, {66, 159});
  return p;
}

// The seat at the height of the hips, its arms either side, its block down to the floor.
void Seat(cairo_t* cr, Rgb stone) {
  ThroneSeat(cr, 100, 110, 162, stone);
}

// Mirrors the drawing about the card's centre line while it lives.
class Mirror {
public:
  Mirror(cairo_t* cr, bool mirrored) : cr_(cr) {
    cairo_save(cr);
    if (mirrored) {
      cairo_translate(cr, 120, 0);
      cairo_scale(cr, -1, 1);
    }
  }
  ~Mirror() { cairo_restore(cr_); }
  Mirror(const Mirror&) = delete;
  Mirror& operator=(const Mirror&) = delete;

private:
  cairo_t* cr_;
};

// A throne seen from the side, its back on the left; each suit's carving on top.
void ProfileThrone(cairo_t* cr, int suit, Rgb stone) {
  Shape(cr, {{22, 156}, {22, 40}, {30, 32}, {40, 40}, {40, 156}}, stone);
  RoundedRect(cr, 22, 110, 52, 12, 3);
  Ink(cr, Mix(stone, kInk, 0.15));
  cairo_rectangle(cr, 66, 122, 6, 34);
  Ink(cr, Mix(stone, kInk, 0.3));
  switch (suit) {
  case 0:
    for (int i = 0; i < 5; ++i)
      Limb(cr, {{31, 48}, {24 + i * 3.5, 36 - std::abs(i - 2) * 1.5}}, 1.6, {250, 250, 252});
    break;
  case 1:
  case 2:
    for (int i = 0; i < 9; ++i)
      Flower(cr, {14 + i * 11.5, 14 + (i % 2) * 5.0}, 4, {214, 60, 70});
    break;
  default:
    for (const double s : {-1.0, 1.0}) {
      EllipsePath(cr, 31 + s * 3, 56, 3, 4);
      Ink(cr, {230, 230, 240});
    }
    DrawHead(cr, {{31, 44}, 4, {226, 190, 110}, Hair::Curls});
    break;
  }
}

// Seated facing right: the robe falls over the knees to the feet.
Person SeatedInProfile(const CourtDress& d, Head head) {
  Person p = Dressed(d, head);
  p.head.facing = 0.8;
  p.neck = {head.centre.x, head.centre.y + 9};
  p.hip = {head.centre.x - 4, 110};
  p.shoulders = 5;
  p.waist = 6;
  p.legs = p.robe;
  p.lapY = 112;
  p.hemY = 156;
  p.hemHalf = 11;
  p.hemShift = 24;
  Legs(p, {p.hip.x + 22, 112}, {p.hip.x + 24, 154}, {p.hip.x + 22, 112}, {p.hip.x + 24, 154});
  return p;
}

} // namespace

void HeldSymbol(cairo_t* cr, int suit, Pt at, double height, double angle) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
  DrawSuitSymbol(cr, suit, 0, 0, height);
  cairo_restore(cr);
}

void DrawPage(cairo_t* cr, int suit, const CourtDress& d) {
  Person p = Dressed(d, {{60, 50}, 8, d.hair, suit == 3 ? Hair::Curls : Hair::Short});
  p.neck = {60, 59};
  p.hip = {60, 100};
  p.hemY = 116;
  p.hemHalf = 15;
  switch (suit) {
  case 0: // a cup held before him, a fish looking out of it
    Arms(p, {46, 84}, {52, 100}, {76, 86}, {76, 96});
    Legs(p, {56, 136}, {56, 158}, {64, 136}, {64, 158});
    break;
  case 1: // the staff held upright at arm's length, gazed at
    p.head.facing = 0.7;
    Arms(p, {46, 86}, {48, 100}, {78, 78}, {86, 72});
    Legs(p, {54, 136}, {50, 158}, {66, 136}, {70, 158});
    break;
  case 2: // the pentacle raised in both hands, studied
    p.head.facing = 0.5;
    Arms(p, {48, 80}, {66, 70}, {78, 84}, {80, 72});
    Legs(p, {56, 136}, {54, 158}, {65, 136}, {68, 158});
    break;
  default: // the sword raised over the shoulder, in a stride against the wind
    p.head.facing = -0.6;
    p.hip = {62, 100};
    Arms(p, {50, 86}, {72, 80}, {84, 90}, {76, 78});
    Legs(p, {50, 130}, {40, 158}, {72, 132}, {80, 158});
    break;
  }
  if (suit == 1) Limb(cr, {{86, 30}, {90, 162}}, 4, kWood);
  DrawPerson(cr, p);
  switch (suit) {
  case 0:
    EllipsePath(cr, 60, 40, 11, 4);
    Ink(cr, d.robe);
    Limb(cr, {{66, 40}, {72, 48}, {72, 58}}, 3, d.sleeves);
    DrawCup(cr, 78, 86, 24);
    EllipsePath(cr, 78, 73, 4, 3);
    Ink(cr, {110, 170, 190});
    break;
  case 1:
    Limb(cr, {{56, 42}, {64, 30}, {72, 26}}, 2, {210, 60, 40});
    for (const double y : {52.0, 120.0}) {
      EllipsePath(cr, 92, y, 4, 2);
      Ink(cr, kLeaf);
    }
    break;
  case 2:
    EllipsePath(cr, 60, 41, 10, 5);
    Ink(cr, {190, 50, 50});
    DrawPentacle(cr, 73, 62, 22);
    break;
  default:
    // Held by the grip, the guard well clear of the face.
    HeldSymbol(cr, suit, {83, 64.5}, 52, 0.55);
    break;
  }
  DrawHands(cr, p);
}

void DrawKnight(cairo_t* cr, int suit, const CourtDress& d) {
  static constexpr Gait kGait[] = {Gait::Walk, Gait::Gallop, Gait::Still, Gait::Charge};
  static constexpr Rgb kCoat[] = {{236, 234, 228}, {190, 110, 50}, {70, 56, 50}, {212, 214, 222}};
  static constexpr Rgb kMane[] = {{200, 196, 186}, {110, 60, 30}, {40, 32, 30}, {150, 152, 164}};
  const double dir = suit == 1 ? -1 : 1;
  const Horse horse{{dir > 0 ? 54.0 : 66.0, suit == 3 ? 122.0 : 118.0},
                    1.6,
                    dir,
                    kGait[suit],
                    kCoat[suit],
                    kMane[suit],
                    d.robe};
  DrawHorse(cr, horse);
  const Pt seat = horse.Local(-1, -8);
  const double lean = suit == 3 ? 6 : suit == 1 ? 3 : 0;
  Person p = Dressed(d, {{seat.x + dir * lean, seat.y - 36}, 7, d.hair});
  p.head.facing = dir * 0.6;
  p.robe = d.robe;
  p.sleeves = p.legs = kSteel;
  p.neck = {seat.x + dir * lean * 0.8, seat.y - 27};
  p.hip = seat;
  p.shoulders = 8;
  p.waist = 6;
  const Pt knee = horse.Local(6, -2), foot = horse.Local(4, 10);
  Legs(p, knee, foot, knee, foot);
  const Pt reins = horse.Local(10, -12);
  Pt hand;
  switch (suit) {
  case 0:
    hand = {seat.x + dir * 22, seat.y - 22};
    break;
  case 1:
    hand = {seat.x + dir * 14, seat.y - 34};
    break;
  case 2:
    hand = {seat.x + dir * 16, seat.y - 14};
    break;
  default:
    hand = {seat.x + dir * 14, seat.y - 38};
    break;
  }
  const Pt elbow{(seat.x + hand.x) / 2 + dir * 2, (p.neck.y + hand.y) / 2 + 8};
  if (dir > 0)
    Arms(p, {seat.x - 6, seat.y - 12}, reins, elbow, hand);
  else
    Arms(p, elbow, hand, {seat.x + 6, seat.y - 12}, reins);
  DrawPerson(cr, p);
  // A helmet with a plume in the suit's colour.
  const Pt h = p.head.centre;
  cairo_move_to(cr, h.x - 8, h.y - 1);
  cairo_curve_to(cr, h.x - 9, h.y - 13, h.x + 9, h.y - 13, h.x + 8, h.y - 1);
  cairo_close_path(cr);
  Ink(cr, kSteel);
  Limb(cr, {{h.x, h.y - 9}, {h.x - dir * 7, h.y - 16}, {h.x - dir * 16, h.y - 13}}, 3, d.sleeves);
  switch (suit) {
  case 0:
    DrawCup(cr, hand.x, hand.y - 8, 18);
    break;
  case 1:
    HeldSymbol(cr, suit, {hand.x, hand.y - 6}, 40, -0.25 * dir);
    break;
  case 2:
    DrawPentacle(cr, hand.x + dir * 3, hand.y - 6, 17);
    break;
  default:
    HeldSymbol(cr, suit, {hand.x + dir * 6, hand.y - 16}, 44, 0.45 * dir);
    break;
  }
  DrawHands(cr, p);
}

void DrawQueen(cairo_t* cr, int suit, const CourtDress& d) {
  if (suit == 1) {
    // The Queen of Wands sits face on: her staff in one hand, a sunflower in the other.
    Throne(cr, suit, d.throne, false);
    Seat(cr, d.throne);
    Person p = Enthroned(d, {{60, 56}, 8, d.hair, Hair::Long});
    p.head.facing = 0.5;
    Arms(p, {44, 96}, {38, 86}, {76, 98}, {80, 92});
    DrawPerson(cr, p);
    Crown(cr, p.head.centre, 8, {200, 40, 40});
    HeldSymbol(cr, suit, {38, 82}, 52, 0);
    Limb(cr, {{80, 92}, {84, 78}}, 1, kLeaf);
    Flower(cr, {84, 76}, 6, {250, 200, 40}, {120, 70, 30});
    DrawDog(cr, {40, 158}, 0.7, 1, DogPose::Stand, {36, 32, 36}, true);
    DrawHands(cr, p);
    return;
  }
  // The others sit turned to the side: Cups and Swords look right, Pentacles left.
  const Mirror mirror(cr, suit == 2);
  ProfileThrone(cr, suit, d.throne);
  Person p = SeatedInProfile(d, {{50, 58}, 8, d.hair, Hair::Long});
  switch (suit) {
  case 0: // gazing at the covered cup held out before her
    Arms(p, {58, 90}, {72, 90}, {62, 94}, {74, 96});
    break;
  case 2: // looking down at the pentacle in her lap
    p.head.facing = 0.5;
    Arms(p, {54, 94}, {62, 104}, {58, 98}, {72, 104});
    break;
  default: // the sword raised upright before her, clear of her face, the other hand in her lap
    Arms(p, {56, 92}, {70, 100}, {66, 90}, {80, 80});
    break;
  }
  DrawPerson(cr, p);
  Crown(cr, p.head.centre, 8, suit == 0 ? Rgb{60, 120, 200} : Rgb{200, 40, 40});
  switch (suit) {
  case 0:
    DrawCup(cr, 76, 82, 26);
    Shape(cr, {{68, 70}, {76, 62}, {84, 70}}, kGold);
    break;
  case 2:
    DrawPentacle(cr, 68, 100, 22);
    for (const double x : {88.0, 94.0})
      Limb(cr, {{x, 160}, {x + 1, 154}}, 1.4, {190, 180, 170});
    EllipsePath(cr, 92, 163, 6, 4);
    Ink(cr, {190, 180, 170});
    break;
  default:
    HeldSymbol(cr, suit, {80, 61.5}, 56, 0);
    break;
  }
  DrawHands(cr, p);
}

void DrawKing(cairo_t* cr, int suit, const CourtDress& d) {
  // Each king his own beard: trimmed for Cups, long for Wands, full for Pentacles, close for
  // Swords.
  constexpr double kBeards[] = {1.3, 2.1, 1.8, 1.15};
  if (suit == 1) {
    // The King of Wands sits turned to the left, on the edge of his throne, his staff before him.
    const Mirror mirror(cr, true);
    ProfileThrone(cr, suit, d.throne);
    Person p = SeatedInProfile(d, {{52, 54}, 8, d.hair, Hair::Short, true});
    p.head.beardLength = kBeards[suit];
    p.shoulders = 7;
    Arms(p, {60, 88}, {76, 84}, {62, 96}, {78, 98});
    DrawPerson(cr, p);
    Crown(cr, p.head.centre, 9, {200, 40, 40});
    HeldSymbol(cr, suit, {80, 90}, 74, 0.1);
    Limb(cr, {{70, 162}, {76, 158}, {84, 160}, {90, 156}}, 2.4, {220, 120, 40});
    DrawHands(cr, p);
    return;
  }
  Throne(cr, suit, d.throne, true);
  Seat(cr, d.throne);
  Person p = Enthroned(d, {{60, 52}, 8, d.hair, Hair::Short, true});
  p.head.beardLength = kBeards[suit];
  p.shoulders = 11;
  p.waist = 9;
  switch (suit) {
  case 0: // cup in one hand, a short sceptre in the other
    Arms(p, {42, 92}, {40, 84}, {78, 96}, {82, 90});
    break;
  case 2: // the pentacle on his knee, the sceptre raised
    Arms(p, {44, 96}, {48, 114}, {80, 84}, {82, 72});
    break;
  default: // the sword held straight up at his side
    p.head.facing = 0.3;
    Arms(p, {44, 98}, {40, 86}, {76, 100}, {70, 110});
    break;
  }
  DrawPerson(cr, p);
  Crown(cr, p.head.centre, 9, {200, 40, 40});
  switch (suit) {
  case 0:
    DrawCup(cr, 40, 76, 20);
    Limb(cr, {{82, 96}, {84, 70}}, 2, kGold);
    cairo_arc(cr, 84, 68, 3, 0, 2 * kPi);
    Ink(cr, kGold);
    break;
  case 2:
    DrawPentacle(cr, 50, 118, 22);
    Limb(cr, {{82, 86}, {84, 56}}, 2, kGold);
    cairo_arc(cr, 84, 54, 3.5, 0, 2 * kPi);
    Ink(cr, kGold);
    break;
  default:
    HeldSymbol(cr, suit, {40, 66}, 60, 0);
    break;
  }
  DrawHands(cr, p);
}

} // namespace artwork
