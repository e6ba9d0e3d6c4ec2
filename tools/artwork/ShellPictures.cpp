// The application's own pictures: the tool bar, the splash and the About portrait.
#include "deck/Catalogue.h"
#include "tools/artwork/Canvas.h"
#include "tools/artwork/ContactSheet.h"
#include "tools/artwork/Faces.h"
#include "tools/artwork/Figure.h"
#include "tools/artwork/Pictures.h"
#include "tools/artwork/Style.h"
#include "tools/artwork/SuitSymbols.h"
#include "tools/artwork/Text.h"

#include <numbers>

namespace artwork {
namespace {

// Everything is derived from the size passed in and the star number, so the same size gives the
// same sky every time. The paint covers the whole picture, which is why both callers run this
// before drawing anything else.
void NightSky(cairo_t* cr, int width, int height) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.07, 0.09, 0.24);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.22, 0.16, 0.36);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  // The context holds its own reference to the pattern it uses as source, so ours can be released
  // at once.
  cairo_pattern_destroy(sky);
  // Stars at fixed, scattered places.
  for (int i = 0; i < 60; ++i) {
    // The remainders keep every star's centre inside the picture, so neither size may be zero.
    // Star 1 lands at x 166, y 84 on the 520-wide splash, but at x 47, y 84 on the 119-wide
    // portrait.
    const double x = (i * 137 + 29) % width, y = (i * 71 + 13) % height;
    // Size and brightness follow separate cycles of seven and three, so stars 0, 21 and 42 are
    // both large and bright.
    cairo_arc(cr, x, y, i % 7 == 0 ? 1.4 : 0.7, 0, 2 * std::numbers::pi);
    SetColour(cr, {240, 236, 255}, i % 3 == 0 ? 0.9 : 0.5);
    cairo_fill(cr);
  }
}

} // namespace

// The strip is two cells, each 16 wide. Both fonts lower the smallest size from 8 to 6, so the
// lettering can shrink further before DrawFittedText would break it.
Image DrawToolBar(int scale) {
  Canvas canvas(32, 15, kDialogGrey, scale);
  cairo_t* cr = canvas.cr();
  const Font font{"DejaVu Sans Condensed", true, 10, 6};
  DrawFittedText(cr, "GO", {0, 0, 16, 15}, font, {0, 128, 0});
  const Font mark{"DejaVu Sans", true, 13, 6};
  DrawFittedText(cr, "?", {16, 0, 16, 15}, mark, {224, 0, 0});
  return canvas.ToImage();
}

Image DrawSplash(int scale) {
  constexpr int w = 520, h = 317;
  Canvas canvas(w, h, scale);
  cairo_t* cr = canvas.cr();
  NightSky(cr, w, h);
  // The Star, a little enlarged, leaning against a soft glow: drawn finer than needed and
  // filtered down, so its lines stay even.
  FillGlow(cr, 110, 158, 150, {255, 230, 153}, 0.35);
  const int faceScale = 2 * scale;
  // Dividing by faceScale cancels the finer drawing: the factor is 0.625 at scale 1 and 0.3125 at
  // scale 2, so the face takes the same place in the layout at either.
  PaintImage(cr, DrawFace(catalogue::kFirstMajor + 17, faceScale), 35, 33, 1.25 / faceScale);
  SetColour(cr, kGold);
  cairo_set_line_width(cr, 1);
  // The half in 190.5 centres a line one unit wide on a row, so at scale 1 it fills row 190
  // instead of blurring over two. The rule runs from 230 to 490, centred on 360 like the
  // lettering.
  cairo_move_to(cr, 230, 190.5);
  cairo_line_to(cr, 490, 190.5);
  cairo_stroke(cr);
  DrawCentredLine(cr, "Quorvel", 360, 168, {"DejaVu Serif", true}, 64, kGold);
  DrawCentredLine(cr, "Version 1.0", 360, 224, {"DejaVu Serif", false}, 22, {236, 230, 250});
  DrawCentredLine(cr, "The Celtic cross, one card at a time", 360, 262, {"DejaVu Sans", false}, 13,
                  {190, 184, 220});
  return canvas.ToImage();
}

Image DrawPortrait(int scale) {
  constexpr int w = 119, h = 177;
  Canvas canvas(w, h, scale);
  cairo_t* cr = canvas.cr();
  NightSky(cr, w, h);
  SetColour(cr, kTrumpScheme.dark);
  cairo_set_line_width(cr, 3);
  // An inset of half the line width puts the stroke's outer edge on the picture's edge, covering 0
  // to 3. The gold line below covers 4 to 5, leaving one unit of sky between them.
  cairo_rectangle(cr, 1.5, 1.5, w - 3, h - 3);
  cairo_stroke(cr);
  SetColour(cr, kGold);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 4.5, 4.5, w - 9, h - 9);
  cairo_stroke(cr);
  // The reader: a star-hatted sage in the deck's manner, a crystal globe before him.
  FigureStyle sage{59.5, 98, 172, {52, 60, 140}, kGold, {214, 214, 220}, Headgear::StarHat};
  sage.beard = true;
  DrawFigure(cr, sage);
  cairo_arc(cr, 59.5, 150, 14, 0, 2 * std::numbers::pi);
  // The inner circle sits up and to the left of the globe's centre, which places the highlight
  // there. The outer circle must match the arc above for the shading to end at the rim.
  cairo_pattern_t* glass = cairo_pattern_create_radial(55, 145, 2, 59.5, 150, 14);
  cairo_pattern_add_color_stop_rgb(glass, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(glass, 1, 0.5, 0.7, 0.95);
  cairo_set_source(cr, glass);
  // The path is kept so that the ink outline below follows the same circle.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glass);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  return canvas.ToImage();
}

} // namespace artwork
