// A head-and-shoulders figure in the deck's style, dressed by rank, for the About portrait.
#pragma once

#include "tools/artwork/Image.h"

#include <cairo.h>

namespace artwork {

enum class Headgear { Cap, Helmet, QueenCrown, KingCrown, StarHat };

struct FigureStyle {
  double cx;     // centre line
  double headY;  // centre of the head
  double bottom; // where the robe is cut off
  Rgb robe, trim, hair;
  Headgear headgear;
  bool beard = false;
  bool longHair = false;
};

void DrawFigure(cairo_t* cr, const FigureStyle& style);

} // namespace artwork
