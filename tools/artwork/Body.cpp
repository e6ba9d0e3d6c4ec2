// Drawn back to front: cloak, legs, gown, torso, arms, hands, head; the outline never scales.
#include "tools/artwork/Body.h"

#include "tools/artwork/Canvas.h"

#include <algorithm>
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

// Seated face on: the gown goes down to the lap, out over the knees at lapY, and falls to the
// hem, a shadow under the knees.
// Seated and seen from the side: the gown goes down the back to the seat, along the thigh to the
// knee and falls from it to the hem.
void LapInProfile(cairo_t* cr, const Person& p, Pt ls, Pt rs) {
  const double d = p.hemShift > 0 ? 1 : -1, hx = p.hip.x + p.hemShift, w = p.hemHalf;
  const Pt back = d > 0 ? ls : rs, front = d > 0 ? rs : ls, knee = p.knees[0];
  cairo_move_to(cr, back.x, back.y);
  cairo_curve_to(cr, back.x - d * 2, p.hip.y - 10, p.hip.x - d * 8, p.hip.y, p.hip.x - d * 6,
                 p.hip.y + 6);
  cairo_line_to(cr, knee.x - d * 4, knee.y + 6);
  cairo_curve_to(cr, hx - d * w * 0.6, knee.y + 14, hx - d * w * 0.9, p.hemY - 8, hx - d * w,
                 p.hemY);
  cairo_curve_to(cr, hx - d * w * 0.3, p.hemY + 1.5, hx + d * w * 0.3, p.hemY + 1.5, hx + d * w,
                 p.hemY);
  cairo_curve_to(cr, hx + d * w * 0.6, p.hemY - 14, knee.x + d * 7, knee.y + 6, knee.x + d * 5,
                 knee.y - 1);
  cairo_curve_to(cr, knee.x + d * 4, knee.y - 5, knee.x, knee.y - 6, knee.x - d * 3, knee.y - 5);
  cairo_line_to(cr, p.hip.x + d * 5, p.hip.y - 6);
  cairo_curve_to(cr, front.x + d * 1, p.hip.y - 14, front.x + d * 1, front.y + 6, front.x, front.y);
  cairo_close_path(cr);
  Ink(cr, p.robe);
  // The fold from the knee down, and the shadow under the thigh.
  SetColour(cr, Mix(p.robe, kInk, 0.28));
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, knee.x + d * 2, knee.y + 2);
  cairo_curve_to(cr, knee.x + d * 1, knee.y + 14, hx - d * 1, p.hemY - 12, hx, p.hemY - 1);
  cairo_move_to(cr, p.hip.x - d * 4, p.hip.y + 4);
  cairo_line_to(cr, knee.x - d * 5, knee.y + 3);
  cairo_stroke(cr);
}

void Lap(cairo_t* cr, const Person& p, Pt ls, Pt rs) {
  if (p.hemShift != 0) return LapInProfile(cr, p, ls, rs);
  const double hx = p.hip.x + p.hemShift, knee = p.lapY, hem = p.hemY, w = p.hemHalf;
  cairo_move_to(cr, ls.x, ls.y);
  cairo_curve_to(cr, ls.x - 1, p.hip.y - 6, hx - w, p.hip.y - 2, hx - w, knee);
  cairo_curve_to(cr, hx - w - 1, knee + 8, hx - w * 0.85, hem - 8, hx - w * 0.88, hem);
  cairo_curve_to(cr, hx - w * 0.4, hem + 1.5, hx + w * 0.4, hem + 1.5, hx + w * 0.88, hem);
  cairo_curve_to(cr, hx + w * 0.85, hem - 8, hx + w + 1, knee + 8, hx + w, knee);
  cairo_curve_to(cr, hx + w, p.hip.y - 2, rs.x + 1, p.hip.y - 6, rs.x, rs.y);
  cairo_close_path(cr);
  Ink(cr, p.robe);
  // The two knees under the cloth, and the fall of it between and below them.
  const Rgb fold = Mix(p.robe, kInk, 0.28);
  SetColour(cr, fold);
  cairo_set_line_width(cr, 0.8);
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, hx + side * w * 0.92, knee + 2);
    cairo_curve_to(cr, hx + side * w * 0.7, knee + 4, hx + side * w * 0.3, knee + 4,
                   hx + side * w * 0.08, knee + 1);
    cairo_move_to(cr, hx + side * w * 0.45, knee + 6);
    cairo_line_to(cr, hx + side * w * 0.5, hem - 1);
  }
  cairo_move_to(cr, hx, knee + 1);
  cairo_line_to(cr, hx, hem - 2);
  cairo_stroke(cr);
  cairo_pattern_t* shadow =
      cairo_pattern_create_linear(0, knee + 3, 0, knee + 3 + (hem - knee) * 0.35);
  cairo_pattern_add_color_stop_rgba(shadow, 0, 0.1, 0.05, 0.1, 0.22);
  cairo_pattern_add_color_stop_rgba(shadow, 1, 0.1, 0.05, 0.1, 0);
  cairo_save(cr);
  cairo_move_to(cr, hx - w, knee + 3);
  cairo_line_to(cr, hx + w, knee + 3);
  cairo_line_to(cr, hx + w * 0.86, hem - 1);
  cairo_line_to(cr, hx - w * 0.86, hem - 1);
  cairo_close_path(cr);
  cairo_clip(cr);
  cairo_set_source(cr, shadow);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_pattern_destroy(shadow);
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

