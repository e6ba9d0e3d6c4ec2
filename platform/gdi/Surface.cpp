// Surface construction and checked pixel access.
#include "platform/gdi/Surface.h"

#include <algorithm>
#include <stdexcept>

// The pixel count uses the members, already clamped because they are declared before pixels: -5 x
// 10 gives no pixels.
Surface::Surface(int w, int h, std::uint32_t colour)
    : width(std::max(w, 0)), height(std::max(h, 0)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour) {}

Surface::Surface(int w, int h, Unfilled) : width(std::max(w, 0)), height(std::max(h, 0)) {
  // Without a value, resize takes PixelAllocator's one-argument construct, which leaves the pixels
  // indeterminate until written.
  pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

std::size_t Surface::index(int x, int y) const {
  if (!contains(x, y)) throw std::out_of_range("pixel outside the surface");
  // Widened before multiplying, so large offsets don't overflow int.
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(x);
}

std::uint32_t& Surface::at(int x, int y) {
  return pixels[index(x, y)];
}
std::uint32_t Surface::at(int x, int y) const {
  return pixels[index(x, y)];
}

void Surface::fill(std::uint32_t colour) {
  std::fill(pixels.begin(), pixels.end(), colour);
}
