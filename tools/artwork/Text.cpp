// Cairo's own text with DejaVu faces, hinted so small captions stay sharp.
#include "tools/artwork/Text.h"

#include "tools/artwork/Canvas.h"

#include <cmath>
#include <string>

namespace artwork {
namespace {

// The font stays set on the context afterwards, and the callers rely on it: Width and
// cairo_font_extents measure whatever was chosen here last.
void UseFont(cairo_t* cr, const Font& font, double size) {
  cairo_select_font_face(cr, font.family, CAIRO_FONT_SLANT_NORMAL,
                         font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  // Hinted metrics round advances to whole device pixels, so width does not shrink strictly in
  // proportion to size. The fitting loops therefore measure again at each size.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

double Width(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  // The advance, unlike the inked extent, counts blanks at the ends and the space around the
  // letters.
  return extents.x_advance;
}

// The size at which text fits the width, or 0 when it needs less than minSize.
double FittingSize(cairo_t* cr, const std::string& text, double width, const Font& font,
                   double start) {
  // With a start of 10 and a smallest size of 6 this tries 10, 9.5 and so on down to 6. A start
  // below minSize gives 0 without trying anything. On success the context is left at the size
  // returned.
  for (double size = start; size >= font.minSize; size -= 0.5) {
    UseFont(cr, font, size);
    if (Width(cr, text) <= width) return size;
  }
  return 0;
}

} // namespace

double DrawCentredLine(cairo_t* cr, std::string_view text, double cx, double baseline,
                       const Font& font, double size, Rgb colour) {
  // cairo needs a terminated string, which a string_view does not promise.
  const std::string s(text);
  UseFont(cr, font, size);
  const double width = Width(cr, s);
  SetColour(cr, colour);
  cairo_move_to(cr, std::round(cx - width / 2), baseline);
  cairo_show_text(cr, s.c_str());
  // Showing text leaves the current point at its end; without this, a following arc would be
  // joined to it by a line.
  cairo_new_path(cr);
  return width;
}

double FittingLineSize(cairo_t* cr, std::string_view text, double width, const Font& font) {
  const std::string s(text);
  double size = font.size;
  // font.minSize plays no part here. The loop gives up once the size is down to 1, so a very
  // narrow box can still be overrun.
  for (UseFont(cr, font, size); size > 1 && Width(cr, s) > width; UseFont(cr, font, size))
    size -= 0.25;
  return size;
}

void DrawShrunkLine(cairo_t* cr, std::string_view text, const Box& box, const Font& font,
                    Rgb colour) {
  DrawSizedLine(cr, text, box, font, FittingLineSize(cr, text, box.w, font), colour);
}

void DrawSizedLine(cairo_t* cr, std::string_view text, const Box& box, const Font& font,
                   double size, Rgb colour) {
  // The baseline sits as it would for the first size, so shrunk names line up with the rest.
  UseFont(cr, font, font.size);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  // Centres the band from ascent to descent: for a box 20 high, an ascent of 11 and a descent of
  // 3, the baseline is 14 below the box's top.
  const double baseline = std::round(box.y + (box.h + fe.ascent - fe.descent) / 2);
  DrawCentredLine(cr, text, box.x + box.w / 2, baseline, font, size, colour);
}

void DrawFittedText(cairo_t* cr, std::string_view text, const Box& box, const Font& font,
                    Rgb colour) {
  const std::string s(text);
  const double cx = box.x + box.w / 2;
  if (const double size = FittingSize(cr, s, box.w, font, font.size); size > 0) {
    cairo_font_extents_t fe;
    // FittingSize left the fitted size on the context, so these are the extents of the shrunk
    // font, unlike in DrawSizedLine.
    cairo_font_extents(cr, &fe);
    const double baseline = box.y + (box.h + fe.ascent - fe.descent) / 2;
    DrawCentredLine(cr, s, cx, std::round(baseline), font, size, colour);
    return;
  }
  // Break before "of" when there is one, else at the blank nearest the middle.
  std::size_t best = s.find(" of ");
  // In "The High Priestess" the blanks are at 3 and 8 and the middle is 9, so the break falls at
  // 8. A tie keeps the earlier blank; with no blank at all, the second line is empty.
  if (best == std::string::npos)
    for (std::size_t i = s.find(' '); i != std::string::npos; i = s.find(' ', i + 1))
      if (best == std::string::npos ||
          std::abs(double(i) - s.size() / 2.0) < std::abs(double(best) - s.size() / 2.0))
        best = i;
  const std::string first = s.substr(0, best);
  const std::string second = best == std::string::npos ? "" : s.substr(best + 1);
  const Font small{font.family, font.bold, font.size, 6};
  // The piece with more characters sets the size for both. The start is capped so that two lines
  // fit the height: a box 23 high starts at 10 at most. If nothing fits, size 6 is used
  // regardless.
  double size = FittingSize(cr, first.size() > second.size() ? first : second, box.w, small,
                            std::min(font.size, box.h / 2.3));
  if (size == 0) size = small.minSize;
  const double lineGap = std::round(size * 1.1);
  const double top = box.y + (box.h - 2 * lineGap) / 2;
  DrawCentredLine(cr, first, cx, std::round(top + lineGap * 0.85), font, size, colour);
  DrawCentredLine(cr, second, cx, std::round(top + lineGap * 1.85), font, size, colour);
}

} // namespace artwork
