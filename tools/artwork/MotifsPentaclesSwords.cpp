// The motifs of the Pentacles and the Swords.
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

void Arch(cairo_t* cr, double cx, double w, double top, Rgb stone) {
  cairo_move_to(cr, cx - w, 172);
  cairo_line_to(cr, cx - w, top + w);
  cairo_arc(cr, cx, top + w, w, kPi, 2 * kPi);
  cairo_line_to(cr, cx + w, 172);
  cairo_line_to(cr, cx + w - 4, 172);
  cairo_line_to(cr, cx + w - 4, top + w);
  cairo_arc_negative(cr, cx, top + w, w - 4, 2 * kPi, kPi);
  cairo_line_to(cr, cx - w + 4, 172);
  cairo_close_path(cr);
  Ink(cr, stone);
}

void Tent(cairo_t* cr, double x, double w) {
  Shape(cr, {{x - w, G}, {x, G - w * 1.2}, {x + w, G}}, {236, 200, 120});
  Shape(cr, {{x - w * 0.3, G}, {x, G - w * 1.2}, {x + w * 0.3, G}}, {200, 60, 50});
}

// A figure lying along the ground, head to the left.
void Lying(cairo_t* cr, double x, double length, Rgb robe) {
  Limb(cr, {{x + 4, G - 3}, {x + length, G - 3}}, 6, robe);
  DrawHead(cr, {{x, G - 4}, 3.6, {110, 70, 40}});
}

} // namespace

void DrawPentaclesMotif(cairo_t* cr, int rank) {
  switch (rank) {
  case 1: // the garden gate in a hedge of roses
    cairo_rectangle(cr, -2, 142, 124, 18);
    Ink(cr, {70, 130, 60});
    Arch(cr, 60, 10, 138, {150, 196, 100});
    for (const double x : {14.0, 28.0, 92.0, 106.0})
      Flower(cr, {x, 146}, 2.6, {214, 60, 70});
    return;
  case 2: // ships on high waves behind the juggler
    for (int i = 0; i < 3; ++i)
      Limb(cr, {{-2, 150 + i * 2.0}, {30, 142 + i * 2.0}, {60, 152}, {90, 142}, {122, 150}}, 2,
           {86, 140, 200});
    for (const auto& [x, y] : {std::pair{30.0, 140.0}, {88.0, 140.0}}) {
      Shape(cr, {{x - 5, y}, {x + 5, y}, {x + 3, y + 3}, {x - 3, y + 3}}, kWood);
      Shape(cr, {{x, y}, {x, y - 8}, {x + 4, y - 2}}, {250, 250, 246});
    }
    return;
  case 3: { // the mason at work in the church's arch
    Arch(cr, 60, 18, 136, {210, 200, 186});
    cairo_rectangle(cr, 30, G - 4, 16, 4);
    Ink(cr, kWood);
    Person p = SmallFigure({38, G - 4}, 16, {120, 90, 60}, {110, 70, 40});
    Arms(p, {44, G - 12}, {48, G - 14}, {44, G - 10}, {50, G - 12});
    DrawPerson(cr, p);
    return;
  }
  case 4: // the miser's crown and his city
    for (int i = 0; i < 7; ++i) {
      const double h = 10 + (i * 5) % 9;
      Masonry(cr, 8 + i * 15, G - h, 13, h, {200, 196, 186});
    }
    Crown(cr, {60, 150}, 7, {200, 40, 40});
    return;
  case 5: // a lit church window over the snow, a crutch left below
    cairo_rectangle(cr, -2, 136, 124, 36);
    Ink(cr, {60, 64, 84});
    Ground(cr, G, {240, 242, 248});
    Arch(cr, 60, 9, 138, {180, 176, 170});
    cairo_arc(cr, 60, 147, 5, kPi, 2 * kPi);
    cairo_rectangle(cr, 55, 147, 10, 9);
    Ink(cr, {250, 200, 70});
    for (const Pt& s : {Pt{20, 142}, Pt{34, 150}, Pt{88, 144}, Pt{102, 152}})
      Flower(cr, s, 1.6, {250, 250, 252}, {250, 250, 252});
    Limb(cr, {{26, 166}, {34, 160}}, 1.4, kWood);
    return;
  case 6: // the merchant's scales
    Limb(cr, {{60, G + 6}, {60, 142}}, 1.4, kGoldDark);
    Limb(cr, {{44, 143}, {76, 141}}, 1.4, kGoldDark);
    for (const auto& [x, y] : {std::pair{44.0, 143.0}, {76.0, 141.0}}) {
      Limb(cr, {{x, y}, {x - 4, y + 9}}, 0.3, kGoldDark);
      Limb(cr, {{x, y}, {x + 4, y + 9}}, 0.3, kGoldDark);
      cairo_arc(cr, x, y + 9, 5, 0, kPi);
      cairo_close_path(cr);
      Ink(cr, kGold);
    }
    return;
  case 7: // the vine that bore them, and the grower's hoe
    Limb(cr, {{40, G + 2}, {50, 150}, {64, 146}, {80, 150}}, 2, kWood);
    for (const Pt& l : {Pt{46, 150}, Pt{58, 145}, Pt{72, 146}, Pt{82, 151}}) {
      EllipsePath(cr, l.x, l.y, 4, 2.4);
      Ink(cr, kLeaf);
    }
    Limb(cr, {{92, 138}, {98, G + 2}}, 1.4, kWood);
    Shape(cr, {{95, G}, {104, G - 1}, {103, G + 3}}, kSteel);
    return;
  case 8: { // the engraver at his bench, mallet raised over the chisel
    cairo_rectangle(cr, 26, G - 4, 48, 5);
    Ink(cr, kWood);
    for (const double x : {30.0, 70.0})
      Limb(cr, {{x, G + 1}, {x, G + 10}}, 2, kWood);
    const Pt feet{86, 167};
    Person p = SmallFigure(feet, 28, {200, 80, 50}, {110, 70, 40});
    p.head.facing = -0.8;
    p.head.mood = Mood::Stern;
    Arms(p, {78, 152}, {68, G - 6}, {94, 146}, {90, 139});
    DrawPerson(cr, p);
    Limb(cr, {{68, G - 6}, {64, G - 4}}, 1, kSteel);
    Limb(cr, {{90, 139}, {84, 137}}, 1.2, kWood);
    RoundedRect(cr, 80, 134, 5, 6, 1);
    Ink(cr, kWood);
    return;
  }
  case 9: { // the lady in her vineyard, the falcon on her gloved hand
    for (const double x : {18.0, 92.0, 102.0})
      for (int i = 0; i < 6; ++i) {
        cairo_arc(cr, x + (i % 3) * 3.2 + (i / 3) * 1.6, G - 8 + (i / 3) * 3, 1.8, 0, 2 * kPi);
        Ink(cr, {120, 60, 140});
      }
    const double y = 167;
    Person p = SmallFigure({56, y}, 28, {236, 190, 70}, {150, 80, 40});
    p.head.facing = 0.7;
    p.head.style = Hair::Long;
    p.head.mood = Mood::Smile;
    p.hemY = y;
    p.hemHalf = 8;
    Arms(p, {50, y - 13}, {52, y - 7}, {64, y - 16}, {68, y - 21});
    DrawPerson(cr, p);
    for (int i = 0; i < 4; ++i)
      Flower(cr, {50.0 + i * 4, y - 6.0 + (i % 2) * 4}, 1.5, {200, 60, 40});
    // The falcon, hooded, on her raised hand.
    EllipsePath(cr, 69, y - 25, 2.4, 3.4);
    Ink(cr, {120, 90, 60});
    cairo_arc(cr, 69.5, y - 29, 1.8, 0, 2 * kPi);
    Ink(cr, {200, 50, 50});
    Shape(cr, {{71, y - 29.5}, {73, y - 28.5}, {71, y - 28}}, kGold);
    return;
  }
  default: // the family's arch, their house and their dog
    Arch(cr, 36, 14, 136, {210, 200, 186});
    Masonry(cr, 70, G - 18, 30, 18, {236, 222, 196});
    Shape(cr, {{68, G - 18}, {85, G - 26}, {102, G - 18}}, {180, 70, 50});
    return;
  }
}

