// The sixteen court figures: each rank its own pose, each suit its own dress, face and attitude.
#pragma once

#include "tools/artwork/Body.h"

namespace artwork {

// What a suit's court wears and looks like.
struct CourtDress {
  Rgb robe, sleeves, legs, hair, skin, throne;
};

// Suits as in Style.h: 0 Cups, 1 Wands, 2 Pentacles, 3 Swords.
void DrawPage(cairo_t* cr, int suit, const CourtDress& dress);
void DrawKnight(cairo_t* cr, int suit, const CourtDress& dress);
void DrawQueen(cairo_t* cr, int suit, const CourtDress& dress);
void DrawKing(cairo_t* cr, int suit, const CourtDress& dress);

// A suit's symbol turned by the angle (radians) about its centre.
void HeldSymbol(cairo_t* cr, int suit, Pt at, double height, double angle);

} // namespace artwork
