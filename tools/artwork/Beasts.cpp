// Each beast is drawn in its own units under a cairo transform; the far legs first and darker.
#include "tools/artwork/Beasts.h"

#include "tools/artwork/Canvas.h"

#include <cmath>
#include <numbers>
#include <tuple>

namespace artwork {
namespace {

// Paints horses, dogs, lions, sphinxes and the four creatures on clouds with cairo, from back to
// front, so that each later part hides the joints of the parts before it. Most beasts are drawn in
// fixed local units, with x forward and y down, while a Placed object holds the transform that
// moves, scales and mirrors them. DrawCreature has no such transform and works out its points from
// a centre and a radius. Paths are filled or stroked before the next part begins, since cairo
// would otherwise add the new part to the old path.
constexpr double kPi = std::numbers::pi;

// Sets a beast's transform for as long as the object lives. Cairo applies the last call first, so
// a local point is turned, then scaled and mirrored when dir is -1, then moved to its place. Each
// save needs exactly one restore, which is why copying is ruled out.
class Placed {
public:
  Placed(cairo_t* cr, Pt at, double scale, double dir, double tilt = 0) : cr_(cr) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_scale(cr, dir * scale, scale);
    cairo_rotate(cr, tilt);
  }
  ~Placed() { cairo_restore(cr_); }
  Placed(const Placed&) = delete;
  Placed& operator=(const Placed&) = delete;

private:
  cairo_t* cr_;
};

// The angle is in radians. With y pointing down, a negative one lifts the front: at -0.18 the
// point (10, 0) goes to about (9.8, -1.8).
double Tilt(Gait gait) {
  return gait == Gait::Charge ? -0.18 : 0;
}

// Joints in the horse's local units. A hoof at y = 26 stands on the ground, and a smaller y is
// lifted.
struct Leg {
  Pt top, knee, hoof;
};

// Near and far pairs: front then back.
void Legs(Gait gait, Leg (&near)[2], Leg (&far)[2]) {
  switch (gait) {
  case Gait::Still:
    near[0] = {{11, 4}, {12, 15}, {12, 26}};
    far[0] = {{8, 4}, {8, 15}, {8, 26}};
    near[1] = {{-12, 4}, {-13, 15}, {-12, 26}};
    far[1] = {{-9, 4}, {-10, 15}, {-9, 26}};
    return;
  case Gait::Walk:
    // Only the near front hoof is lifted, to y = 19; the other three stay on the ground.
    near[0] = {{11, 4}, {17, 12}, {15, 19}};
    far[0] = {{8, 4}, {9, 15}, {10, 26}};
    near[1] = {{-12, 4}, {-15, 15}, {-15, 26}};
    far[1] = {{-9, 4}, {-8, 15}, {-6, 26}};
    return;
  case Gait::Gallop:
  case Gait::Charge:
    // Both fast gaits share these legs, with no hoof at 26. The charge differs by its tilt.
    near[0] = {{11, 4}, {20, 9}, {23, 16}};
    far[0] = {{9, 4}, {16, 13}, {16, 21}};
    near[1] = {{-12, 4}, {-20, 13}, {-27, 18}};
    far[1] = {{-10, 4}, {-13, 15}, {-19, 23}};
    return;
  }
}

} // namespace

// Does by hand what Placed does through cairo, in the same order: turn, scale and mirror, move. It
// gives the place on the canvas of a point on the horse, so it must change together with Placed.
// With dir = -1 at the origin, scale 1 and a charge, (10, 0) becomes about (-9.8, -1.8).
Pt Horse::Local(double x, double y) const {
  const double t = Tilt(gait);
  const double rx = x * std::cos(t) - y * std::sin(t), ry = x * std::sin(t) + y * std::cos(t);
  return {at.x + dir * scale * rx, at.y + scale * ry};
}

