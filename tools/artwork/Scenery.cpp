// Landscape strokes in the same ink outline as the figures, so scenes and people sit together.
#include "tools/artwork/Scenery.h"

#include "tools/artwork/Canvas.h"
#include "tools/artwork/CardFrame.h"

#include <cmath>
#include <numbers>

namespace artwork {
namespace {

constexpr double kPi = std::numbers::pi;

} // namespace

// Takes 0xRRGGBB. The byte casts drop the higher bits, so 0x56A0C8 shifted right by 8 is 0x56A0
// and leaves 0xA0 for green.
Rgb FromHex(unsigned v) {
  return {std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
}

void Sky(cairo_t* cr, const Box& box, unsigned topRgb, unsigned bottomRgb) {
  DrawFieldGround(cr, box, FromHex(topRgb), FromHex(bottomRgb));
}

// The rectangle reaches 2 units beyond the left, right and bottom edges, so of its border only the
// line at y crosses the card.
void Ground(cairo_t* cr, double y, Rgb colour) {
  cairo_rectangle(cr, -2, y, kCardWidth + 4, kCardHeight - y + 2);
  Ink(cr, colour);
}

void Hill(cairo_t* cr, double left, double right, double base, double top, Rgb colour, bool round) {
  const double mid = (left + right) / 2;
  cairo_move_to(cr, left, base);
  // Both control points lie at the height of top, but the curve climbs only three quarters of the
  // way there: with base 100 and top 60 the crest is at 70.
  if (round)
    cairo_curve_to(cr, left + (right - left) * 0.2, top, right - (right - left) * 0.2, top, right,
                   base);
  else {
    cairo_line_to(cr, mid, top);
    cairo_line_to(cr, right, base);
  }
  cairo_close_path(cr);
  Ink(cr, colour);
  if (!round) {
    // A cap of snow.
    const double t = 0.3;
    // The cap's lower corners lie on the slopes, 30% of the way down, with a notch at 21% between
    // them. For a peak from 0 to 100 wide, base 100 and top 0, they are (35, 30) and (65, 30),
    // with the notch at (50, 21).
    cairo_move_to(cr, mid, top);
    cairo_line_to(cr, mid - (mid - left) * t, top + (base - top) * t);
    cairo_line_to(cr, mid, top + (base - top) * t * 0.7);
    cairo_line_to(cr, mid + (right - mid) * t, top + (base - top) * t);
    cairo_close_path(cr);
    Ink(cr, {250, 250, 252});
  }
}

void Water(cairo_t* cr, double left, double right, double top, double bottom) {
  cairo_rectangle(cr, left, top, right - left, bottom - top);
  Ink(cr, {86, 140, 200});
  SetColour(cr, {200, 224, 246});
  cairo_set_line_width(cr, 1);
  // The start of each row depends on y, so the ripples do not stand in columns: with top 150, the
  // rows at 154, 159 and 164 are shifted by 0.8, 0.3 and 8.8. The limit right - 6 keeps a ripple,
  // 6 units long, within the water.
  for (double y = top + 4; y < bottom - 1; y += 5)
    for (double x = left + 3 + std::fmod(y * 1.7, 9); x < right - 6; x += 14) {
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + 2, y - 1.5, x + 4, y - 1.5, x + 6, y);
      cairo_stroke(cr);
    }
}

void Cloud(cairo_t* cr, double cx, double cy, double w, Rgb colour) {
  // Drops any path left behind, which the first arc would otherwise join with a line.
  cairo_new_path(cr);
  for (int i = 0; i < 5; ++i)
    cairo_arc(cr, cx - w / 2 + w * (0.1 + i * 0.2), cy - (i % 2) * w * 0.08, w * 0.16, 0, 2 * kPi);
  Ink(cr, colour);
  // The same circles again, 1 unit smaller and without an outline, paint over the ink lines inside
  // the cloud and leave its outer edge. At w 30 the radii are 4.8 and 3.8; w must be above 6.25
  // for the smaller one to stay positive.
  for (int i = 0; i < 5; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - w / 2 + w * (0.1 + i * 0.2), cy - (i % 2) * w * 0.08, w * 0.16 - 1, 0,
              2 * kPi);
  }
  SetColour(cr, colour);
  cairo_fill(cr);
}

void Crescent(cairo_t* cr, Pt c, double r, Pt bite, double biteR, Rgb colour) {
  cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, bite.x, bite.y, biteR, 2 * kPi, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Ink(cr, colour);
  // The fill rule stays set on the context. Later shapes made of overlapping circles, such as
  // Cloud, would get holes under the even-odd rule.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Sun(cairo_t* cr, Pt c, double r, bool face) {
  // Straight rays, and wavy ones between them; outlined thinly, as the rays are slender.
  Rays(cr, c.x, c.y, r * 0.8, r * 1.6, 16);
  FillOutline(cr, {246, 200, 60}, kGoldDark, 0.6);
  // Smaller suns get the straight rays alone.
  if (r >= 10) {
    SetColour(cr, {236, 176, 40});
    cairo_set_line_width(cr, std::max(0.7, r * 0.06));
    for (int i = 0; i < 16; ++i) {
      // The half step puts each wavy ray midway between two straight ones; (nx, ny) is the unit
      // vector across the ray.
      const double a = (i + 0.5) * 2 * kPi / 16, nx = -std::sin(a), ny = std::cos(a);
      for (int k = 0; k <= 8; ++k) {
        // The sine runs 0, 1, 0, -1 over successive k, giving two full waves. At r 20 the ray goes
        // from 21 to 29 units out and swings 1.2 to either side.
        const double t = r * (1.05 + k * 0.05), wave = std::sin(k * kPi / 2) * r * 0.06;
        const double x = c.x + t * std::cos(a) + nx * wave, y = c.y + t * std::sin(a) + ny * wave;
        k == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
      }
      cairo_stroke(cr);
    }
  }
  // Drawn after the rays, whose inner ends start at 0.8 r and are hidden beneath the disc.
  cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
  Ink(cr, {252, 214, 70});
  if (!face) return;
  // The face borrows the figures' features, with the skin set to the disc's own yellow.
  Head features{c, r * 0.95, {0, 0, 0}, Hair::Bald};
  features.skin = {252, 214, 70};
  features.mood = Mood::Serene;
  DrawFeatures(cr, features);
}

