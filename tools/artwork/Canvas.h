// A cairo drawing surface that hands back its pixels as a plain picture.
#pragma once

#include "tools/artwork/Image.h"

#include <cairo.h>

namespace artwork {

class Canvas {
public:
  // A transparent surface unless a ground colour is given. Drawn in units of the picture at 1:1,
  // with scale pixels to a unit, so one drawing gives the picture at 1:1 and at twice its size.
  Canvas(int width, int height, int scale = 1);
  Canvas(int width, int height, Rgb ground, int scale = 1);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  // Colours as drawn (not premultiplied); alpha 0..255 per pixel, rows top to bottom.
  Image ToImage() const;
  std::vector<std::uint8_t> Alpha() const;

private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
Rgb Mix(Rgb a, Rgb b, double t); // t = 0 gives a, 1 gives b
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A warm light fading out from the centre to the radius.
void FillGlow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha);
// Fills the current path, then strokes it with a line of the given width.
void FillOutline(cairo_t* cr, Rgb fill, Rgb line, double width = 1.0);

} // namespace artwork