void DrawHorse(cairo_t* cr, const Horse& h) {
  Placed placed(cr, h.at, h.scale, h.dir, Tilt(h.gait));
  Leg near[2], far[2];
  Legs(h.gait, near, far);
  const Rgb shade = Mix(h.coat, kInk, 0.25);
  for (const Leg& l : far)
    Limb(cr, {l.top, l.knee, l.hoof}, 3.6, shade);
  // Tail, flying out at speed.
  const bool fast = h.gait == Gait::Gallop || h.gait == Gait::Charge;
  // At speed the tip of the tail is at y = 4, otherwise it hangs down to 15.
  Limb(cr, {{-16, -2}, {-23, fast ? -2.0 : 4.0}, {-25, fast ? 4.0 : 15.0}}, 3.2, h.mane);
  // Neck and head.
  Shape(cr, {{7, -5}, {17, -21}, {23, -23}, {21, -14}, {16, 2}}, h.coat);
  // The head's ellipse is turned on its own. Cairo's saved state does not include the path, so the
  // path outlives the restore and is inked under the horse's own transform.
  cairo_save(cr);
  cairo_translate(cr, 25, -16);
  cairo_rotate(cr, 0.7);
  EllipsePath(cr, 0, 0, 7.5, 3.6);
  cairo_restore(cr);
  Ink(cr, h.coat);
  Shape(cr, {{18, -22}, {19, -27}, {21, -22}}, h.coat);
  Limb(cr, {{17, -22}, {12, -13}, {8, -6}}, 2.4, h.mane);
  SetColour(cr, kInk);
  cairo_arc(cr, 23, -19, 0.9, 0, 2 * kPi);
  cairo_fill(cr);
  // The body comes after the far legs, tail, neck and mane, because it covers their inner ends.
  EllipsePath(cr, 0, 0, 16.5, 8.5);
  Ink(cr, h.coat);
  // Black stands for no cloth, so a cloth of pure black cannot be asked for.
  if (h.cloth != Rgb{0, 0, 0}) {
    cairo_move_to(cr, -8, -8);
    cairo_line_to(cr, 5, -8);
    cairo_curve_to(cr, 7, 0, 5, 6, 3, 8);
    cairo_line_to(cr, -8, 8);
    cairo_curve_to(cr, -10, 4, -10, -4, -8, -8);
    Ink(cr, h.cloth);
  }
  // The near legs come after the cloth, so they lie over its lower edge.
  for (const Leg& l : near)
    Limb(cr, {l.top, l.knee, l.hoof}, 3.8, h.coat);
  // Bridle and reins.
  cairo_move_to(cr, 28, -13);
  cairo_line_to(cr, 21, -17);
  cairo_line_to(cr, 6, -10);
  SetColour(cr, {90, 50, 30});
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
}

