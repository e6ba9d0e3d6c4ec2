// Plain pictures the generator passes around: full colour, and indexed with a palette.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace artwork {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend auto operator<=>(const Rgb&, const Rgb&) = default;
};

// Rows top to bottom, pixel (0, 0) at the top-left.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;

  Image() = default;
  Image(int w, int h, Rgb fill = {}) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
  Rgb& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  const Rgb& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> indices; // rows top to bottom

  Rgb colourAt(int x, int y) const { return palette[indices[std::size_t(y) * width + x]]; }
};

} // namespace artwork
