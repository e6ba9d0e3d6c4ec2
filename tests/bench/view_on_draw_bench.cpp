// One whole OnDraw of a dealt spread into a window-sized surface, against the floor of copying
// the same blocks, drawn beforehand, to the same places.
#include "deck/CardDeck.h"
#include "platform/base/CRuntime.h"
#include "platform/base/Resources.h"
#include "res/ProgramResources.h"
#include "view/QuorvelView.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

// A fixed deal: the same cards and turns on every run, half of them reversed.
class FixedRuntime final : public platform::CRuntime {
public:
  void srand(unsigned) override {}
  int rand() override { return kDraws[next_++ % kDraws.size()]; }
  std::time_t time() override { return 0; }

private:
  // Card, turn, card, turn, ...; no card is the subject (13).
  static constexpr std::array kDraws = {0,  1, 20, 0, 30, 1, 40, 1, 50, 0,
                                        56, 0, 60, 1, 65, 0, 70, 1, 77, 0};
  std::size_t next_ = 0;
};

// The spread of a reading's first explanation, all faces shown: twelve blocks, the
// crossing card and half the rest turned.
class Spread {
public:
  Spread() : resources_(res::ProgramResources()) {
    const int subject = theDeck.GetSignificatorBitmap(catalogue::Cups, catalogue::King);
    theDeck.SetDisplayBitmap(subject, 0);
    theDeck.SetDealtBitmap(subject, 0);
    FixedRuntime runtime;
    platform::ScopedCRuntime scope(runtime);
    theDeck.Deal();
    for (int p = 1; p <= catalogue::kPositionCount; ++p)
      theDeck.RevealPosition(p);
    view.raiseMode = CQuorvelView::RaiseCover;
    // A window at the home scroll position.
    dc.SetViewportOrg(-CQuorvelView::kHomeScroll.x, -CQuorvelView::kHomeScroll.y);
  }

  CQuorvelView view;
  Surface window{1280, 1024, 0xFFFFFF};
  CDC dc{window};

private:
  platform::ScopedResourceSet resources_;
};

void BM_ViewOnDraw(benchmark::State& state) {
  Spread spread;
  for (auto _ : state) {
    spread.view.OnDraw(&spread.dc);
    benchmark::DoNotOptimize(spread.window.pixels.data());
  }
  state.counters["blocks"] = static_cast<double>(spread.view.PaintOrder().size());
}
BENCHMARK(BM_ViewOnDraw);

// The floor: each block of the paint, drawn once beforehand, copied to its place.
void BM_ViewOnDrawFloor(benchmark::State& state) {
  Spread spread;
  struct Block {
    CPoint at;
    CBitmap picture;
  };
  std::vector<Block> blocks;
  for (const auto& d : spread.view.PaintOrder()) {
    const bool crossing = d.transform == CQuorvelView::Crossing;
    CBitmap stored;
    stored.LoadBitmap(static_cast<UINT>(d.bitmap));
    const Surface& s = *stored.GetSurface();
    Surface block(crossing ? 201 : s.width, crossing ? 121 : s.height);
    CDC onBlock(block);
    CQuorvelView::DrawCard(0, 0, d.bitmap, &onBlock, d.transform);
    blocks.push_back({d.topLeft, CBitmap(std::move(block))});
  }
  CDC source;
  source.CreateCompatibleDC(&spread.dc);
  for (auto _ : state) {
    for (Block& b : blocks) {
      CBitmap* previous = source.SelectObject(&b.picture);
      const Surface& s = *b.picture.GetSurface();
      spread.dc.BitBlt(b.at.x, b.at.y, s.width, s.height, &source, 0, 0, SRCCOPY);
      source.SelectObject(previous);
    }
    benchmark::DoNotOptimize(spread.window.pixels.data());
  }
}
BENCHMARK(BM_ViewOnDrawFloor);

} // namespace