void DrawDog(cairo_t* cr, Pt at, double scale, double dir, DogPose pose, Rgb coat, bool wolf) {
  // A leaping dog is turned as a whole, front up, by 0.35 radians.
  const double tilt = pose == DogPose::Leap ? -0.35 : 0;
  Placed placed(cr, at, scale, dir, tilt);
  const Rgb shade = Mix(coat, kInk, 0.25);
  Limb(cr, {{5, 1}, {8, 5}, {8, 10}}, 2, shade);
  Limb(cr, {{-5, 1}, {-6, 5}, {-5, 10}}, 2, shade);
  // A wolf's tail hangs to y = 7, a dog's stands up to -8.
  Limb(cr, {{-8, -1}, {-12, wolf ? 3.0 : -5.0}, {-13, wolf ? 7.0 : -8.0}}, 2.2, coat);
  EllipsePath(cr, 0, 0, 9, 4);
  Ink(cr, coat);
  const bool howl = pose == DogPose::Howl;
  // Neck, muzzle, ear and eye are placed from this point, so moving the head takes them along.
  const Pt head = howl ? Pt{9, -8} : Pt{10, -4};
  Shape(cr, {{5, -2}, {head.x - 1, head.y - 2}, {head.x + 2, head.y + 1}, {8, 2}}, coat);
  cairo_arc(cr, head.x, head.y, 3.4, 0, 2 * kPi);
  Ink(cr, coat);
  // Howling, the muzzle's tip is at (9 + 5, -8 - 7) = (14, -15), pointing up; otherwise it is at
  // (16.5, -3.5), pointing ahead.
  if (howl)
    Shape(cr, {{head.x + 1, head.y - 2}, {head.x + 5, head.y - 7}, {head.x + 3, head.y + 1}}, coat);
  else
    Shape(cr, {{head.x + 2, head.y - 1.5}, {head.x + 6.5, head.y + 0.5}, {head.x + 2, head.y + 2}},
          coat);
  const double ear = wolf ? 4.5 : 3;
  Shape(cr,
        {{head.x - 2.5, head.y - 1}, {head.x - 2, head.y - 2 - ear}, {head.x + 0.5, head.y - 2}},
        wolf ? coat : shade);
  SetColour(cr, kInk);
  cairo_arc(cr, head.x + 1, head.y - 0.5, 0.7, 0, 2 * kPi);
  cairo_fill(cr);
  // Only the near legs change with the leap, stretched forward and back. The far pair drawn above
  // is the same in each pose.
  if (pose == DogPose::Leap) {
    Limb(cr, {{6, 1}, {11, -1}, {14, -4}}, 2, coat);
    Limb(cr, {{-5, 2}, {-9, 6}, {-13, 8}}, 2, coat);
  } else {
    Limb(cr, {{7, 1}, {7, 5}, {6, 10}}, 2, coat);
    Limb(cr, {{-7, 1}, {-8, 5}, {-8, 10}}, 2, coat);
  }
}

void DrawLion(cairo_t* cr, Pt at, double scale, double dir, bool jawsOpen) {
  Placed placed(cr, at, scale, dir);
  const Rgb coat{222, 168, 70}, mane{176, 100, 36}, shade = Mix(coat, kInk, 0.25);
  Limb(cr, {{10, 4}, {11, 10}, {11, 16}}, 4, shade);
  Limb(cr, {{-12, 4}, {-13, 10}, {-12, 16}}, 4, shade);
  Limb(cr, {{-16, -2}, {-24, -4}, {-27, -12}}, 1.8, coat);
  cairo_arc(cr, -27, -13, 2.5, 0, 2 * kPi);
  Ink(cr, mane);
  EllipsePath(cr, 0, 0, 17, 8);
  Ink(cr, coat);
  // Twelve circles 30 degrees apart make the mane's edge. Neighbours are about 4 units apart and 8
  // wide, so they overlap without gaps, and the disc after them fills the middle.
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    cairo_arc(cr, 15 + 8 * std::cos(a), -8 + 8.5 * std::sin(a), 4, 0, 2 * kPi);
    Ink(cr, mane);
  }
  cairo_arc(cr, 16, -8, 7, 0, 2 * kPi);
  Ink(cr, mane);
  EllipsePath(cr, 18, -8, 5.5, 5);
  Ink(cr, coat);
  if (jawsOpen) {
    // The red mouth goes first, and the upper jaw then covers its top edge.
    Shape(cr, {{20, -5}, {27, -7}, {26, -3}, {21, -2}}, {200, 60, 60});
    Shape(cr, {{20, -6}, {27, -9}, {23, -10}}, coat);
  } else {
    EllipsePath(cr, 22, -6, 3.5, 2.5);
    Ink(cr, coat);
  }
  SetColour(cr, kInk);
  cairo_arc(cr, 19.5, -10, 0.9, 0, 2 * kPi);
  cairo_fill(cr);
  Limb(cr, {{12, 4}, {13, 10}, {14, 16}}, 4, coat);
  Limb(cr, {{-10, 4}, {-9, 10}, {-9, 16}}, 4, coat);
}

