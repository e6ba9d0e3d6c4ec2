// Surface: a picture as width x height 32-bit pixels (0x00RRGGBB) at a density, the background
// every CDC draws on.
#pragma once

#include "platform/base/Types.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// Pixels hold red in bits 16..23, the drawing calls take COLORREF (red in bits 0..7).
constexpr std::uint32_t PixelFromColor(COLORREF c) {
  return (c & 0x0000FF00u) | ((c & 0xFFu) << 16) | ((c >> 16) & 0xFFu);
}
constexpr COLORREF ColorFromPixel(std::uint32_t p) {
  return PixelFromColor(p);
}

// Leaves a pixel made without a value as it finds it: a picture about to be written whole (a
// decoded file, a turned block) is not cleared first, which took as long as the writing.
template <class T> struct PixelAllocator : std::allocator<T> {
  template <class U> struct rebind { using other = PixelAllocator<U>; };
  PixelAllocator() = default;
  template <class U> PixelAllocator(const PixelAllocator<U>&) noexcept {}
  template <class U> void construct(U* at) noexcept { ::new (static_cast<void*>(at)) U; }
  template <class U, class... Args> void construct(U* at, Args&&... args) {
    std::construct_at(at, std::forward<Args>(args)...);
  }
};
using Pixels = std::vector<std::uint32_t, PixelAllocator<std::uint32_t>>;

// A length or coordinate of logical pixels in device pixels at a scale, to the nearest pixel.
constexpr long long DeviceLength(long long logical, double scale) {
  const double device = static_cast<double>(logical) * scale + 0.5;
  const auto whole = static_cast<long long>(device);
  return whole > device ? whole - 1 : whole; // rounded down, negative ones too
}

struct Surface {
  int width = 0;
  int height = 0;
  Pixels pixels; // row by row from the top
  // Device pixels to a logical pixel: 2 for a picture drawn for a screen of twice the density.
  // The pixels are what they are; the scale says how large they show.
  double scale = 1.0;

  // For a picture whose every pixel is written before it is read.
  struct Unfilled {};

  Surface() = default;
  Surface(int w, int h, std::uint32_t colour = 0);
  Surface(int w, int h, Unfilled);

  // The size it shows at, in logical pixels.
  int logicalWidth() const { return static_cast<int>(DeviceLength(width, 1.0 / scale)); }
  int logicalHeight() const { return static_cast<int>(DeviceLength(height, 1.0 / scale)); }

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Throws std::out_of_range outside the picture, so a reader's mistake shows.
  std::uint32_t& at(int x, int y);
  std::uint32_t at(int x, int y) const;
  void fill(std::uint32_t colour);

  friend bool operator==(const Surface&, const Surface&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Surface& s) {
    return os << "Surface " << s.width << " x " << s.height;
  }

private:
  std::size_t index(int x, int y) const;
};
