// spread_match: does a screenshot of the real program show, in its spread window, what the
// headless host paints for the same stage of a reading? The deal is found again from the second
// it was made in (the deck seeds the C runtime with the time), and the scroll position is found
// near the one expected, since the toolkit decides the client size.
//
//   spread_match [--scale N | --density N] [--exact] SCREEN.ppm CANVAS STAGE SUIT COURT X Y
//                [T0 T1] [MASK...]
//
// At --scale N (GDK_SCALE) the screen is matched against the paint made in one piece and
// enlarged, each of its pixels an N x N square; at --density N against the paint made on a
// screen of N device pixels to a logical one (from the twice-size pictures at 2), pixel for
// pixel. CANVAS and MASK are in screen pixels, X Y not.
// CANVAS and each MASK are WxH+X+Y on the screen; masks (dialogs) are left out of the match.
// STAGE: subject (while the subject is chosen), shuffle, or 1..10 (the interpretation of that
// position; 10 is also the finished spread). X Y: the scroll position expected; T0..T1: the
// seconds the deal may have been made in. Exit 0 when a paint matches every pixel compared.
// --exact looks for such a paint only, and leaves each position at its first differing pixel:
// a screen that is still settling is told apart in a second, where finding the nearest paint
// to report takes minutes on a slow machine.
#include "deck/CardDeck.h"
#include "platform/base/CRuntime.h"
#include "platform/base/Resources.h"
#include "platform/gdi/Surface.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/ui/StandardIds.h"
#include "res/ProgramResources.h"
#include "view/QuorvelView.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kSearch = 40; // how far from the expected scroll position a match is looked for

// The C runtime's numbers with a clock that says a given second.
class ClockedRuntime final : public platform::CRuntime {
public:
  explicit ClockedRuntime(std::time_t now) : now_(now) {}
  void srand(unsigned seed) override { std::srand(seed); }
  int rand() override { return std::rand(); }
  std::time_t time() override { return now_; }

private:
  std::time_t now_;
};

std::optional<Surface> ReadPpm(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int w = 0, h = 0, max = 0;
  in >> magic >> w >> h >> max;
  in.get();
  if (!in || magic != "P6" || max != 255 || w <= 0 || h <= 0) return std::nullopt;
  Surface s(w, h);
  std::vector<unsigned char> rgb(static_cast<std::size_t>(w) * h * 3);
  if (!in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size())))
    return std::nullopt;
  for (std::size_t i = 0; i < s.pixels.size(); ++i)
    s.pixels[i] = (rgb[3 * i] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2];
  return s;
}

std::optional<CRect> ParseGeometry(const std::string& text) {
  int w, h, x, y;
  if (std::sscanf(text.c_str(), "%dx%d+%d+%d", &w, &h, &x, &y) != 4) return std::nullopt;
  return CRect(x, y, x + w, y + h);
}

// The whole 2000 x 2000 spread as one view paints it for the stage, from theDeck as it stands.
Surface PaintSpread(int raiseMode) {
  CWnd frame;
  frame.CreateEx(0, "", "Spread", WS_POPUP | WS_VISIBLE, 0, 0, 2000, 2000, HWND{}, 0);
  auto* view = new CQuorvelView; // deletes itself with its window
  view->Create("", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 2000, 2000), &frame, AFX_IDW_PANE_FIRST);
  view->OnInitialUpdate();
  view->raiseMode = raiseMode;
  view->GetPeer()->RequestPaint();
  static_cast<platform::HeadlessHost&>(platform::AfxGetHost()).RunPending();
  Surface spread = view->GetBackingSurface() ? *view->GetBackingSurface() : Surface{};
  frame.DestroyWindow();
  return spread;
}

// Sets theDeck to the stage; the deal, if the stage has one, made at `dealtAt`.
int SetStage(const std::string& stage, int suit, int court, std::time_t dealtAt) {
  for (int place = 0; place <= 10; ++place)
    theDeck.SetDisplayBitmap(catalogue::IDB_BLANK_SLOT, place);
  if (stage == "subject") return CQuorvelView::RaiseNone;
  const int subject = theDeck.GetSignificatorBitmap(suit, court);
  theDeck.SetDisplayBitmap(subject, 0);
  theDeck.SetDealtBitmap(subject, 0);
  if (stage == "shuffle") return CQuorvelView::RaiseSubject;
  const int shown = std::stoi(stage);
  ClockedRuntime runtime(dealtAt);
  platform::ScopedCRuntime scope(runtime);
  theDeck.Deal();
  for (int p = 1; p <= 10; ++p) {
    theDeck.SetDisplayBitmap(catalogue::IDB_CARD_BACK, p);
    if (p <= shown) theDeck.RevealPosition(p);
  }
  return shown == 1 ? CQuorvelView::RaiseCover : CQuorvelView::RaiseNone;
}

