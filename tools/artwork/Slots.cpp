// Drawn pixel by pixel: these two must hold exact colours, with no antialiasing.
#include "tools/artwork/Slots.h"

#include <algorithm>

namespace artwork {
namespace {

Image Enlarged(const Image& image, int scale) {
  Image out(image.width * scale, image.height * scale);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.at(x, y) = image.at(x / scale, y / scale);
  return out;
}

} // namespace

Image BlankSlot(int scale) {
  constexpr int w = 120, h = 200;
  // Ring 0 is the outline; rings 1 and 2 are lit from the top-left.
  constexpr Rgb kBlack{0, 0, 0};
  constexpr Rgb kLight[] = {kBlack, {192, 192, 192}, {224, 224, 224}};
  constexpr Rgb kShadow[] = {kBlack, {96, 96, 96}, {160, 160, 160}};
  Image image(w, h, {255, 255, 255});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int ring = std::min({x, y, w - 1 - x, h - 1 - y});
      if (ring >= 3) continue;
      // Lit along the top and left, as a raised edge is; the far corners fall in shadow.
      const bool lit = (y == ring && x < w - 1 - ring) || (x == ring && y < h - 1 - ring);
      image.at(x, y) = lit ? kLight[ring] : kShadow[ring];
    }
  return Enlarged(image, scale);
}

Image CrossingCanvas(int scale) {
  return Image(201 * scale, 121 * scale, {255, 0, 0});
}

} // namespace artwork
