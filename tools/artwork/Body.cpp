// Drawn back to front: cloak, legs, gown, torso, arms, hands, head; the outline never scales.
#include "tools/artwork/Body.h"

#include "tools/artwork/Canvas.h"

#include <cmath>
#include <numbers>

namespace artwork {
namespace {

constexpr double kPi = std::numbers::pi;

double OnePixel(cairo_t* cr) {
  double dx = 1, dy = 0;
  cairo_device_to_user_distance(cr, &dx, &dy);
  return std::hypot(dx, dy);
}

void Path(cairo_t* cr, std::initializer_list<Pt> points) {
  bool first = true;
  for (const Pt& p : points) {
    first ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
    first = false;
  }
}

Pt Shoulder(const Person& p, int side) {
  return {p.neck.x + (side == 0 ? -p.shoulders : p.shoulders), p.neck.y + p.limb * 0.4};
}

// Long hair and hoods hang behind the head and shoulders, so a figure draws them before its body.
void HairBehind(cairo_t* cr, const Head& h) {
  const double x = h.centre.x, y = h.centre.y, r = h.r, f = h.facing;
  if (h.style == Hair::Long || h.style == Hair::Hood) {
    // Hair falls behind the head, so a face turned aside shows it at the back.
    const double reach = h.style == Hair::Long ? 2.2 : 1.6, bx = x - f * r * 0.85;
    const double side = 1.05 - std::abs(f) * 0.35, low = y + r * reach;
    cairo_move_to(cr, bx - r * side, y);
    cairo_curve_to(cr, bx - r * 1.2, y - r * 1.5, bx + r * 1.2, y - r * 1.5, bx + r * side, y);
    cairo_curve_to(cr, bx + r * (side + 0.25), y + r * reach * 0.6, bx + r * side, low,
                   bx + r * 0.6, low);
    cairo_line_to(cr, bx - r * 0.6, low);
    cairo_curve_to(cr, bx - r * side, low, bx - r * (side + 0.25), y + r * reach * 0.6,
                   bx - r * side, y);
    cairo_close_path(cr);
    Ink(cr, h.hair);
  }
}

void HeadInFront(cairo_t* cr, const Head& h) {
  const double x = h.centre.x, y = h.centre.y, r = h.r, f = h.facing;
  EllipsePath(cr, x, y, r * 0.92, r);
  Ink(cr, h.skin);
  if (h.beard) {
    cairo_move_to(cr, x - r * 0.92, y);
    const double low = y + r * h.beardLength;
    cairo_curve_to(cr, x - r * 0.9, low, x + r * 0.9, low, x + r * 0.92, y);
    cairo_curve_to(cr, x + r * 0.5, y + r * 0.5, x - r * 0.5, y + r * 0.5, x - r * 0.92, y);
    Ink(cr, h.hair);
  }
  switch (h.style) {
  case Hair::Short:
  case Hair::Long:
    cairo_move_to(cr, x - r * 0.95, y);
    cairo_curve_to(cr, x - r * 1.1, y - r * 1.4, x + r * 1.1, y - r * 1.4, x + r * 0.95, y);
    cairo_curve_to(cr, x + r * 0.6, y - r * 0.5, x - r * 0.6, y - r * 0.6, x - r * 0.95, y);
    Ink(cr, h.hair);
    break;
  case Hair::Curls:
    for (int i = 0; i < 7; ++i) {
      const double a = kPi + i * kPi / 6;
      cairo_arc(cr, x + r * 0.9 * std::cos(a), y + r * 0.85 * std::sin(a), r * 0.36, 0, 2 * kPi);
      Ink(cr, h.hair);
    }
    break;
  case Hair::Hood:
  case Hair::Bald:
    break;
  }
  // Eyes and mouth; a small head keeps only the eyes.
  SetColour(cr, kInk);
  for (const double side : {-1.0, 1.0}) {
    cairo_arc(cr, x + (side * 0.36 + f * 0.25) * r, y + r * 0.1, std::max(0.55, r * 0.11), 0,
              2 * kPi);
    cairo_fill(cr);
  }
  if (r >= 6 && !h.beard) {
    SetColour(cr, {170, 70, 60});
    cairo_move_to(cr, x + (f * 0.25 - 0.2) * r, y + r * 0.55);
    cairo_line_to(cr, x + (f * 0.25 + 0.2) * r, y + r * 0.55);
    cairo_set_line_width(cr, std::max(0.8, r * 0.12));
    cairo_stroke(cr);
  }
}

} // namespace

void Ink(cairo_t* cr, Rgb fill) {
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, OnePixel(cr));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void Limb(cairo_t* cr, std::initializer_list<Pt> points, double width, Rgb colour) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Path(cr, points);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, width + 2 * OnePixel(cr));
  cairo_stroke(cr);
  Path(cr, points);
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void Shape(cairo_t* cr, std::initializer_list<Pt> points, Rgb fill) {
  Path(cr, points);
  cairo_close_path(cr);
  Ink(cr, fill);
}

void DrawHead(cairo_t* cr, const Head& h) {
  HairBehind(cr, h);
  HeadInFront(cr, h);
}