// Top and bottom include the two caps, each 4 high and 2 wider on either side, so the height must
// exceed 8 for a shaft to remain.
void Pillar(cairo_t* cr, double x, double top, double bottom, double w, Rgb colour) {
  cairo_rectangle(cr, x, top + 4, w, bottom - top - 8);
  Ink(cr, colour);
  const Rgb cap = Mix(colour, {255, 255, 255}, 0.25);
  cairo_rectangle(cr, x - 2, top, w + 4, 4);
  Ink(cr, cap);
  cairo_rectangle(cr, x - 2, bottom - 4, w + 4, 4);
  Ink(cr, cap);
}

// The first petal points straight up. Petals overlap their neighbours and reach 1.05 r from c; the
// heart comes last to cover where they meet.
void Flower(cairo_t* cr, Pt c, double r, Rgb petals, Rgb heart) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5 - kPi / 2;
    cairo_arc(cr, c.x + r * 0.55 * std::cos(a), c.y + r * 0.55 * std::sin(a), r * 0.5, 0, 2 * kPi);
    Ink(cr, petals);
  }
  cairo_arc(cr, c.x, c.y, r * 0.35, 0, 2 * kPi);
  Ink(cr, heart);
}

void Lemniscate(cairo_t* cr, double cx, double cy, double a) {
  cairo_move_to(cr, cx, cy);
  cairo_curve_to(cr, cx + a * 0.5, cy - a * 0.6, cx + a, cy - a * 0.5, cx + a, cy);
  cairo_curve_to(cr, cx + a, cy + a * 0.5, cx + a * 0.5, cy + a * 0.6, cx, cy);
  cairo_curve_to(cr, cx - a * 0.5, cy - a * 0.6, cx - a, cy - a * 0.5, cx - a, cy);
  cairo_curve_to(cr, cx - a, cy + a * 0.5, cx - a * 0.5, cy + a * 0.6, cx, cy);
  SetColour(cr, kGoldDark);
  // The wide dark stroke keeps the path for the narrower gold one, which leaves a dark rim of 0.8
  // on each side.
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  SetColour(cr, kGold);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

// Only adds triangles to the current path; the caller paints them, as Sun does. Every second ray
// has 0.8 of the full length. With 16 rays each base spans about 5 degrees either side of its
// axis, 22.5 degrees apart.
void Rays(cairo_t* cr, double cx, double cy, double inner, double outer, int count) {
  for (int i = 0; i < count; ++i) {
    const double a = i * 2 * kPi / count, w = kPi / count * 0.45;
    const double r = i % 2 == 0 ? outer : outer * 0.8;
    cairo_move_to(cr, cx + inner * std::cos(a - w), cy + inner * std::sin(a - w));
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    cairo_line_to(cr, cx + inner * std::cos(a + w), cy + inner * std::sin(a + w));
    cairo_close_path(cr);
  }
}

// The horizontal positions are fixed around x = 60: block 30 to 90, slab 26 to 94, arms 22 to 34
// and 86 to 98. The order matters, since the slab covers the block and the arms cover both.
void ThroneSeat(cairo_t* cr, double seatTop, double blockTop, double blockBottom, Rgb stone) {
  cairo_rectangle(cr, 30, blockTop, 60, blockBottom - blockTop);
  Ink(cr, Mix(stone, kInk, 0.25));
  RoundedRect(cr, 26, seatTop, 68, 12, 3);
  Ink(cr, Mix(stone, kInk, 0.1));
  for (const double x : {22.0, 86.0}) {
    RoundedRect(cr, x, seatTop - 14, 12, 28, 3);
    Ink(cr, Mix(stone, kInk, 0.18));
  }
}

void Masonry(cairo_t* cr, double x, double y, double w, double h, Rgb stone) {
  cairo_rectangle(cr, x, y, w, h);
  Ink(cr, stone);
  SetColour(cr, Mix(stone, kInk, 0.3));
  cairo_set_line_width(cr, 0.8);
  int course = 0;
  for (double cy = y + 6; cy < y + h - 1; cy += 6, ++course) {
    cairo_move_to(cr, x, cy);
    cairo_line_to(cr, x + w, cy);
    // Alternate courses start their joints at 5 or 10, so that joints never line up from one
    // course to the next.
    for (double cx = x + (course % 2 ? 5 : 10); cx < x + w - 1; cx += 10) {
      cairo_move_to(cr, cx, cy);
      // The last course may be cut short: with h 10 the joint from y + 6 ends at y + 10, not y +
      // 12.
      cairo_line_to(cr, cx, std::min(cy + 6, y + h));
    }
  }
  cairo_stroke(cr);
}

} // namespace artwork
