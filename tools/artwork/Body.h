// People in the deck's one style: round heads, outlined limbs of one weight, flat robes.
#pragma once

#include "tools/artwork/Image.h"
#include "tools/artwork/Style.h"

#include <cairo.h>
#include <initializer_list>

namespace artwork {

struct Pt {
  double x, y;
};

// Fills the current path and outlines it in ink one pixel of the 1:1 picture wide, whatever the
// scale it is drawn at.
void Ink(cairo_t* cr, Rgb fill);
// An ink-outlined stroke with round ends through the points: limbs, staves, tails.
void Limb(cairo_t* cr, std::initializer_list<Pt> points, double width, Rgb colour);
// A closed polygon through the points, filled and outlined in ink.
void Shape(cairo_t* cr, std::initializer_list<Pt> points, Rgb fill);

enum class Hair { Short, Long, Bald, Hood, Curls };
// What the face shows: brows and mouth.
enum class Mood { Calm, Smile, Stern, Sorrow, Wonder, Serene }; // Serene: eyes closed

struct Head {
  Pt centre;
  double r = 5;
  Rgb hair{92, 58, 34};
  Hair style = Hair::Short;
  bool beard = false;
  double facing = 0; // -1 looks to the left, 1 to the right
  Rgb skin = kSkin;
  double beardLength = 1.6; // below the head's centre, in radii
  Mood mood = Mood::Calm;
  bool skull = false;      // sockets and teeth for a face
  bool fromBehind = false; // the back of the head, tonsured
};
void DrawHead(cairo_t* cr, const Head& head);
// The face alone, on whatever round the head is: brows, eyes, nose, mouth.
void DrawFeatures(cairo_t* cr, const Head& head);

// Index 0 of each pair is on the viewer's left.
struct Person {
  Head head;
  Pt neck, hip;
  double shoulders = 7; // half widths
  double waist = 5;
  Pt elbows[2], hands[2];
  Pt knees[2], feet[2];
  Rgb robe{120, 40, 40};
  Rgb sleeves{120, 40, 40};
  Rgb legs{80, 60, 50};
  double limb = 3.5;
  double hemY = 0; // a gown down to this line hides the legs; 0 for none
  double hemHalf = 10;
  double hemShift = 0; // the hem's centre to the right of the hip
  double lapY = 0;     // seated face on: the knees' line under the gown; 0 for standing
  bool cloak = false;  // a cloak behind the figure in the sleeves' colour
};
void DrawPerson(cairo_t* cr, const Person& person);
// The person's hands again, over what they hold, so they grip it.
void DrawHands(cairo_t* cr, const Person& person);
// Poses the limbs, the viewer's left first.
void Arms(Person& p, Pt elbow0, Pt hand0, Pt elbow1, Pt hand1);
void Legs(Person& p, Pt knee0, Pt foot0, Pt knee1, Pt foot1);

// Headgear and attributes drawn over a head of radius r centred at c.
void Crown(cairo_t* cr, Pt c, double r, Rgb jewel);
void Halo(cairo_t* cr, Pt c, double r);
void Wings(cairo_t* cr, Pt shoulders, double span, Rgb colour);

} // namespace artwork
