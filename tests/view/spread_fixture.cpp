// The spread view's test background: windows, deck set-ups and the expected pictures.
#include "tests/view/spread_fixture.h"

#include "platform/base/CRuntime.h"
#include "platform/gdi/BmpDecoder.h"
#include "platform/gdi/DC.h"
#include "platform/ui/StandardIds.h"
#include "res/ProgramResources.h"
#include "tests/deck/TestRuntimes.h"

#include <algorithm>
#include <sstream>

namespace spreadtest {

SpreadWindow::SpreadWindow(CSize client) : view(new V) {
  // The frame comes first because the view is created as its child, and OnInitialUpdate runs only
  // once the view has its window.
  frame.CreateEx(0, "", "Spread", WS_POPUP | WS_VISIBLE, 0, 0, client.cx, client.cy, HWND{}, 0);
  view->Create("", "", WS_CHILD | WS_VISIBLE, CRect(CPoint{}, client), &frame, AFX_IDW_PANE_FIRST);
  view->OnInitialUpdate();
}

Surface ExpectedSpread(CSize size, CPoint origin, int raiseMode) {
  return ExpectedSpreadOver(Surface(size.cx, size.cy, kWhite), origin, raiseMode);
}

Surface ExpectedSpreadOver(Surface surface, CPoint origin, int raiseMode) {
  CDC dc(surface);
  // `origin` is the logical point at the window's top left, so it is negated: with (750, 900),
  // logical (1000, 1000) lands at (250, 100).
  dc.SetViewportOrg(-origin.x, -origin.y);
  auto draw = [&](const ExpectedPlace& p) {
    // Upright and crossing places ignore the deck's flag; at the others the deck decides whether
    // the card is reversed.
    const int transform = p.rule == Rule::Upright    ? V::Upright
                          : p.rule == Rule::Crossing ? V::Crossing
                                                     : theDeck.GetReversed(p.place);
    V::DrawCard(p.topLeft.x, p.topLeft.y, theDeck.GetDisplayBitmap(p.place), &dc, transform);
  };
  for (const ExpectedPlace& p : kExpectedPlaces)
    draw(p);
  // Later cards cover earlier ones, so a raised card is simply drawn a second time, on top of the
  // full spread. The first two entries of kExpectedPlaces must therefore stay the subject and the
  // cover.
  if (raiseMode == V::RaiseSubject) draw(kExpectedPlaces[0]);
  if (raiseMode == V::RaiseCover) draw(kExpectedPlaces[1]);
  return surface;
}

std::string Diff(const Surface& got, const Surface& want) {
  std::ostringstream out;
  // Sizes must agree before the loops below, which index both surfaces by the bounds of `got`.
  if (got.width != want.width || got.height != want.height) {
    out << "sizes differ: got " << got << ", want " << want;
    return out.str();
  }
  long count = 0;
  // count++ runs only for pixels that differ, so all are counted but just the first is described.
  // Equal surfaces give an empty string.
  for (int y = 0; y < got.height; ++y)
    for (int x = 0; x < got.width; ++x)
      if (got.at(x, y) != want.at(x, y) && count++ == 0)
        out << "first at (" << x << ", " << y << "): got " << std::hex << got.at(x, y) << ", want "
            << want.at(x, y) << std::dec;
  if (count == 0) return {};
  return std::to_string(count) + " pixels differ, " + out.str();
}

Surface Block(const Surface& surface, CPoint at, CSize size) {
  Surface block(size.cx, size.cy);
  // Pixels outside the surface are skipped and keep the new block's initial colour.
  for (int y = 0; y < size.cy; ++y)
    for (int x = 0; x < size.cx; ++x)
      if (surface.contains(at.x + x, at.y + y)) block.at(x, y) = surface.at(at.x + x, at.y + y);
  return block;
}

Surface Decoded(int bitmap) {
  CBitmap picture;
  // EXPECT lets the test run on after a failed load, so a missing surface is turned into an empty
  // one.
  EXPECT_TRUE(picture.LoadBitmap(static_cast<UINT>(bitmap))) << "picture " << bitmap;
  return picture.GetSurface() ? *picture.GetSurface() : Surface{};
}

Surface DecodedTwice(int bitmap) {
  auto twice = platform::DecodeBmp(platform::AfxFindDoubleBitmap(bitmap));
  if (!twice) return {};
  // The decoded picture is marked as twice size here, to match what is drawn on a surface of scale
  // 2.
  twice->scale = 2.0;
  return *twice;
}

Surface HalfTurned(const Surface& picture) {
  Surface turned = picture;
  // Pixels are stored row by row, so reversing the whole list is a half turn: (x, y) goes to
  // (width - 1 - x, height - 1 - y).
  std::reverse(turned.pixels.begin(), turned.pixels.end());
  return turned;
}

// theDeck is shared by all tests, so it is copied here and put back by the destructor.
SpreadTest::SpreadTest() : resources_(res::ProgramResources()), savedDeck_(theDeck) {}

SpreadTest::~SpreadTest() {
  theDeck = savedDeck_;
}

void ChooseSubject() {
  const int subject = theDeck.GetSignificatorBitmap(catalogue::Cups, catalogue::King);
  theDeck.SetDisplayBitmap(subject, 0);
  theDeck.SetDealtBitmap(subject, 0);
}

void Deal(const std::array<int, 10>& flags) {
  // Card numbers drawn for positions 1 to 10; the King of Cups (13) is not among them.
  constexpr std::array kCards = {0, 20, 30, 40, 50, 56, 60, 65, 70, 77};
  // Numbers are handed out in this order, card then flag for each position; a change in the order
  // Deal draws them would mix the two up.
  decktest::ScriptedRuntime runtime({kCards[0], flags[0],  kCards[1], flags[1],  kCards[2],
                                     flags[2],  kCards[3], flags[3],  kCards[4], flags[4],
                                     kCards[5], flags[5],  kCards[6], flags[6],  kCards[7],
                                     flags[7],  kCards[8], flags[8],  kCards[9], flags[9]});
  platform::ScopedCRuntime scope(runtime);
  theDeck.Deal();
  // All 20 numbers must be used up, or Deal drew fewer than the script expects.
  EXPECT_EQ(runtime.Left(), 0u);
}

void RevealAll() {
  for (int p = 1; p <= 10; ++p)
    theDeck.RevealPosition(p);
}

void ShowBacks() {
  // Starts at 2, so the subject at place 0 and the card at position 1 keep their pictures.
  for (int p = 2; p <= 10; ++p)
    theDeck.SetDisplayBitmap(catalogue::IDB_CARD_BACK, p);
}

namespace {

// A paint buffer over a surface, drawn on by the framework's own context.
class SurfaceDevice : public PaintDevice {
public:
  explicit SurfaceDevice(Surface& surface) : dc_(surface) {}
  void Fill(const CRect& rect, std::uint32_t pixel) override {
    dc_.FillSolidRect(rect, ColorFromPixel(pixel));
  }
  void Copy(CPoint to, const Surface& from, const CRect& part) override {
    // A context needs a surface it may write to, so the const source is copied first.
    Surface source = from;
    CDC sourceDC(source);
    dc_.BitBlt(to.x, to.y, part.Width(), part.Height(), &sourceDC, part.left, part.top, SRCCOPY);
  }

private:
  CDC dc_;
};

} // namespace

Surface PaintedInPlace(platform::HeadlessHost& host, CWnd& wnd, std::uint32_t junk) {
  CRect client;
  wnd.GetClientRect(&client);
  // Filled with `junk` so that any pixel the window fails to paint stands out in the result.
  Surface buffer(client.Width(), client.Height(), junk);
  SurfaceDevice device(buffer);
  host.PaintInPlace(wnd.m_hWnd, device);
  return buffer;
}

const Surface& ScreenOf(const platform::HeadlessHost& host, const CWnd& wnd) {
  // Static, so the reference returned for a window never painted stays valid after the call.
  static const Surface none;
  const Surface* screen = host.Screen(wnd.m_hWnd);
  EXPECT_NE(screen, nullptr) << "never painted";
  return screen ? *screen : none;
}

} // namespace spreadtest
