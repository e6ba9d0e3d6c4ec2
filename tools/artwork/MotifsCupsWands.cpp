// The motifs of the Cups and the Wands.
#include "tools/artwork/Canvas.h"
#include "tools/artwork/MinorMotifs.h"
#include "tools/artwork/Scenery.h"
#include "tools/artwork/SuitSymbols.h"

#include <cmath>
#include <numbers>

namespace artwork {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double G = kBandGround;

void Bank(cairo_t* cr, double left, double right) {
  Shape(cr, {{left, 172}, {left + 4, G - 2}, {right - 4, G - 2}, {right, 172}}, {130, 180, 90});
}

void House(cairo_t* cr, double x, double w, Rgb wall) {
  cairo_rectangle(cr, x, G - w * 0.8, w, w * 0.8);
  Ink(cr, wall);
  Shape(cr, {{x - 2, G - w * 0.8}, {x + w / 2, G - w * 1.35}, {x + w + 2, G - w * 0.8}},
        {180, 70, 50});
  cairo_rectangle(cr, x + w * 0.4, G - w * 0.4, w * 0.2, w * 0.4);
  Ink(cr, {110, 70, 40});
}

void Castle(cairo_t* cr, double x, double base) {
  Masonry(cr, x, base - 12, 20, 12, {220, 214, 200});
  for (const double t : {x, x + 14.0}) {
    Masonry(cr, t, base - 18, 6, 18, {220, 214, 200});
    Shape(cr, {{t - 1, base - 18}, {t + 3, base - 23}, {t + 7, base - 18}}, {180, 70, 50});
  }
}

void Ship(cairo_t* cr, double x, double y, double s) {
  Shape(cr, {{x - 6 * s, y}, {x + 6 * s, y}, {x + 4 * s, y + 3 * s}, {x - 4 * s, y + 3 * s}},
        kWood);
  Limb(cr, {{x, y}, {x, y - 9 * s}}, 0.6, kWood);
  Shape(cr, {{x + 0.5, y - 9 * s}, {x + 5 * s, y - 2 * s}, {x + 0.5, y - 2 * s}}, {250, 250, 246});
}

void Staff(cairo_t* cr, Pt a, Pt b) {
  Limb(cr, {a, b}, 1.6, kWood);
}

} // namespace

