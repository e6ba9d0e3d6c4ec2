// Each suit's court stands on its own ground: the sea, the desert, the garden, the wind.
#include "tools/artwork/CourtCards.h"

#include "tools/artwork/Canvas.h"
#include "tools/artwork/CardFrame.h"
#include "tools/artwork/CourtFigures.h"
#include "tools/artwork/Scenery.h"
#include "tools/artwork/SuitSymbols.h"

#include <cmath>
#include <numbers>

namespace artwork {
namespace {

// Paints a court card from back to front: frame, the suit's landscape, the figure, then the
// caption band. DrawCourtCard uses the suit number to index the colour scheme, the landscape and
// this table of dress colours, so all three must keep the same suit order. The landscapes draw
// past the edges of the field and rely on the clip set by DrawCourtCard.
constexpr CourtDress kDress[] = {
    {{60, 110, 190}, {226, 232, 246}, {90, 120, 170}, {226, 190, 110}, kSkin, {220, 226, 234}},
    {{210, 90, 40}, {240, 200, 90}, {150, 70, 40}, {170, 70, 30}, {226, 176, 130}, {200, 150, 80}},
    {{70, 130, 60}, {150, 70, 50}, {110, 80, 50}, {80, 50, 30}, {236, 196, 160}, {150, 110, 70}},
    {{110, 90, 160},
     {170, 180, 210},
     {80, 80, 110},
     {40, 34, 36},
     {246, 222, 204},
     {176, 176, 186}},
};

void Sea(cairo_t* cr) {
  Sky(cr, kFieldBox, 0x9CC6EC, 0xEAF2F6);
  Hill(cr, -10, 40, 118, 100, {150, 176, 160});
  Water(cr, -2, 122, 116, 172);
}

void Desert(cairo_t* cr) {
  Sky(cr, kFieldBox, 0xF4B860, 0xFAE8C8);
  Ground(cr, 126, {232, 200, 136});
  for (const auto& [x, w] : {std::pair{18.0, 16.0}, {100.0, 22.0}, {84.0, 12.0}}) {
    // The height follows from the half width: x = 18, w = 16 puts the base from 2 to 34 and the
    // tip at 126 - 17.6 = 108.4. The darker face then covers the right side from x + 0.3w, here
    // 22.8.
    Shape(cr, {{x - w, 126}, {x, 126 - w * 1.1}, {x + w, 126}}, {214, 170, 106});
    Shape(cr, {{x, 126 - w * 1.1}, {x + w, 126}, {x + w * 0.3, 126}}, {180, 136, 80});
  }
}

void Garden(cairo_t* cr) {
  Sky(cr, kFieldBox, 0xD8ECB8, 0xF6F2DE);
  Hill(cr, -20, 70, 124, 100, {140, 186, 100});
  Hill(cr, 50, 140, 124, 96, {120, 172, 90});
  Ground(cr, 124, {170, 200, 100});
  SetColour(cr, {130, 160, 70});
  cairo_set_line_width(cr, 1);
  // Six lines, starting at 130 to 165 and dropping 4 units across the card, gathered into one path
  // for a single stroke.
  for (double y = 130; y < 172; y += 7) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 120, y + 4);
  }
  cairo_stroke(cr);
  for (const double x : {14.0, 106.0}) {
    Limb(cr, {{x, 124}, {x, 104}}, 2.4, kWood);
    // The crown reaches down to 107, so it covers the trunk's top at 104.
    cairo_arc(cr, x, 98, 9, 0, 2 * std::numbers::pi);
    Ink(cr, {60, 130, 60});
  }
}

void Wind(cairo_t* cr) {
  Sky(cr, kFieldBox, 0x7E98C0, 0xDCE2EC);
  Cloud(cr, 22, 40, 34, {236, 238, 244});
  Cloud(cr, 98, 60, 40, {226, 230, 240});
  Cloud(cr, 30, 98, 30, {236, 238, 244});
  Ground(cr, 136, {170, 176, 160});
  // Trees bent by the wind and the streaks of it.
  for (const double x : {12.0, 108.0}) {
    Limb(cr, {{x, 136}, {x + 3, 120}, {x + 8, 112}}, 2, kWood);
    EllipsePath(cr, x + 11, 110, 7, 4);
    Ink(cr, {90, 130, 80});
  }
  SetColour(cr, {250, 250, 252});
  cairo_set_line_width(cr, 1.2);
  for (const double y : {74.0, 124.0}) {
    cairo_move_to(cr, 8, y);
    cairo_curve_to(cr, 30, y - 6, 50, y + 4, 70, y - 2);
    cairo_stroke(cr);
  }
}

} // namespace

Image DrawCourtCard(int suit, int place, std::string_view caption, int scale) {
  const Scheme& scheme = kSuitSchemes[suit];
  Canvas canvas(kCardWidth, kCardHeight, scale);
  cairo_t* cr = canvas.cr();
  DrawFrame(cr, scheme);
  cairo_save(cr);
  cairo_rectangle(cr, kFieldBox.x, kFieldBox.y, kFieldBox.w, kFieldBox.h);
  // Has to be undone before the caption: the field ends at y = 169 and the band starts at 170, so
  // this clip would hide the whole band.
  cairo_clip(cr);
  constexpr void (*kGrounds[])(cairo_t*) = {Sea, Desert, Garden, Wind};
  kGrounds[suit](cr);
  const CourtDress& dress = kDress[suit];
  // Places 10 to 12 pick page, knight and queen; 13, like any other value, falls to the king.
  switch (place - 10) {
  case 0:
    DrawPage(cr, suit, dress);
    break;
  case 1:
    DrawKnight(cr, suit, dress);
    break;
  case 2:
    DrawQueen(cr, suit, dress);
    break;
  default:
    DrawKing(cr, suit, dress);
    break;
  }
  cairo_restore(cr);
  DrawCaptionBand(cr, caption, scheme);
  return canvas.ToImage();
}

} // namespace artwork
