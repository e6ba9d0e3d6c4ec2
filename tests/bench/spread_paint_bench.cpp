// One paint of a full spread through DrawCard, against the floor of plain block transfers.
#include "platform/base/Resources.h"
#include "res/ProgramResources.h"
#include "view/CardCache.h"
#include "view/QuorvelView.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

using V = CQuorvelView;

struct Place {
  int x, y;
  catalogue::BitmapId bitmap;
  int transform;
};

// The eleven places as the spread view paints them, and the cover raised once more on top.
constexpr std::array<Place, 12> kPaint = {{
    {1000, 1000, 160, V::Upright},  // the subject, King of Cups
    {1010, 1010, 195, V::Reversed}, // 1
    {960, 1040, 240, V::Crossing},  // 2
    {1000, 770, 185, V::Upright},   // 3
    {1000, 1230, 229, V::Reversed}, // 4
    {1200, 1000, 205, V::Reversed}, // 5
    {800, 1000, 171, V::Upright},   // 6
    {1450, 1315, 216, V::Upright},  // 7
    {1450, 1105, 222, V::Reversed}, // 8
    {1450, 895, 167, V::Upright},   // 9
    {1450, 685, 210, V::Reversed},  // 10
    {1010, 1010, 195, V::Reversed}, // 1 again, raised
}};

// A window at the home scroll position: the spread centre shows at (250, 100).
struct Window {
  Surface page{1280, 1024, 0xFFFFFF};
  CDC dc{page};
  Window() { dc.SetViewportOrg(-750, -900); }
};

// A paint as a view makes it, with the view's cache of drawn blocks.
void BM_SpreadPaint(benchmark::State& state) {
  platform::ScopedResourceSet resources(res::ProgramResources());
  Window window;
  CCardCache cards;
  for (auto _ : state) {
    for (const Place& p : kPaint)
      V::DrawCard(p.x, p.y, p.bitmap, &window.dc, p.transform, cards);
    benchmark::DoNotOptimize(window.page.pixels.data());
  }
}
BENCHMARK(BM_SpreadPaint);

// The floor: the same twelve pictures, decoded beforehand, each copied once to its place.
void BM_SpreadFloor(benchmark::State& state) {
  platform::ScopedResourceSet resources(res::ProgramResources());
  std::vector<CBitmap> pictures(kPaint.size());
  for (std::size_t i = 0; i < kPaint.size(); ++i)
    pictures[i].LoadBitmap(static_cast<UINT>(kPaint[i].bitmap));
  Window window;
  CDC source;
  source.CreateCompatibleDC(&window.dc);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kPaint.size(); ++i) {
      CBitmap* previous = source.SelectObject(&pictures[i]);
      const Surface& s = *pictures[i].GetSurface();
      window.dc.BitBlt(kPaint[i].x, kPaint[i].y, s.width, s.height, &source, 0, 0, SRCCOPY);
      source.SelectObject(previous);
    }
    benchmark::DoNotOptimize(window.page.pixels.data());
  }
}
BENCHMARK(BM_SpreadFloor);

// For comparison, a paint with no cache: every call decodes and turns its picture again.
void BM_SpreadPaintNothingCached(benchmark::State& state) {
  platform::ScopedResourceSet resources(res::ProgramResources());
  Window window;
  for (auto _ : state) {
    for (const Place& p : kPaint)
      V::DrawCard(p.x, p.y, p.bitmap, &window.dc, p.transform);
    benchmark::DoNotOptimize(window.page.pixels.data());
  }
}
BENCHMARK(BM_SpreadPaintNothingCached);

} // namespace
