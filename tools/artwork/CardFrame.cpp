// Pixel-aligned lines (x.5 coordinates) so the frame is crisp after quantising.
#include "tools/artwork/CardFrame.h"

#include "deck/Catalogue.h"
#include "tools/artwork/Canvas.h"
#include "tools/artwork/SuitSymbols.h"

#include <algorithm>
#include <cctype>

namespace artwork {
namespace {

// The one type of every name and numeral on the faces.
constexpr Font kNameType{"DejaVu Serif Condensed", true, 11, 11};
constexpr double kCaptionTop = 170;
constexpr Box kCaptionBox{8, kCaptionTop + 2, kCardWidth - 16, kCardHeight - 8 - kCaptionTop};

// Measured once on a surface of its own, at 1:1, so both sizes of a face use the same size.
double NameSize() {
  static const double size = [] {
    Canvas scratch(kCardWidth, kCardHeight);
    double fits = kNameType.size;
    for (int i = 0; i < catalogue::kCardCount; ++i)
      fits = std::min(fits, FittingLineSize(scratch.cr(), CaptionOf(i), kCaptionBox.w, kNameType));
    return fits;
  }();
  return size;
}

void CornerJewel(cairo_t* cr, double cx, double cy, Rgb colour) {
  cairo_move_to(cr, cx, cy - 3);
  cairo_line_to(cr, cx + 3, cy);
  cairo_line_to(cr, cx, cy + 3);
  cairo_line_to(cr, cx - 3, cy);
  cairo_close_path(cr);
  SetColour(cr, colour);
  cairo_fill(cr);
}

} // namespace

void DrawFrame(cairo_t* cr, const Scheme& scheme) {
  SetColour(cr, scheme.dark);
  cairo_paint(cr);
  SetColour(cr, kPaper);
  cairo_rectangle(cr, 3, 3, kCardWidth - 6, kCardHeight - 6);
  cairo_fill(cr);
  // The inner line of the double frame, with a small jewel at each corner.
  SetColour(cr, scheme.main);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 5.5, 5.5, kCardWidth - 11, kCardHeight - 11);
  cairo_stroke(cr);
  for (const double x : {5.5, kCardWidth - 5.5})
    for (const double y : {5.5, kCardHeight - 5.5})
      CornerJewel(cr, x, y, kGold);
}

std::string CaptionOf(int cardIndex) {
  std::string caption(catalogue::kCardNames[std::size_t(cardIndex)]);
  if (cardIndex >= catalogue::kFirstMajor)
    for (char& c : caption)
      c = char(std::toupper(static_cast<unsigned char>(c)));
  return caption;
}

void DrawCaptionBand(cairo_t* cr, std::string_view caption, const Scheme& scheme) {
  constexpr double top = kCaptionTop;
  SetColour(cr, scheme.main);
  cairo_rectangle(cr, 6, top, kCardWidth - 12, kCardHeight - 6 - top);
  cairo_fill(cr);
  SetColour(cr, kGold);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 6, top + 1.5);
  cairo_line_to(cr, kCardWidth - 6, top + 1.5);
  cairo_stroke(cr);
  const double size = NameSize();
  // Drawn at that size whatever this surface measures, so no name comes out a shade smaller.
  DrawSizedLine(cr, caption, kCaptionBox, {kNameType.family, kNameType.bold, size, size}, size,
                kPaper);
}

void DrawNumeralBand(cairo_t* cr, std::string_view numeral, const Scheme& scheme) {
  constexpr double bottom = 24;
  SetColour(cr, scheme.main);
  cairo_rectangle(cr, 6, 6, kCardWidth - 12, bottom - 6);
  cairo_fill(cr);
  SetColour(cr, kGold);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 6, bottom - 1.5);
  cairo_line_to(cr, kCardWidth - 6, bottom - 1.5);
  cairo_stroke(cr);
  DrawShrunkLine(cr, numeral, {8, 6, kCardWidth - 16, bottom - 8}, kNameType, kPaper);
}

void DrawFieldGround(cairo_t* cr, const Box& box, Rgb top, Rgb bottom) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, box.y, 0, box.y + box.h);
  cairo_pattern_add_color_stop_rgb(gradient, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
  cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r / 255.0, bottom.g / 255.0,
                                   bottom.b / 255.0);
  cairo_set_source(cr, gradient);
  cairo_rectangle(cr, box.x, box.y, box.w, box.h);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

} // namespace artwork
