// Resampling: a separable filter, rows first, then columns, in floating point.
#include "platform/gdi/Resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Tap {
  int from;
  float weight;
};

// For each of `to` new pixels along one axis, the old pixels it is made of and their weights.
std::vector<std::vector<Tap>> Taps(int from, int to) {
  std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(to));
  const double ratio = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    auto& tap = taps[static_cast<std::size_t>(i)];
    if (ratio > 1.0) {
      // The share of each old pixel in the span [i, i + 1) covers.
      const double left = i * ratio;
      const double right = (i + 1) * ratio;
      for (int k = static_cast<int>(left); k < std::min(static_cast<int>(std::ceil(right)), from);
           ++k) {
        const double overlap = std::min<double>(k + 1, right) - std::max<double>(k, left);
        if (overlap > 0) tap.push_back({k, static_cast<float>(overlap / ratio)});
      }
    } else {
      // Between the two old pixel centres around the new one's.
      const double centre = std::clamp((i + 0.5) * ratio - 0.5, 0.0, from - 1.0);
      const int k = static_cast<int>(centre);
      const auto share = static_cast<float>(centre - k);
      tap.push_back({k, 1.0f - share});
      if (share > 0 && k + 1 < from) tap.push_back({k + 1, share});
    }
  }
  return taps;
}

float Channel(std::uint32_t pixel, int shift) {
  return static_cast<float>((pixel >> shift) & 0xFFu);
}

std::uint32_t Byte(float value, int shift) {
  return static_cast<std::uint32_t>(std::clamp(std::lround(value), 0L, 255L)) << shift;
}

} // namespace

Surface Resample(const Surface& picture, int width, int height) {
  if (picture.width == 0 || picture.height == 0) return Surface(0, 0);
  width = std::max(width, 1);
  height = std::max(height, 1);
  const auto across = Taps(picture.width, width);
  const auto down = Taps(picture.height, height);

  // Rows first: every old row at the new width, three channels to a pixel.
  std::vector<float> rows(static_cast<std::size_t>(width) * picture.height * 3);
  for (int y = 0; y < picture.height; ++y) {
    const std::uint32_t* row = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
    float* out = rows.data() + static_cast<std::size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x) {
      float r = 0, g = 0, b = 0;
      for (const Tap& tap : across[static_cast<std::size_t>(x)]) {
        r += tap.weight * Channel(row[tap.from], 16);
        g += tap.weight * Channel(row[tap.from], 8);
        b += tap.weight * Channel(row[tap.from], 0);
      }
      out[x * 3] = r;
      out[x * 3 + 1] = g;
      out[x * 3 + 2] = b;
    }
  }

  Surface result(width, height, Surface::Unfilled{});
  result.scale = picture.scale;
  for (int y = 0; y < height; ++y) {
    std::uint32_t* out = result.pixels.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      float r = 0, g = 0, b = 0;
      for (const Tap& tap : down[static_cast<std::size_t>(y)]) {
        const float* in = rows.data() + (static_cast<std::size_t>(tap.from) * width + x) * 3;
        r += tap.weight * in[0];
        g += tap.weight * in[1];
        b += tap.weight * in[2];
      }
      out[x] = Byte(r, 16) | Byte(g, 8) | Byte(b, 0);
    }
  }
  return result;
}