void DrawSphinx(cairo_t* cr, Pt at, double scale, Rgb body) {
  Placed placed(cr, at, scale, 1);
  const Rgb shade = Mix(body, kInk, 0.3);
  // The lion's haunches and tail behind, then the chest and the front paws.
  EllipsePath(cr, 0, 15, 13, 6);
  Ink(cr, shade);
  Limb(cr, {{11, 17}, {16, 12}, {15, 5}}, 1.2, body);
  cairo_arc(cr, 15, 4.5, 1.6, 0, 2 * kPi);
  Ink(cr, shade);
  cairo_move_to(cr, -6, 4);
  cairo_curve_to(cr, -8, 10, -8, 16, -7, 20);
  cairo_line_to(cr, 7, 20);
  cairo_curve_to(cr, 8, 16, 8, 10, 6, 4);
  cairo_close_path(cr);
  Ink(cr, body);
  for (const double side : {-1.0, 1.0}) {
    // A paw is 4 wide, so taking off 2 centres it on 4.2 to either side, from 2.2 to 6.2 on the
    // right.
    RoundedRect(cr, side * 4.2 - 2, 11, 4, 10, 1.6);
    Ink(cr, body);
    EllipsePath(cr, side * 4.2, 21, 2.8, 1.5);
    Ink(cr, body);
  }
  // The royal headcloth: a band over the brow, lappets falling to the chest, in stripes.
  cairo_move_to(cr, -5.5, -2);
  cairo_curve_to(cr, -6, -8, 6, -8, 5.5, -2);
  cairo_line_to(cr, 8.5, 9);
  cairo_line_to(cr, 4, 9);
  cairo_line_to(cr, 3.6, 4);
  cairo_line_to(cr, -3.6, 4);
  cairo_line_to(cr, -4, 9);
  cairo_line_to(cr, -8.5, 9);
  cairo_close_path(cr);
  // The outline is needed three times, for fill, clip and final line, but drawing uses up the
  // current path. The copy belongs to this function and must be destroyed at the end.
  cairo_path_t* cloth = cairo_copy_path(cr);
  Ink(cr, kGold);
  cairo_save(cr);
  cairo_append_path(cr, cloth);
  cairo_clip(cr);
  // Seven stripes, from y = -6 to 8.4, each 1.1 high with 1.3 of gold between. They are wider than
  // the cloth, and the clip cuts them to its shape.
  for (double y = -6; y < 10; y += 2.4)
    cairo_rectangle(cr, -9, y, 18, 1.1);
  SetColour(cr, {40, 70, 150});
  cairo_fill(cr);
  cairo_restore(cr);
  // The stripes have painted over the inner half of the outline, so it is drawn again once the
  // restore has lifted the clip.
  cairo_append_path(cr, cloth);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  cairo_path_destroy(cloth);
  Head face{{0, 0.6}, 3.7, body, Hair::Bald};
  face.skin = Mix(kSkin, body, 0.35);
  face.mood = Mood::Stern;
  DrawHead(cr, face);
}

// An open book held on the cloud, its pages ruled.
void OpenBook(cairo_t* cr, Pt at, double w) {
  // The right page mirrors the left. The middle lies 0.12 w lower than the outer edges, which
  // gives the open book its fold.
  for (const double side : {-1.0, 1.0}) {
    Shape(cr,
          {{at.x, at.y + w * 0.12},
           {at.x + side * w * 0.5, at.y},
           {at.x + side * w * 0.5, at.y - w * 0.42},
           {at.x, at.y - w * 0.3}},
          {250, 246, 230});
    SetColour(cr, {150, 140, 120});
    // The lower limit keeps the ruling visible in a small book: below w = 7.5 the width stays at
    // 0.3.
    cairo_set_line_width(cr, std::max(0.3, w * 0.04));
    for (int i = 1; i <= 2; ++i) {
      cairo_move_to(cr, at.x + side * w * 0.1, at.y - w * 0.3 + i * w * 0.12);
      cairo_line_to(cr, at.x + side * w * 0.42, at.y - w * 0.4 + i * w * 0.12);
    }
    cairo_stroke(cr);
  }
}

