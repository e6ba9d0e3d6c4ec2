// Skies, grounds and small things of the landscape that trumps, courts and pips share.
#pragma once

#include "tools/artwork/Body.h"
#include "tools/artwork/Text.h"

namespace artwork {

Rgb FromHex(unsigned rgb);
// A gradient from top to bottom over the box.
void Sky(cairo_t* cr, const Box& box, unsigned topRgb, unsigned bottomRgb);
// Fills from the line y down past the card's bottom, across the whole card.
void Ground(cairo_t* cr, double y, Rgb colour);
// A rounded hill, or a peak when round is false, rising from the base line.
void Hill(cairo_t* cr, double left, double right, double base, double top, Rgb colour,
          bool round = true);
void Water(cairo_t* cr, double left, double right, double top, double bottom);
void Cloud(cairo_t* cr, double cx, double cy, double w, Rgb colour = {246, 246, 250});
// A disc of radius r with a bite of radius biteR taken out around `bite`.
void Crescent(cairo_t* cr, Pt c, double r, Pt bite, double biteR, Rgb colour);
void Sun(cairo_t* cr, Pt c, double r, bool face);
void Pillar(cairo_t* cr, double x, double top, double bottom, double w, Rgb colour);
void Flower(cairo_t* cr, Pt c, double r, Rgb petals, Rgb heart = {230, 180, 40});
void Lemniscate(cairo_t* cr, double cx, double cy, double halfWidth);
void Rays(cairo_t* cr, double cx, double cy, double inner, double outer, int count);
// Cut stone: an outlined block with a few courses of masonry.
// A seat for a figure sitting face on at the card's centre line: a block from blockTop to
// blockBottom (behind the figure or under it), the seat's slab at seatTop, an arm either side.
void ThroneSeat(cairo_t* cr, double seatTop, double blockTop, double blockBottom, Rgb stone);
void Masonry(cairo_t* cr, double x, double y, double w, double h, Rgb stone);

} // namespace artwork
