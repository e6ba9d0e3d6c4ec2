// The suit pictures of the suit dialog, each on the dialog's flat grey.
#include "tools/artwork/Canvas.h"
#include "tools/artwork/Pictures.h"
#include "tools/artwork/Style.h"
#include "tools/artwork/SuitSymbols.h"

#include <numbers>

namespace artwork {
namespace {

constexpr Rgb kYellow{246, 206, 40};
constexpr Rgb kBand{110, 70, 10};

void GobletPath(cairo_t* cr) {
  cairo_move_to(cr, 3, 4);
  cairo_curve_to(cr, 3, 26, 10, 36, 16, 38);
  cairo_line_to(cr, 16, 56);
  cairo_curve_to(cr, 12, 60, 6, 62, 5, 66);
  cairo_line_to(cr, 32, 66);
  cairo_curve_to(cr, 31, 62, 25, 60, 21, 56);
  cairo_line_to(cr, 21, 38);
  cairo_curve_to(cr, 27, 36, 34, 26, 34, 4);
  cairo_close_path(cr);
}

} // namespace

Image DrawGoblet(int scale) {
  Canvas canvas(37, 70, kDialogGrey, scale);
  cairo_t* cr = canvas.cr();
  // Bowl, stem and foot in one outline, then the dark bands across them.
  GobletPath(cr);
  FillOutline(cr, kYellow, kBand, 1.2);
  cairo_save(cr);
  GobletPath(cr);
  cairo_clip(cr);
  SetColour(cr, kBand);
  for (const double y : {7.0, 24.0, 46.0, 61.0})
    cairo_rectangle(cr, 0, y, 37, 3);
  cairo_fill(cr);
  cairo_restore(cr);
  return canvas.ToImage();
}

Image DrawDisc(int scale) {
  Canvas canvas(35, 35, kDialogGrey, scale);
  cairo_t* cr = canvas.cr();
  cairo_arc(cr, 17.5, 17.5, 16, 0, 2 * std::numbers::pi);
  FillOutline(cr, kYellow, kBand, 1.2);
  StarPath(cr, 17.5, 18.3, 13, 5);
  SetColour(cr, {0, 0, 0});
  cairo_fill(cr);
  return canvas.ToImage();
}

Image DrawLyingSword(int scale) {
  Canvas canvas(160, 32, kDialogGrey, scale);
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, 80, 16);
  cairo_rotate(cr, -std::numbers::pi / 2); // point up turns to point left
  cairo_scale(cr, 0.36, 1);                // slimmer, so the guard fits the height
  DrawSword(cr, 0, 0, 152);
  return canvas.ToImage();
}

Image DrawLyingWand(int scale) {
  Canvas canvas(175, 25, kDialogGrey, scale);
  cairo_t* cr = canvas.cr();
  // Leaves on short stalks, then the staff over them.
  const double leaves[][3] = {{40, -1, -0.5}, {78, 1, 0.5}, {118, -1, -0.4}, {146, 1, 0.4}};
  for (const auto& [x, side, tilt] : leaves) {
    cairo_save(cr);
    cairo_translate(cr, x + 6, 12.5 + side * 5);
    cairo_rotate(cr, tilt);
    EllipsePath(cr, 0, 0, 8, 3.5);
    cairo_restore(cr);
    FillOutline(cr, kLeaf, {30, 80, 30}, 0.8);
  }
  cairo_move_to(cr, 4, 10.5);
  cairo_line_to(cr, 171, 11);
  cairo_line_to(cr, 171, 15);
  cairo_line_to(cr, 4, 14.5);
  cairo_close_path(cr);
  FillOutline(cr, kWood, {90, 50, 20}, 1);
  for (const double x : {5.0, 170.0}) {
    cairo_arc(cr, x, 12.7, 3.5, 0, 2 * std::numbers::pi);
    FillOutline(cr, {120, 70, 30}, {90, 50, 20}, 0.8);
  }
  return canvas.ToImage();
}

} // namespace artwork
