// Median cut on the weighted colour histogram, then a few k-means passes; no dithering, which
// keeps the faces' lines and lettering crisp.
#include "tools/artwork/Quantiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>

namespace artwork {
namespace {

using Lab = std::array<double, 3>;

double Linear(std::uint8_t c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

std::uint8_t Encoded(double v) {
  // A centre averaged in OKLab can land slightly outside what sRGB can show. Without the clamp, a
  // channel of -0.01 would come out as -33 and wrap to 223 in the byte.
  v = std::clamp(v, 0.0, 1.0);
  const double s = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
  return std::uint8_t(std::lround(s * 255));
}

// Linear light goes through one matrix, a cube root and a second matrix. Each row of the first
// matrix sums to 1, so a grey gives equal l, m and s, and its second and third coordinates come
// out as practically zero.
Lab ToLab(Rgb c) {
  const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

// The inverse of ToLab: the cubes undo its cube roots, and Encoded restores the sRGB curve and
// rounds. The rounding means a colour may not return to exactly the same Lab value.
Rgb ToRgb(const Lab& lab) {
  const double l = std::pow(lab[0] + 0.3963377774 * lab[1] + 0.2158037573 * lab[2], 3);
  const double m = std::pow(lab[0] - 0.1055613458 * lab[1] - 0.0638541728 * lab[2], 3);
  const double s = std::pow(lab[0] - 0.0894841775 * lab[1] - 1.2914855480 * lab[2], 3);
  return {Encoded(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s),
          Encoded(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s),
          Encoded(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)};
}

// Left squared, since Nearest only compares distances and the root would not change their order.
double Distance(const Lab& a, const Lab& b) {
  const double dl = a[0] - b[0], da = a[1] - b[1], db = a[2] - b[2];
  return dl * dl + da * da + db * db;
}

struct Entry {
  Rgb rgb;
  Lab lab;
  double weight;
};

// The entries must not be empty, or the division is by zero. MedianCut keeps at least one entry in
// each box, and each entry stands for at least one pixel.
Lab Centroid(std::span<const Entry> entries) {
  Lab sum{};
  double weight = 0;
  for (const Entry& e : entries) {
    for (int k = 0; k < 3; ++k)
      sum[k] += e.lab[k] * e.weight;
    weight += e.weight;
  }
  for (double& v : sum)
    v /= weight;
  return sum;
}

// Splits the box with the largest weighted spread along its widest axis, at the weighted median.
std::vector<Lab> MedianCut(std::vector<Entry>& entries, int count) {
  // A half-open range of entries. The boxes never overlap and together cover the whole vector, so
  // sorting inside one leaves the others intact.
  struct Box {
    std::size_t begin, end;
  };
  std::vector<Box> boxes{{0, entries.size()}};
  // Scores a box as its longest side times the root of its pixel count and reports that side
  // through axis. The root tempers large flat areas: a side of 0.2 with 100 pixels scores 2, a
  // side of 0.1 with 900 scores 3.
  auto spread = [&](const Box& box, int& axis) {
    double best = -1;
    for (int k = 0; k < 3; ++k) {
      double lo = 1e9, hi = -1e9;
      for (std::size_t i = box.begin; i < box.end; ++i) {
        lo = std::min(lo, entries[i].lab[k]);
        hi = std::max(hi, entries[i].lab[k]);
      }
      if (hi - lo > best) {
        best = hi - lo;
        axis = k;
      }
    }
    double weight = 0;
    for (std::size_t i = box.begin; i < box.end; ++i)
      weight += entries[i].weight;
    return best * std::sqrt(weight);
  };
  while (int(boxes.size()) < count) {
    int bestBox = -1, bestAxis = 0;
    double bestScore = 0;
    for (int b = 0; b < int(boxes.size()); ++b) {
      int axis = 0;
      const double score = boxes[std::size_t(b)].end - boxes[std::size_t(b)].begin > 1
                               ? spread(boxes[std::size_t(b)], axis)
                               : 0;
      if (score > bestScore) {
        bestScore = score;
        bestBox = b;
        bestAxis = axis;
      }
    }
    // No box has two distinguishable colours left, so the result holds fewer centres than asked
    // for.
    if (bestBox < 0) break;
    // A copy, because its slot in boxes is overwritten below while box.end is still needed for the
    // second half.
    Box box = boxes[std::size_t(bestBox)];
    auto first = entries.begin() + std::ptrdiff_t(box.begin);
    auto last = entries.begin() + std::ptrdiff_t(box.end);
    std::stable_sort(first, last, [&](const Entry& a, const Entry& b) {
      return a.lab[bestAxis] < b.lab[bestAxis];
    });
    double total = 0, running = 0;
    for (auto it = first; it != last; ++it)
      total += it->weight;
    std::size_t cut = box.begin + 1;
    // Stopping one entry early keeps the right half from being empty. With weights 1, 1 and 98,
    // half the total is never reached, and the cut falls before the last entry.
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
      running += entries[i].weight;
      cut = i + 1;
      if (running >= total / 2) break;
    }
    boxes[std::size_t(bestBox)] = {box.begin, cut};
    boxes.push_back({cut, box.end});
  }
  std::vector<Lab> centres;
  for (const Box& box : boxes)
    centres.push_back(Centroid(std::span(entries).subspan(box.begin, box.end - box.begin)));
  return centres;
}

std::size_t Nearest(const std::vector<Lab>& centres, const Lab& lab) {
  std::size_t best = 0;
  double bestDistance = 1e18;
  for (std::size_t i = 0; i < centres.size(); ++i) {
    const double d = Distance(centres[i], lab);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

// Each pass assigns all entries to the centres as they stood at its start, and only then moves the
// centres to the weighted means.
void RefineKMeans(const std::vector<Entry>& entries, std::vector<Lab>& centres, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    std::vector<Lab> sums(centres.size(), Lab{});
    std::vector<double> weights(centres.size(), 0);
    for (const Entry& e : entries) {
      const std::size_t c = Nearest(centres, e.lab);
      for (int k = 0; k < 3; ++k)
        sums[c][k] += e.lab[k] * e.weight;
      weights[c] += e.weight;
    }
    // A centre that attracted no entry stays where it is, which also avoids dividing by zero.
    for (std::size_t c = 0; c < centres.size(); ++c)
      if (weights[c] > 0)
        for (int k = 0; k < 3; ++k)
          centres[c][k] = sums[c][k] / weights[c];
  }
}

} // namespace

// The histogram is an ordered map, so the palette comes out sorted in both branches and the same
// image gives the same indices. Indices are stored as bytes, so maxColours must not exceed 256.
IndexedImage Quantise(const Image& image, int maxColours) {
  std::map<Rgb, double> histogram;
  for (const Rgb& c : image.pixels)
    histogram[c] += 1;

  std::vector<Rgb> palette;
  if (int(histogram.size()) <= maxColours) {
    for (const auto& [colour, count] : histogram)
      palette.push_back(colour);
  } else {
    std::vector<Entry> entries;
    for (const auto& [colour, count] : histogram)
      entries.push_back({colour, ToLab(colour), count});
    std::vector<Lab> centres = MedianCut(entries, maxColours);
    RefineKMeans(entries, centres, 6);
    for (const Lab& lab : centres)
      palette.push_back(ToRgb(lab));
    // Different centres can round to the same bytes. Sorting brings such twins together, as unique
    // drops only neighbours.
    std::sort(palette.begin(), palette.end());
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
  }

  // Measured from the finished palette and not from the centres, whose order and number no longer
  // match it after the sort and the rounding.
  std::vector<Lab> paletteLab;
  for (const Rgb& c : palette)
    paletteLab.push_back(ToLab(c));
  // The nearest entry is sought once per distinct colour, not once per pixel. In the exact branch
  // each colour finds itself at distance zero.
  std::map<Rgb, std::uint8_t> lookup;
  for (const auto& [colour, count] : histogram)
    lookup[colour] = std::uint8_t(Nearest(paletteLab, ToLab(colour)));

  IndexedImage out{image.width, image.height, palette, {}};
  out.indices.reserve(image.pixels.size());
  for (const Rgb& c : image.pixels)
    out.indices.push_back(lookup[c]);
  return out;
}

} // namespace artwork
