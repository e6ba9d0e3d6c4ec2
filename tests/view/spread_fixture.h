// The spread view's test bed: a headless host, the program's pictures, a saved and restored
// deck, spread windows, and the expected picture of a spread composed card by card.
#pragma once

#include "deck/CardDeck.h"
#include "platform/base/Resources.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/ui/Wnd.h"
#include "tests/platform/headless_fixture.h"
#include "view/QuorvelView.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace spreadtest {

using V = CQuorvelView;

// A document window stand-in holding one spread view that fills it, after its initial update.
class SpreadWindow {
public:
  explicit SpreadWindow(CSize client);
  CWnd frame;
  V* view; // deletes itself with its window, which goes with the frame
};

// The places as the layout gives them: top-left corners and how each is turned.
enum class Rule { Upright, Flag, Crossing };
struct ExpectedPlace {
  int place;
  CPoint topLeft;
  Rule rule;
};
// In the order they are painted.
inline constexpr std::array<ExpectedPlace, 11> kExpectedPlaces = {{
    {0, {1000, 1000}, Rule::Upright},
    {1, {1010, 1010}, Rule::Flag},
    {2, {960, 1040}, Rule::Crossing},
    {3, {1000, 770}, Rule::Flag},
    {4, {1000, 1230}, Rule::Flag},
    {5, {1200, 1000}, Rule::Flag},
    {6, {800, 1000}, Rule::Flag},
    {7, {1450, 1315}, Rule::Flag},
    {8, {1450, 1105}, Rule::Flag},
    {9, {1450, 895}, Rule::Flag},
    {10, {1450, 685}, Rule::Flag},
}};

constexpr std::uint32_t kWhite = 0xFFFFFF; // a window's background and a fresh page

// What a paint of theDeck should give on a white surface of `size` whose logical point `origin`
// shows at its top-left corner: every place through DrawCard in order, then the raised card.
Surface ExpectedSpread(CSize size, CPoint origin, int raiseMode);
// The same drawn over `under`, as a paint without erasing draws over what the window showed.
Surface ExpectedSpreadOver(Surface under, CPoint origin, int raiseMode);
// Empty when equal; else how many pixels differ and the first of them.
std::string Diff(const Surface& got, const Surface& want);
// The w x h block of `surface` at `at` (clipped pixels read as 0).
Surface Block(const Surface& surface, CPoint at, CSize size);
// A picture as stored, decoded from the program's resources.
Surface Decoded(int bitmap);
// Its twice-size picture (empty where there is none).
Surface DecodedTwice(int bitmap);
// A picture turned a half turn.
Surface HalfTurned(const Surface& picture);

// Deck set-ups, on theDeck.
// The subject card (the King of Cups) on place 0 and as dealt card 0.
void ChooseSubject();
// Deals positions 1 to 10 with these reversed flags (position p takes flags[p - 1]) and
// fixed cards, none the subject; the display keeps what it showed.
void Deal(const std::array<int, 10>& flags);
// Shows every dealt card (positions 1 to 10).
void RevealAll();
void ShowBacks(); // positions 2 to 10 show the card back

// The window's paint as a host that paints in place gets it, into a buffer of its client size
// that starts out holding `junk`.
Surface PaintedInPlace(platform::HeadlessHost& host, CWnd& wnd, std::uint32_t junk = 0x123456);
// What the screen shows of a window (empty, and a failure, before its first paint).
const Surface& ScreenOf(const platform::HeadlessHost& host, const CWnd& wnd);

class SpreadTest : public testing::Test {
protected:
  SpreadTest();
  ~SpreadTest() override;
  void TearDown() override { ExpectNoHostFailures(host); }

  platform::HeadlessHost host;

private:
  platform::ScopedResourceSet resources_;
  CCardDeck savedDeck_;
};

} // namespace spreadtest
