// The four suit symbols, drawn upright and centred on a point at any height.
#pragma once

#include <cairo.h>

namespace artwork {

void DrawCup(cairo_t* cr, double cx, double cy, double height);
void DrawWand(cairo_t* cr, double cx, double cy, double height);
void DrawPentacle(cairo_t* cr, double cx, double cy, double height);
void DrawSword(cairo_t* cr, double cx, double cy, double height); // point up
void DrawSuitSymbol(cairo_t* cr, int suit, double cx, double cy, double height);

// A five-pointed star, one point up, as a closed path (the caller fills or strokes it).
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5);

} // namespace artwork