struct Match {
  long differing;
  CPoint scroll;
};

// How many compared pixels of the canvas differ from the spread scrolled to `scroll`, counting
// no further than `limit`.
long Differing(const Surface& screen, const CRect& canvas, const std::vector<CRect>& masks,
               const Surface& spread, CPoint scroll, int scale, long limit) {
  const int density = static_cast<int>(spread.scale);
  long count = 0;
  for (int y = canvas.top; y < canvas.bottom; ++y)
    for (int x = canvas.left; x < canvas.right; ++x) {
      bool masked = false;
      for (const CRect& m : masks)
        masked = masked || (x >= m.left && x < m.right && y >= m.top && y < m.bottom);
      if (masked) continue;
      const int lx = scroll.x * density + (x - canvas.left) / scale;
      const int ly = scroll.y * density + (y - canvas.top) / scale;
      const std::uint32_t want = spread.contains(lx, ly) ? spread.at(lx, ly) : 0xFFFFFF;
      if (screen.at(x, y) != want && ++count >= limit) return count;
    }
  return count;
}

// Nearest first, so that a match close to the expected position cuts the rest of the search short.
Match BestScroll(const Surface& screen, const CRect& canvas, const std::vector<CRect>& masks,
                 const Surface& spread, CPoint expected, int scale, bool exact) {
  std::vector<CPoint> offsets;
  for (int dy = -kSearch; dy <= kSearch; ++dy)
    for (int dx = -kSearch; dx <= kSearch; ++dx)
      offsets.emplace_back(dx, dy);
  std::ranges::stable_sort(offsets, {}, [](CPoint d) { return std::abs(d.x) + std::abs(d.y); });
  Match best{-1, expected};
  for (const CPoint d : offsets) {
    const long limit = exact                ? 1
                       : best.differing < 0 ? std::numeric_limits<long>::max()
                                            : best.differing;
    const long n = Differing(screen, canvas, masks, spread, expected + d, scale, limit);
    if (best.differing < 0 || n < best.differing) best = {n, expected + d};
    if (best.differing == 0) break;
  }
  return best;
}

} // namespace

int main(int argc, char** argv) {
  int scale = 1, density = 1;
  if (argc > 2 && (std::string(argv[1]) == "--scale" || std::string(argv[1]) == "--density")) {
    (std::string(argv[1]) == "--scale" ? scale : density) = std::atoi(argv[2]);
    argv += 2;
    argc -= 2;
  }
  const bool exact = argc > 1 && std::string(argv[1]) == "--exact";
  if (exact) {
    ++argv;
    --argc;
  }
  if (argc < 8 || scale < 1 || density < 1) {
    std::cerr << "usage: spread_match [--scale N | --density N] [--exact] SCREEN.ppm CANVAS STAGE "
                 "SUIT COURT X Y [T0 T1] [MASK...]\n";
    return 2;
  }
  const std::optional<Surface> screen = ReadPpm(argv[1]);
  const std::optional<CRect> canvas = ParseGeometry(argv[2]);
  const std::string stage = argv[3];
  const int suit = std::atoi(argv[4]);
  const int court = std::atoi(argv[5]);
  const CPoint expected(std::atoi(argv[6]), std::atoi(argv[7]));
  int next = 8;
  std::time_t from = 0, to = 0;
  if (argc > next + 1 && !ParseGeometry(argv[next])) {
    from = std::atoll(argv[next]);
    to = std::atoll(argv[next + 1]);
    next += 2;
  }
  std::vector<CRect> masks;
  for (; next < argc; ++next)
    if (const auto m = ParseGeometry(argv[next])) masks.push_back(*m);
  if (!screen || !canvas || suit < 0 || suit > 3 || court < 0 || court > 3) {
    std::cerr << "spread_match: bad arguments\n";
    return 2;
  }

  platform::HeadlessHost host;
  host.SetScale(density);
  platform::ScopedResourceSet resources(res::ProgramResources());
  Match best{-1, expected};
  std::time_t bestTime = from;
  for (std::time_t t = from; t <= to; ++t) {
    const Surface spread = PaintSpread(SetStage(stage, suit, court, t));
    const Match m = BestScroll(*screen, *canvas, masks, spread, expected, scale, exact);
    if (best.differing < 0 || m.differing < best.differing) {
      best = m;
      bestTime = t;
    }
    if (best.differing == 0) break;
  }
  if (exact && best.differing != 0) {
    std::cout << "no match near scroll (" << expected.x << ", " << expected.y << ")\n";
    return 1;
  }
  std::cout << (best.differing == 0 ? "match" : "no match") << ": " << best.differing
            << " pixels differ at scroll (" << best.scroll.x << ", " << best.scroll.y << ")";
  if (to > 0) std::cout << ", deal of second " << bestTime;
  std::cout << "\n";
  return best.differing == 0 ? 0 : 1;
}