void DrawSwordsMotif(cairo_t* cr, int rank) {
  switch (rank) {
  case 1: // the peaks the blade rises over
    Hill(cr, 10, 60, G + 2, 138, {150, 156, 190}, false);
    Hill(cr, 46, 110, G + 2, 142, {130, 140, 176}, false);
    return;
  case 2: // the crescent moon over the still sea
    Water(cr, -2, 122, 150, 172);
    Crescent(cr, {60, 144}, 5, {62.5, 143}, 4.3, {250, 236, 150});
    return;
  case 3: { // the heart pierced by three swords, under rain
    Cloud(cr, 30, 140, 30, {150, 156, 170});
    Cloud(cr, 92, 140, 30, {150, 156, 170});
    SetColour(cr, {110, 130, 170});
    cairo_set_line_width(cr, 0.8);
    for (double x = 14; x < 110; x += 6) {
      cairo_move_to(cr, x, 146 + std::fmod(x, 4));
      cairo_line_to(cr, x - 2, 152 + std::fmod(x, 4));
    }
    cairo_stroke(cr);
    const Pt c{60, 154};
    cairo_move_to(cr, c.x, c.y + 11);
    cairo_curve_to(cr, c.x - 19, c.y, c.x - 10, c.y - 15, c.x, c.y - 6);
    cairo_curve_to(cr, c.x + 10, c.y - 15, c.x + 19, c.y, c.x, c.y + 11);
    cairo_close_path(cr);
    Ink(cr, {210, 40, 50});
    for (const double a : {-0.6, 0.0, 0.6}) {
      cairo_save(cr);
      cairo_translate(cr, c.x, c.y);
      cairo_rotate(cr, a);
      DrawSword(cr, 0, -3, 30);
      cairo_restore(cr);
    }
    return;
  }
  case 4: // the knight's effigy on his tomb
    cairo_rectangle(cr, 26, G - 8, 68, 12);
    Ink(cr, {200, 194, 180});
    Limb(cr, {{36, G - 11}, {84, G - 11}}, 5, {230, 226, 214});
    DrawHead(cr, {{34, G - 12}, 3.6, {220, 216, 204}, Hair::Bald, false, 0, {230, 226, 214}});
    Limb(cr, {{56, G - 15}, {56, G - 19}}, 2, {230, 226, 214});
    return;
  case 5: { // the broken sky; two go off beaten over the water
    Water(cr, -2, 122, 152, 172);
    Shape(cr, {{-2, 136}, {30, 148}, {50, 138}, {80, 150}, {122, 136}}, {170, 176, 196});
    for (const double x : {76.0, 90.0}) {
      Person p = SmallFigure({x, 156}, 14, {120, 110, 140}, {90, 60, 40});
      p.head.facing = 1;
      DrawPerson(cr, p);
    }
    Person p = SmallFigure({36, 160}, 20, {200, 80, 60}, {60, 40, 30});
    p.head.facing = -0.6;
    DrawPerson(cr, p);
    return;
  }
  case 6: { // the ferry with its passengers going to the far shore
    Water(cr, -2, 122, 150, 172);
    Shape(cr, {{28, 156}, {92, 156}, {86, 164}, {34, 164}}, kWood);
    Person p = SmallFigure({80, 156}, 20, {70, 60, 50}, {60, 40, 30});
    DrawPerson(cr, p);
    Limb(cr, {{86, 136}, {76, 168}}, 1.2, kWood);
    Person woman = SmallFigure({50, 156}, 14, {150, 140, 170}, {150, 140, 170});
    woman.head.style = Hair::Hood;
    woman.hemY = 156;
    woman.hemHalf = 6;
    DrawPerson(cr, woman);
    DrawPerson(cr, SmallFigure({60, 156}, 9, {200, 160, 80}, {120, 80, 40}));
    return;
  }
  case 7: // the camp he steals from
    Tent(cr, 30, 12);
    Tent(cr, 60, 10);
    Tent(cr, 90, 13);
    return;
  case 8: { // bound and blindfolded among the swords, pools at her feet
    for (const double x : {40.0, 82.0}) {
      EllipsePath(cr, x, G + 4, 7, 1.6);
      Ink(cr, {150, 180, 220});
    }
    const double feet = 167;
    Person p = SmallFigure({60, feet}, 28, {200, 60, 60}, {120, 80, 40});
    p.head.style = Hair::Long;
    p.head.mood = Mood::Sorrow;
    // The arms held to her sides by the cords, so no hand is free.
    Arms(p, {54, feet - 14}, {55, feet - 8}, {66, feet - 14}, {65, feet - 8});
    p.hemY = feet;
    p.hemHalf = 7;
    DrawPerson(cr, p);
    const Pt head = p.head.centre;
    cairo_rectangle(cr, head.x - p.head.r, head.y - p.head.r * 0.25, p.head.r * 2, p.head.r * 0.6);
    Ink(cr, {250, 250, 246});
    for (const double y : {feet - 16, feet - 9}) {
      cairo_move_to(cr, 52, y + 1);
      cairo_curve_to(cr, 56, y - 1, 64, y - 1, 68, y + 1);
      SetColour(cr, {210, 180, 120});
      cairo_set_line_width(cr, 1.1);
      cairo_stroke(cr);
    }
    return;
  }
  case 9: { // sitting up in bed, her face in her hands
    cairo_rectangle(cr, 20, G - 6, 80, 10);
    Ink(cr, kWood);
    cairo_rectangle(cr, 40, G - 10, 60, 6);
    Ink(cr, {70, 110, 180});
    for (int i = 0; i < 6; ++i) {
      cairo_rectangle(cr, 42 + i * 10, G - 10, 5, 3);
      Ink(cr, {210, 60, 60});
    }
    Person p = SmallFigure({34, G - 6}, 20, {250, 250, 250}, {60, 40, 30});
    Arms(p, {30, G - 16}, {32, G - 22}, {38, G - 16}, {36, G - 22});
    DrawPerson(cr, p);
    return;
  }
  default: // the black sky, the dawn, one lying beneath
    cairo_rectangle(cr, -2, 136, 124, 22);
    Ink(cr, {20, 20, 28});
    cairo_rectangle(cr, -2, 152, 124, 6);
    Ink(cr, {246, 200, 80});
    Water(cr, -2, 122, G, 172);
    Lying(cr, 30, 56, {200, 60, 60});
    return;
  }
}

} // namespace artwork