void DrawCupsMotif(cairo_t* cr, int rank) {
  switch (rank) {
  case 1: // lotus on the water
    for (const double x : {30.0, 60.0, 90.0}) {
      EllipsePath(cr, x, G + 4, 6, 2);
      Ink(cr, {70, 140, 60});
      Flower(cr, {x, G + 1}, 3.2, {246, 190, 210});
    }
    return;
  case 2: // the caduceus crowned by a winged lion's head
    Limb(cr, {{60, 166}, {60, 146}}, 1.4, kGold);
    for (const double s : {-1.0, 1.0})
      Limb(cr, {{60, 164}, {60 + s * 4, 160}, {60 - s * 4, 154}, {60 + s * 4, 149}, {60, 146}}, 1.2,
           {110, 170, 60});
    Wings(cr, {60, 146}, 12, {220, 80, 60});
    for (int i = 0; i < 8; ++i) {
      const double a = i * kPi / 4;
      cairo_arc(cr, 60 + 4.5 * std::cos(a), 143 + 4.5 * std::sin(a), 2.4, 0, 2 * kPi);
      Ink(cr, {176, 100, 36});
    }
    DrawHead(cr, {{60, 143}, 4, {176, 100, 36}, Hair::Bald, false, 0, {222, 168, 70}});
    return;
  case 3: { // three maidens dancing, their arms raised together, the harvest at their feet
    Bank(cr, 16, 104);
    constexpr Rgb kGowns[] = {{230, 120, 60}, {250, 246, 236}, {210, 60, 70}};
    for (int i = 0; i < 3; ++i) {
      const double x = 38 + i * 22;
      const double y = 167;
      Person p = SmallFigure({x, y}, 26, kGowns[i], i == 1 ? Rgb{226, 180, 80} : Rgb{150, 80, 40});
      p.head.style = Hair::Long;
      p.head.mood = Mood::Smile;
      p.head.facing = i == 0 ? 0.5 : i == 2 ? -0.5 : 0;
      p.hemY = y;
      p.hemHalf = 6;
      Arms(p, {x - 7, y - 20}, {x - 9, y - 25}, {x + 7, y - 20}, {x + 9, y - 25});
      DrawPerson(cr, p);
    }
    EllipsePath(cr, 22, G + 6, 5, 3.5);
    Ink(cr, {236, 140, 40});
    for (int i = 0; i < 5; ++i) {
      cairo_arc(cr, 96 + (i % 3) * 3 + (i / 3) * 1.5, G + 3 + (i / 3) * 2.8, 1.7, 0, 2 * kPi);
      Ink(cr, {120, 60, 140});
    }
    return;
  }
  case 4: { // seated under a tree, arms folded, unmoved by what is offered
    Bank(cr, 30, 126);
    Limb(cr, {{90, G}, {90, G - 16}}, 2.4, kWood);
    cairo_arc(cr, 90, G - 19, 9, 0, 2 * kPi);
    Ink(cr, kLeaf);
    Person p = SmallFigure({70, 166}, 26, {60, 110, 170}, {110, 70, 40});
    p.head.facing = -0.5;
    p.head.mood = Mood::Stern;
    p.hip = {72, 160};
    Arms(p, {64, 152}, {74, 151}, {80, 152}, {68, 151});
    Legs(p, {61, 158}, {60, 167}, {63, 160}, {64, 167});
    DrawPerson(cr, p);
    // The hand held out of a cloud, empty.
    Cloud(cr, 26, 148, 24);
    Limb(cr, {{32, 148}, {42, 148}}, 2.2, kSkin);
    return;
  }
  case 5: { // the black-cloaked mourner, a bridge to the keep
    Bank(cr, -4, 60);
    Person p = SmallFigure({36, G}, 20, {30, 30, 36}, {30, 30, 36});
    p.head.style = Hair::Hood;
    p.hemY = G;
    p.hemHalf = 6;
    DrawPerson(cr, p);
    cairo_arc(cr, 86, 166, 12, kPi, 2 * kPi);
    cairo_line_to(cr, 98, 160);
    cairo_arc_negative(cr, 86, 166, 8, 2 * kPi, kPi);
    cairo_close_path(cr);
    Ink(cr, {180, 170, 160});
    Castle(cr, 94, 154);
    return;
  }
  case 6: // the old house and the white flowers of childhood
    Bank(cr, -4, 126);
    House(cr, 74, 18, {236, 222, 190});
    for (const double x : {22.0, 36.0, 50.0})
      Flower(cr, {x, G - 3}, 3.4, {250, 250, 250});
    return;
  case 7: // visions in the clouds: a castle, a wreath, a serpent
    for (const double x : {28.0, 60.0, 92.0})
      Cloud(cr, x, 150, 26, {236, 230, 244});
    Castle(cr, 18, 151);
    for (int i = 0; i < 10; ++i) {
      const double a = i * kPi / 5;
      EllipsePath(cr, 60 + 5 * std::cos(a), 146 + 5 * std::sin(a), 1.8, 1.8);
      Ink(cr, kLeaf);
    }
    Limb(cr, {{84, 152}, {88, 144}, {94, 150}, {98, 142}}, 1.4, {110, 170, 60});
    return;
  case 8: { // walking away by moonlight towards the mountains
    Bank(cr, -4, 126);
    Hill(cr, 50, 122, G, 138, {150, 140, 170}, false);
    cairo_arc(cr, 28, 144, 5, 0, 2 * kPi);
    Ink(cr, {250, 230, 120});
    Person p = SmallFigure({70, G}, 18, {190, 40, 40}, {110, 70, 40});
    p.head.facing = 1;
    DrawPerson(cr, p);
    Staff(cr, {74, G - 8}, {77, G + 1});
    return;
  }
  case 9: { // the contented host, arms folded, on his bench
    Bank(cr, -4, 126);
    cairo_rectangle(cr, 40, G - 6, 40, 6);
    Ink(cr, kWood);
    Person p = SmallFigure({60, G}, 22, {200, 60, 50}, {80, 50, 30});
    p.waist = 5;
    Arms(p, {56, G - 12}, {64, G - 12}, {64, G - 12}, {56, G - 12});
    DrawPerson(cr, p);
    Shape(cr, {{54, G - 20}, {60, G - 24}, {66, G - 20}}, {190, 40, 40});
    return;
  }
  default: // the rainbow over the home
    Bank(cr, -4, 126);
    for (int i = 0; i < 4; ++i) {
      constexpr Rgb kBands[] = {{220, 60, 50}, {240, 200, 60}, {90, 170, 80}, {70, 110, 200}};
      cairo_arc(cr, 60, 172, 40 - i * 3, kPi, 2 * kPi);
      SetColour(cr, kBands[i]);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
    House(cr, 54, 12, {236, 222, 190});
    return;
  }
}

void DrawWandsMotif(cairo_t* cr, int rank) {
  switch (rank) {
  case 1: // a castle on the hill
    Hill(cr, 30, 110, G + 2, 144, {200, 170, 110});
    Castle(cr, 60, 150);
    return;
  case 2: // the globe on the battlement
    Masonry(cr, -2, G - 8, 124, 12, {200, 190, 170});
    cairo_arc(cr, 60, G - 14, 6, 0, 2 * kPi);
    Ink(cr, {110, 160, 210});
    Shape(cr, {{56, G - 17}, {61, G - 18}, {62, G - 13}, {57, G - 12}}, {110, 170, 80});
    return;
  case 3: // ships going out on the sea below the cliff
    Water(cr, -2, 122, 148, 172);
    Ship(cr, 40, 156, 1);
    Ship(cr, 66, 152, 0.8);
    Ship(cr, 92, 158, 1.1);
    return;
  case 4: // the garland hung over the gate
    Castle(cr, 50, G);
    cairo_move_to(cr, 24, 142);
    cairo_curve_to(cr, 40, 154, 80, 154, 96, 142);
    SetColour(cr, kLeaf);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (const double x : {34.0, 48.0, 60.0, 72.0, 86.0})
      Flower(cr, {x, 148 + 4 - std::abs(x - 60) / 8}, 2.2, {220, 60, 60});
    return;
  case 5: // the mock fight: staves crossed in a cloud of dust
    Cloud(cr, 60, 152, 56, {236, 220, 190});
    for (const double s : {-1.0, 1.0}) {
      Staff(cr, {60 - s * 20, 166}, {60 + s * 16, 140});
      Staff(cr, {60 - s * 8, 168}, {60 + s * 22, 146});
    }
    return;
  case 6: // the victor's laurel wreath
    for (int i = 0; i < 14; ++i) {
      const double a = i * kPi / 7;
      cairo_save(cr);
      cairo_translate(cr, 60 + 10 * std::cos(a), 148 + 8 * std::sin(a));
      cairo_rotate(cr, a + kPi / 2);
      EllipsePath(cr, 0, 0, 3, 1.5);
      cairo_restore(cr);
      Ink(cr, kLeaf);
    }
    Limb(cr, {{56, 156}, {60, 160}, {64, 156}}, 1.4, {210, 50, 50});
    return;
  case 7: { // on the height, his staff held across him against those below
    Shape(cr, {{10, 172}, {22, 160}, {70, 158}, {82, 172}}, {170, 140, 100});
    Person p = SmallFigure({46, 164}, 26, {60, 120, 70}, {150, 80, 40});
    p.head.facing = 0.6;
    p.head.mood = Mood::Stern;
    Arms(p, {39, 152}, {38, 156}, {53, 150}, {56, 146});
    Legs(p, {42, 158}, {37, 164}, {50, 158}, {55, 164});
    DrawPerson(cr, p);
    Staff(cr, {30, 162}, {66, 140});
    return;
  }
  case 8: // open country and a river
    Hill(cr, -10, 60, G, 142, {200, 176, 110});
    Hill(cr, 50, 130, G, 146, {190, 166, 104});
    Limb(cr, {{10, 170}, {40, 162}, {80, 166}, {112, 160}}, 4, {110, 160, 210});
    return;
  case 9: { // the wounded watchman, his head bound
    Masonry(cr, -2, G - 2, 124, 16, {200, 190, 170});
    DrawHead(cr, {{60, 152}, 8.6, {120, 70, 40}, Hair::Bald, false, 0.3});
    Limb(cr, {{52, 147}, {68, 147}}, 2.6, {250, 250, 250});
    return;
  }
  default: { // bent under ten staves, going to the town
    House(cr, 90, 12, {236, 214, 170});
    House(cr, 102, 10, {226, 200, 160});
    Person p = SmallFigure({52, G}, 20, {200, 90, 40}, {150, 80, 40});
    p.neck = {56, G - 15};
    p.head.centre = {60, G - 15};
    Arms(p, {60, G - 12}, {64, G - 17}, {62, G - 10}, {66, G - 16});
    DrawPerson(cr, p);
    for (int i = 0; i < 5; ++i)
      Staff(cr, {54 + i * 2.2, G - 4}, {68 + i * 2.2, G - 30});
    return;
  }
  }
}

} // namespace artwork