void DrawPerson(cairo_t* cr, const Person& p) {
  const Pt ls = Shoulder(p, 0), rs = Shoulder(p, 1);
  if (p.cloak) {
    const double hem = p.hemY > 0 ? p.hemY : p.feet[0].y;
    cairo_move_to(cr, ls.x - 1, ls.y - 1);
    cairo_line_to(cr, p.hip.x + p.hemShift - p.hemHalf - 3, hem);
    cairo_line_to(cr, p.hip.x + p.hemShift + p.hemHalf + 3, hem);
    cairo_line_to(cr, rs.x + 1, rs.y - 1);
    cairo_close_path(cr);
    Ink(cr, p.sleeves);
  }
  HairBehind(cr, p.head);
  for (int i = 0; i < 2; ++i)
    Limb(cr, {{p.hip.x + (i == 0 ? -2 : 2), p.hip.y}, p.knees[i], p.feet[i]}, p.limb * 1.2, p.legs);
  if (p.hemY > 0) {
    const double hx = p.hip.x + p.hemShift;
    cairo_move_to(cr, ls.x, ls.y);
    cairo_curve_to(cr, ls.x - 1, p.hip.y, hx - p.hemHalf, p.hemY - 8, hx - p.hemHalf, p.hemY);
    cairo_curve_to(cr, hx - p.hemHalf / 2, p.hemY + 1.5, hx + p.hemHalf / 2, p.hemY + 1.5,
                   hx + p.hemHalf, p.hemY);
    cairo_curve_to(cr, hx + p.hemHalf, p.hemY - 8, rs.x + 1, p.hip.y, rs.x, rs.y);
    cairo_close_path(cr);
    Ink(cr, p.robe);
  }
  Shape(cr,
        {{ls.x, ls.y - p.limb * 0.4},
         {rs.x, rs.y - p.limb * 0.4},
         {p.hip.x + p.waist, p.hip.y},
         {p.hip.x - p.waist, p.hip.y}},
        p.robe);
  Limb(cr, {ls, p.elbows[0], p.hands[0]}, p.limb, p.sleeves);
  Limb(cr, {rs, p.elbows[1], p.hands[1]}, p.limb, p.sleeves);
  for (const Pt& hand : p.hands) {
    cairo_arc(cr, hand.x, hand.y, p.limb * 0.6, 0, 2 * kPi);
    Ink(cr, p.head.skin);
  }
  HeadInFront(cr, p.head);
}

void Arms(Person& p, Pt elbow0, Pt hand0, Pt elbow1, Pt hand1) {
  p.elbows[0] = elbow0;
  p.hands[0] = hand0;
  p.elbows[1] = elbow1;
  p.hands[1] = hand1;
}

void Legs(Person& p, Pt knee0, Pt foot0, Pt knee1, Pt foot1) {
  p.knees[0] = knee0;
  p.feet[0] = foot0;
  p.knees[1] = knee1;
  p.feet[1] = foot1;
}

void Crown(cairo_t* cr, Pt c, double r, Rgb jewel) {
  const double base = c.y - r * 0.75, w = r * 0.95;
  Shape(cr,
        {{c.x - w, base},
         {c.x - w * 1.1, base - r * 0.9},
         {c.x - w * 0.5, base - r * 0.45},
         {c.x, base - r * 1.05},
         {c.x + w * 0.5, base - r * 0.45},
         {c.x + w * 1.1, base - r * 0.9},
         {c.x + w, base}},
        kGold);
  cairo_arc(cr, c.x, base - r * 0.25, r * 0.18, 0, 2 * kPi);
  Ink(cr, jewel);
}

void Halo(cairo_t* cr, Pt c, double r) {
  cairo_arc(cr, c.x, c.y, r * 1.6, 0, 2 * kPi);
  SetColour(cr, {250, 226, 120}, 0.85);
  cairo_fill_preserve(cr);
  SetColour(cr, kGoldDark);
  cairo_set_line_width(cr, OnePixel(cr));
  cairo_stroke(cr);
}

void Wings(cairo_t* cr, Pt s, double span, Rgb colour) {
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, s.x + side * 2, s.y + 2);
    cairo_curve_to(cr, s.x + side * span * 0.5, s.y - span * 0.9, s.x + side * span * 1.1,
                   s.y - span * 0.6, s.x + side * span, s.y - span * 0.2);
    cairo_curve_to(cr, s.x + side * span * 0.9, s.y + span * 0.4, s.x + side * span * 0.5,
                   s.y + span * 0.7, s.x + side * 3, s.y + span * 0.5);
    cairo_close_path(cr);
    Ink(cr, colour);
    for (int i = 1; i <= 2; ++i) {
      cairo_move_to(cr, s.x + side * 4, s.y + span * 0.15 * i);
      cairo_line_to(cr, s.x + side * span * (0.95 - 0.15 * i), s.y - span * 0.2 + span * 0.2 * i);
      SetColour(cr, Mix(colour, kInk, 0.35));
      cairo_set_line_width(cr, OnePixel(cr));
      cairo_stroke(cr);
    }
  }
}

} // namespace artwork