// A beard grows from the jaw and under the nose; the mouth stays clear between moustache and
// beard, so it reads as hair and not as a mask.
void BeardInFront(cairo_t* cr, const Head& h) {
  const double x = h.centre.x + h.facing * h.r * 0.2, y = h.centre.y, r = h.r;
  const double low = y + r * h.beardLength, mouth = y + r * 0.55;
  cairo_move_to(cr, x - r * 0.9, y + r * 0.05);
  cairo_curve_to(cr, x - r * 0.95, low - r * 0.4, x - r * 0.4, low, x, low);
  cairo_curve_to(cr, x + r * 0.4, low, x + r * 0.95, low - r * 0.4, x + r * 0.9, y + r * 0.05);
  // Up the cheek, then under the mouth and back.
  cairo_curve_to(cr, x + r * 0.7, y + r * 0.5, x + r * 0.35, mouth + r * 0.28, x, mouth + r * 0.3);
  cairo_curve_to(cr, x - r * 0.35, mouth + r * 0.28, x - r * 0.7, y + r * 0.5, x - r * 0.9,
                 y + r * 0.05);
  cairo_close_path(cr);
  Ink(cr, h.hair);
  // Strands, a shade darker, drawn down the beard.
  SetColour(cr, Mix(h.hair, kInk, 0.35));
  cairo_set_line_width(cr, std::max(0.35, r * 0.06));
  for (const double t : {-0.5, -0.17, 0.17, 0.5}) {
    cairo_move_to(cr, x + t * r * 0.9, mouth + r * (0.55 - std::abs(t) * 0.3));
    cairo_curve_to(cr, x + t * r * 1.0, low - r * 0.5, x + t * r * 0.7, low - r * 0.2,
                   x + t * r * 0.5, low - r * 0.12);
  }
  cairo_stroke(cr);
  // The moustache: two locks from under the nose to the corners of the mouth.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, x, y + r * 0.38);
    cairo_curve_to(cr, x + side * r * 0.3, y + r * 0.3, x + side * r * 0.55, y + r * 0.5,
                   x + side * r * 0.6, mouth + r * 0.12);
    cairo_curve_to(cr, x + side * r * 0.4, y + r * 0.52, x + side * r * 0.2, y + r * 0.5, x,
                   y + r * 0.5);
    cairo_close_path(cr);
    Ink(cr, h.hair);
  }
}