void DrawCreature(cairo_t* cr, Creature creature, Pt at, double r, bool book) {
  // The cloud it rests on.
  for (const auto& [dx, dy, s] :
       {std::tuple{-0.6, 0.55, 0.45}, {0.0, 0.7, 0.5}, {0.6, 0.55, 0.45}}) {
    cairo_arc(cr, at.x + dx * r, at.y + dy * r, s * r, 0, 2 * kPi);
    Ink(cr, {236, 238, 244});
  }
  // Between the cloud and the creature, so it covers the one and can be overlapped by the other.
  if (book) OpenBook(cr, {at.x + r * 0.05, at.y + r * 0.95}, r * 1.1);
  // The creatures are measured in h from a centre slightly above the given one: for r = 20, h is
  // 11 and the centre is 2 higher. The eyes and horns have fixed line sizes that do not grow with
  // r.
  const double x = at.x, y = at.y - r * 0.1, h = r * 0.55;
  switch (creature) {
  case Creature::Angel:
    Wings(cr, {x, y + h * 0.6}, r * 0.9, {250, 250, 250});
    DrawHead(cr, {{x, y}, h, {226, 180, 80}, Hair::Curls});
    return;
  case Creature::Eagle:
    Shape(cr,
          {{x - h, y + h},
           {x - h * 0.8, y - h * 0.6},
           {x, y - h},
           {x + h * 0.9, y - h * 0.5},
           {x + h * 1.5, y - h * 0.1},
           {x + h * 0.7, y + h * 0.2},
           {x + h * 0.5, y + h}},
          {130, 96, 60});
    // The beak shares its tip with the head's outline at x + 1.5 h and is painted over it.
    Shape(cr, {{x + h * 0.8, y - h * 0.5}, {x + h * 1.5, y - h * 0.1}, {x + h * 0.8, y + h * 0.1}},
          kGold);
    SetColour(cr, kInk);
    cairo_arc(cr, x + h * 0.3, y - h * 0.4, 0.9, 0, 2 * kPi);
    cairo_fill(cr);
    return;
  case Creature::Lion:
    // Ten circles 36 degrees apart form the mane, and the head is drawn over their inner parts.
    for (int i = 0; i < 10; ++i) {
      const double a = i * kPi / 5;
      cairo_arc(cr, x + h * 0.9 * std::cos(a), y + h * 0.9 * std::sin(a), h * 0.45, 0, 2 * kPi);
      Ink(cr, {176, 100, 36});
    }
    DrawHead(cr, {{x, y}, h * 0.8, {176, 100, 36}, Hair::Bald, false, 0, {222, 168, 70}});
    return;
  case Creature::Bull:
    // The horns go first, since their roots lie inside the head's ellipse, which then hides them.
    for (const double side : {-1.0, 1.0})
      Limb(cr,
           {{x + side * h * 0.6, y - h * 0.6},
            {x + side * h * 1.3, y - h * 0.9},
            {x + side * h * 1.2, y - h * 1.5}},
           1.6, {240, 232, 210});
    EllipsePath(cr, x, y, h * 0.85, h);
    Ink(cr, {150, 104, 70});
    EllipsePath(cr, x, y + h * 0.55, h * 0.55, h * 0.35);
    Ink(cr, {200, 150, 120});
    SetColour(cr, kInk);
    for (const double side : {-1.0, 1.0}) {
      cairo_arc(cr, x + side * h * 0.35, y - h * 0.15, 0.9, 0, 2 * kPi);
      // Filling inside the loop empties the path, so no line joins the first eye to the second.
      cairo_fill(cr);
    }
    return;
  }
}

} // namespace artwork
