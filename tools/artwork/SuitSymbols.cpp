// Each symbol is drawn in a unit box (height 1, centred at the origin) and scaled, so pips, court
// emblems and dialog pictures share one shape.
#include "tools/artwork/SuitSymbols.h"

#include "tools/artwork/Canvas.h"
#include "tools/artwork/Style.h"

#include <cmath>
#include <numbers>

namespace artwork {
namespace {

// Scales to the height; outlines keep a width readable at pip size.
class UnitBox {
public:
  // Moves the origin to the symbol's centre and makes one unit equal to its height, so the drawing
  // code works between about -0.5 and 0.5 with y downwards. The height must not be zero, as cairo
  // cannot invert such a scale and the context would go into an error state.
  UnitBox(cairo_t* cr, double cx, double cy, double height) : cr_(cr), height_(height) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, height, height);
  }
  // Gives back the transform together with the colour, line width and join set meanwhile, so a
  // symbol leaves the caller's settings as they were. The context must outlive the box.
  ~UnitBox() { cairo_restore(cr_); }
  // A copy would restore the context a second time for a single save, so copying is ruled out.
  UnitBox(const UnitBox&) = delete;
  UnitBox& operator=(const UnitBox&) = delete;

  // Fills the current path, then outlines it with a line of about `pixels` width.
  void FillAndOutline(Rgb fill, Rgb line, double pixels = 1.0) const {
    SetColour(cr_, fill);
    cairo_fill_preserve(cr_);
    SetColour(cr_, line);
    // The pen is scaled with the box, so the width is divided by the height to cancel that. At
    // height 17 the default gives 1/17, drawn one unit wide; at height 100 the 1/40 share wins and
    // the line is 2.5 wide.
    cairo_set_line_width(cr_, std::max(pixels, height_ / 40) / height_);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    // Stroking also clears the path, so the next shape in the box starts afresh.
    cairo_stroke(cr_);
  }

private:
  cairo_t* cr_;
  double height_;
};

} // namespace

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  for (int i = 0; i < 2 * points; ++i) {
    // Corners alternate between the outer and inner radius, 180 / points degrees apart, which is
    // 36 for five points. The walk starts at -90 degrees, which is up because y grows downwards,
    // so the first corner is (cx, cy - outer).
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
    const double r = i % 2 == 0 ? outer : inner;
    const double x = cx + r * std::cos(angle), y = cy + r * std::sin(angle);
    i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// Parts are laid from the foot upwards, each covering the joint before it: the knop hides the top
// of the stem at 0.22, and the bowl, ending at 0.13, meets the knop's upper edge.
void DrawCup(cairo_t* cr, double cx, double cy, double height) {
  const Scheme& s = kSuitSchemes[0];
  UnitBox box(cr, cx, cy, height);
  // Foot, stem and knop.
  cairo_move_to(cr, -0.26, 0.5);
  cairo_curve_to(cr, -0.24, 0.40, -0.08, 0.38, -0.05, 0.22);
  cairo_line_to(cr, 0.05, 0.22);
  cairo_curve_to(cr, 0.08, 0.38, 0.24, 0.40, 0.26, 0.5);
  cairo_close_path(cr);
  box.FillAndOutline(kGold, kGoldDark);
  cairo_arc(cr, 0, 0.2, 0.075, 0, 2 * std::numbers::pi);
  box.FillAndOutline(kGold, kGoldDark);
  // Bowl.
  cairo_move_to(cr, -0.36, -0.46);
  cairo_curve_to(cr, -0.36, -0.05, -0.2, 0.12, 0, 0.13);
  cairo_curve_to(cr, 0.2, 0.12, 0.36, -0.05, 0.36, -0.46);
  cairo_close_path(cr);
  box.FillAndOutline(s.main, s.dark);
  // A highlight down the bowl and a gold rim band.
  cairo_move_to(cr, -0.24, -0.38);
  cairo_curve_to(cr, -0.24, -0.12, -0.16, 0.0, -0.08, 0.04);
  SetColour(cr, s.light);
  // This width is in box units and shrinks with the cup, unlike the outlines: at height 17 it is
  // 0.85 wide.
  cairo_set_line_width(cr, 0.05);
  cairo_stroke(cr);
  cairo_rectangle(cr, -0.36, -0.46, 0.72, 0.09);
  box.FillAndOutline(kGold, kGoldDark);
}

void DrawWand(cairo_t* cr, double cx, double cy, double height) {
  const Scheme& s = kSuitSchemes[1];
  UnitBox box(cr, cx, cy, height);
  // Leaves first, so the staff overlaps their stalks.
  const double leaves[][3] = {{-0.30, -1, 0.5}, {-0.05, 1, -0.5}, {0.18, -1, 0.6}};
  for (const auto& [y, side, tilt] : leaves) {
    // The leaf is a unit circle squashed to 0.16 by 0.07. The restore must come before the
    // outline, or the pen would be squashed too; the path itself survives it, since cairo does not
    // keep the path in the saved state.
    cairo_save(cr);
    cairo_translate(cr, side * 0.1, y);
    cairo_rotate(cr, side * (0.9 + tilt * 0.2));
    cairo_scale(cr, 0.16, 0.07);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
    box.FillAndOutline(kLeaf, {30, 80, 30}, 0.8);
  }
  // A slightly tapering staff with a knob at each end.
  cairo_move_to(cr, -0.05, -0.44);
  cairo_line_to(cr, 0.05, -0.44);
  cairo_line_to(cr, 0.065, 0.44);
  cairo_line_to(cr, -0.065, 0.44);
  cairo_close_path(cr);
  box.FillAndOutline(kWood, s.dark);
  cairo_move_to(cr, -0.015, -0.4);
  cairo_line_to(cr, -0.02, 0.4);
  SetColour(cr, s.light);
  cairo_set_line_width(cr, 0.025);
  cairo_stroke(cr);
  for (const double y : {-0.45, 0.45}) {
    cairo_arc(cr, 0, y, 0.075, 0, 2 * std::numbers::pi);
    box.FillAndOutline(s.main, s.dark);
  }
}

void DrawPentacle(cairo_t* cr, double cx, double cy, double height) {
  const Scheme& s = kSuitSchemes[2];
  UnitBox box(cr, cx, cy, height);
  cairo_arc(cr, 0, 0, 0.47, 0, 2 * std::numbers::pi);
  box.FillAndOutline(kGold, kGoldDark);
  cairo_arc(cr, 0, 0, 0.37, 0, 2 * std::numbers::pi);
  box.FillAndOutline({246, 214, 110}, kGoldDark, 0.8);
  // The star's top tip is 0.34 from its own centre but its lower tips reach only about 0.275
  // below, so it is set 0.01 down. Its tips still stay within the 0.37 disc.
  StarPath(cr, 0, 0.01, 0.34, 0.13);
  box.FillAndOutline(s.main, s.dark, 0.8);
}

void DrawSword(cairo_t* cr, double cx, double cy, double height) {
  const Scheme& s = kSuitSchemes[3];
  UnitBox box(cr, cx, cy, height);
  cairo_move_to(cr, 0, -0.5);
  cairo_line_to(cr, 0.08, -0.38);
  cairo_line_to(cr, 0.08, 0.18);
  cairo_line_to(cr, -0.08, 0.18);
  cairo_line_to(cr, -0.08, -0.38);
  cairo_close_path(cr);
  box.FillAndOutline(kSteel, s.dark);
  cairo_move_to(cr, 0, -0.44);
  cairo_line_to(cr, 0, 0.16);
  SetColour(cr, {120, 128, 146});
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  // Guard, grip and pommel.
  RoundedRect(cr, -0.27, 0.16, 0.54, 0.08, 0.035);
  box.FillAndOutline(kGold, kGoldDark);
  cairo_rectangle(cr, -0.04, 0.24, 0.08, 0.18);
  box.FillAndOutline(s.main, s.dark);
  cairo_arc(cr, 0, 0.45, 0.055, 0, 2 * std::numbers::pi);
  box.FillAndOutline(kGold, kGoldDark);
}

// The numbers follow the order of kSuitSchemes. Swords are the default case, so any number other
// than 0, 1 or 2 draws a sword.
void DrawSuitSymbol(cairo_t* cr, int suit, double cx, double cy, double height) {
  switch (suit) {
  case 0:
    return DrawCup(cr, cx, cy, height);
  case 1:
    return DrawWand(cr, cx, cy, height);
  case 2:
    return DrawPentacle(cr, cx, cy, height);
  default:
    return DrawSword(cr, cx, cy, height);
  }
}

} // namespace artwork