// A skull's sockets, nose and teeth instead of a face.
void SkullFeatures(cairo_t* cr, const Head& h) {
  const double x = h.centre.x + h.facing * h.r * 0.2, y = h.centre.y, r = h.r;
  SetColour(cr, {40, 36, 40});
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, x + side * r * 0.36, y + r * 0.05, r * 0.24, r * 0.22);
    cairo_fill(cr);
  }
  cairo_move_to(cr, x, y + r * 0.3);
  cairo_line_to(cr, x - r * 0.1, y + r * 0.48);
  cairo_line_to(cr, x + r * 0.1, y + r * 0.48);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, std::max(0.4, r * 0.07));
  cairo_move_to(cr, x - r * 0.32, y + r * 0.68);
  cairo_line_to(cr, x + r * 0.32, y + r * 0.68);
  for (const double t : {-0.2, 0.0, 0.2}) {
    cairo_move_to(cr, x + t * r, y + r * 0.58);
    cairo_line_to(cr, x + t * r, y + r * 0.78);
  }
  cairo_stroke(cr);
}

} // namespace

// Brows, eyes, nose and mouth, each the smaller the smaller the head; the mouth carries the mood.
void DrawFeatures(cairo_t* cr, const Head& h) {
  const double x = h.centre.x, y = h.centre.y, r = h.r, f = h.facing;
  const double fine = std::max(0.45, r * 0.09);
  for (const double side : {-1.0, 1.0}) {
    const double ex = x + (side * 0.36 + f * 0.25) * r, ey = y + r * 0.1;
    // Turned aside, the far eye is narrower.
    const double narrow = 1 - std::max(0.0, -side * f) * 0.4;
    if (h.mood == Mood::Serene) {
      // Closed: the lid's lashes in one curve, no eye showing.
      SetColour(cr, kInk);
      cairo_move_to(cr, ex - r * 0.18 * narrow, ey - r * 0.02);
      cairo_curve_to(cr, ex - r * 0.08, ey + r * 0.1, ex + r * 0.08, ey + r * 0.1,
                     ex + r * 0.18 * narrow, ey - r * 0.02);
      cairo_set_line_width(cr, fine * 1.2);
      cairo_stroke(cr);
    } else {
      if (r >= 5.5) {
        EllipsePath(cr, ex, ey, r * 0.17 * narrow, r * 0.12);
        SetColour(cr, {252, 250, 244});
        cairo_fill(cr);
      }
      SetColour(cr, kInk);
      EllipsePath(cr, ex + f * r * 0.04, ey, std::max(0.5, r * 0.1) * narrow,
                  std::max(0.55, r * 0.11));
      cairo_fill(cr);
    }
    if (r >= 4) {
      // Brows: raised for wonder, drawn down to the nose for sternness or grief.
      const double inner = h.mood == Mood::Stern ? 0.1 : h.mood == Mood::Sorrow ? -0.14 : 0;
      const double lift = h.mood == Mood::Wonder ? -0.08 : 0;
      cairo_move_to(cr, ex - side * r * 0.2, ey - r * (0.26 + lift) + inner * r);
      cairo_curve_to(cr, ex - side * r * 0.05, ey - r * (0.36 + lift), ex + side * r * 0.1,
                     ey - r * (0.36 + lift), ex + side * r * 0.25, ey - r * (0.24 + lift));
      cairo_set_line_width(cr, fine);
      cairo_stroke(cr);
    }
  }
  if (r >= 5) {
    // The nose, turned with the face, and a little colour in the cheeks.
    SetColour(cr, Mix(h.skin, kInk, 0.55));
    cairo_move_to(cr, x + f * r * 0.42, y + r * 0.12);
    cairo_line_to(cr, x + f * r * 0.55 + r * 0.02, y + r * 0.38);
    cairo_line_to(cr, x + f * r * 0.3, y + r * 0.42);
    cairo_set_line_width(cr, fine * 0.9);
    cairo_stroke(cr);
    for (const double side : {-1.0, 1.0}) {
      EllipsePath(cr, x + (side * 0.55 + f * 0.2) * r, y + r * 0.4, r * 0.17, r * 0.11);
      SetColour(cr, {232, 140, 130}, 0.45);
      cairo_fill(cr);
    }
  }
  if (r >= 3.5) {
    const double mx = x + f * r * 0.3, my = y + r * 0.62, w = r * 0.16;
    const double bend = h.mood == Mood::Smile                            ? 0.16
                        : h.mood == Mood::Calm || h.mood == Mood::Serene ? 0.06
                        : h.mood == Mood::Stern                          ? -0.02
                        : h.mood == Mood::Sorrow                         ? -0.12
                                                                         : 0;
    SetColour(cr, {140, 58, 50});
    if (h.mood == Mood::Wonder) {
      EllipsePath(cr, mx, my, r * 0.1, r * 0.12);
      cairo_fill(cr);
    } else {
      cairo_move_to(cr, mx - w, my - bend * r * 0.5);
      cairo_curve_to(cr, mx - w / 2, my + bend * r, mx + w / 2, my + bend * r, mx + w,
                     my - bend * r * 0.5);
      cairo_set_line_width(cr, std::max(0.55, r * 0.1));
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    }
  }
}

