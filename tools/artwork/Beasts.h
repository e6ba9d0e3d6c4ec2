// The animals of the deck: horses at four paces, dogs and wolves, the lion, sphinxes, and the four
// creatures of the evangelists.
#pragma once

#include "tools/artwork/Body.h"

namespace artwork {

enum class Gait { Still, Walk, Gallop, Charge };

// A horse seen from the side; drawn in its own units (the body 32 long, hooves at y 26) placed at
// `at`, scaled and facing right (dir 1) or left (dir -1).
struct Horse {
  Pt at;
  double scale = 1;
  double dir = 1;
  Gait gait = Gait::Still;
  Rgb coat{240, 236, 226};
  Rgb mane{200, 190, 170};
  Rgb cloth{0, 0, 0};                 // a saddle cloth, none when black
  Pt Local(double x, double y) const; // a point in the horse's units on the card
};
void DrawHorse(cairo_t* cr, const Horse& horse);

// A dog or wolf from the side, about 24 long at scale 1, feet at y 10 from `at`.
enum class DogPose { Stand, Leap, Howl };
void DrawDog(cairo_t* cr, Pt at, double scale, double dir, DogPose pose, Rgb coat, bool wolf);

// A lion from the side, about 44 long at scale 1, feet at y 16 from `at`.
void DrawLion(cairo_t* cr, Pt at, double scale, double dir, bool jawsOpen);

// A sphinx lying face on in the royal headcloth, the head at `at`, the paws about 21 below.
void DrawSphinx(cairo_t* cr, Pt at, double scale, Rgb body);

enum class Creature { Angel, Eagle, Lion, Bull };
// A creature's head on a cloud, filling a circle of radius r; with an open book before it, or not.
void DrawCreature(cairo_t* cr, Creature creature, Pt at, double r, bool book = false);

} // namespace artwork
