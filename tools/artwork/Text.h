// Lettering that fits its box: shrinks to a smallest size, then breaks into two lines.
#pragma once

#include "tools/artwork/Image.h"

#include <cairo.h>
#include <string_view>

namespace artwork {

struct Font {
  const char* family = "DejaVu Serif";
  bool bold = true;
  double size = 11;   // the size tried first
  double minSize = 8; // the smallest before a line is broken
};

struct Box {
  double x, y, w, h;
};

// Centred in the box, in one line if it fits at minSize or larger, otherwise in two.
void DrawFittedText(cairo_t* cr, std::string_view text, const Box& box, const Font& font,
                    Rgb colour);

// The largest size, from font.size down in quarter points, at which one line fits the width.
double FittingLineSize(cairo_t* cr, std::string_view text, double width, const Font& font);

// One line centred in the box at the given size, never shrunk, its baseline where font.size
// would put it.
void DrawSizedLine(cairo_t* cr, std::string_view text, const Box& box, const Font& font,
                   double size, Rgb colour);

// One line centred in the box, set smaller until it fits: a name never breaks.
void DrawShrunkLine(cairo_t* cr, std::string_view text, const Box& box, const Font& font,
                    Rgb colour);

// One line centred on (cx, baseline) at the given size; returns its width.
double DrawCentredLine(cairo_t* cr, std::string_view text, double cx, double baseline,
                       const Font& font, double size, Rgb colour);

} // namespace artwork