namespace {

// A hand at the end of the forearm, turned along it, the thumb on the side nearer the body's
// centre line.
void Hand(cairo_t* cr, const Person& p, int side) {
  const Pt hand = p.hands[side], elbow = p.elbows[side];
  const double size = p.limb * 1.05, toward = hand.x < p.neck.x ? 1 : -1;
  const double a = std::atan2(hand.y - elbow.y, hand.x - elbow.x);
  const double thumbSide = std::cos(a) >= 0 ? toward : -toward;
  cairo_save(cr);
  cairo_translate(cr, hand.x, hand.y);
  cairo_rotate(cr, a);
  EllipsePath(cr, size * 0.1, -thumbSide * size * 0.42, size * 0.34, size * 0.22);
  cairo_restore(cr);
  Ink(cr, p.head.skin);
  cairo_save(cr);
  cairo_translate(cr, hand.x, hand.y);
  cairo_rotate(cr, a);
  EllipsePath(cr, size * 0.25, 0, size * 0.62, size * 0.48);
  cairo_restore(cr);
  Ink(cr, p.head.skin);
}

void HeadInFront(cairo_t* cr, const Head& h) {
  const double x = h.centre.x, y = h.centre.y, r = h.r;
  EllipsePath(cr, x, y, r * 0.92, r);
  Ink(cr, h.skin);
  if (h.skull) return SkullFeatures(cr, h);
  if (h.fromBehind) {
    // Seen from behind: all hair, with the shaven crown of a monk.
    EllipsePath(cr, x, y + r * 0.05, r * 0.92, r * 0.95);
    Ink(cr, h.hair);
    EllipsePath(cr, x, y - r * 0.35, r * 0.45, r * 0.3);
    Ink(cr, h.skin);
    return;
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
  DrawFeatures(cr, h);
  if (h.beard) BeardInFront(cr, h);
}

} // namespace

void Ink(cairo_t* cr, Rgb fill) {
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  // Light from the upper left: the far side of every shape falls into a little shadow.
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  const double size = std::hypot(x1 - x0, y1 - y0);
  if (size > 6) {
    cairo_pattern_t* shade = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(shade, 0.45, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0.1, 0.05, 0.1, 0.2);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
  }
  // Large shapes get a firmer outline than small details.
  SetColour(cr, kInk);
  cairo_set_line_width(cr, OnePixel(cr) * std::clamp(0.6 + size / 70, 0.7, 1.4));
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
  // Shin, then thigh over it, so the knee shows as a joint.
  for (int i = 0; i < 2; ++i) {
    Limb(cr, {p.knees[i], p.feet[i]}, p.limb * 1.05, p.legs);
    Limb(cr, {{p.hip.x + (i == 0 ? -2 : 2), p.hip.y}, p.knees[i]}, p.limb * 1.25, p.legs);
  }
  if (p.hemY > 0 && p.lapY > 0) {
    Lap(cr, p, ls, rs);
  } else if (p.hemY > 0) {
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
  // Forearm, then upper arm over it: the elbow shows.
  for (int i = 0; i < 2; ++i) {
    Limb(cr, {p.elbows[i], p.hands[i]}, p.limb * 0.88, p.sleeves);
    Limb(cr, {i == 0 ? ls : rs, p.elbows[i]}, p.limb, p.sleeves);
    Hand(cr, p, i);
  }
  HeadInFront(cr, p.head);
}

void DrawHands(cairo_t* cr, const Person& p) {
  for (int i = 0; i < 2; ++i)
    Hand(cr, p, i);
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
