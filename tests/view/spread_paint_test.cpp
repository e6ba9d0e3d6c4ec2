// The spread's paint: every place where the layout puts it, turned as its rule says, in the
// paint order, with the raised card on top; and two windows on the one deck.
#include "tests/view/spread_fixture.h"

#include <functional>

namespace spreadtest {
namespace {

// A client area that shows the whole spread when scrolled to kWholeSpread.
constexpr CSize kClient{1000, 1000};
constexpr CPoint kWholeSpread{700, 600};

struct Phase {
  const char* name;
  std::function<void()> setUp;
  int raiseMode;
};

std::ostream& operator<<(std::ostream& os, const Phase& p) {
  return os << p.name;
}

// Flags for every position; position 2 reversed, which must not turn it otherwise.
constexpr std::array<int, 10> kMixedFlags = {1, 1, 0, 1, 0, 0, 1, 0, 1, 1};
constexpr std::array<int, 10> kAllReversed = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// A whole reading with every face shown, dealt with kMixedFlags.
void RevealMixed() {
  ChooseSubject();
  Deal(kMixedFlags);
  RevealAll();
}

// A window of kClient scrolled to show the whole spread.
struct WholeSpreadWindow : SpreadWindow {
  WholeSpreadWindow() : SpreadWindow(kClient) {
    view->SetScrollPos(SB_HORZ, kWholeSpread.x);
    view->SetScrollPos(SB_VERT, kWholeSpread.y);
  }
};

class SpreadPaintTest : public SpreadTest, public testing::WithParamInterface<Phase> {
protected:
  // The window with the phase's raised card and its loop run; what it should show then.
  Surface ShowPhase(WholeSpreadWindow& window) {
    window.view->raiseMode = GetParam().raiseMode;
    host.RunPending();
    return ExpectedSpread(kClient, kWholeSpread, GetParam().raiseMode);
  }
};

TEST_P(SpreadPaintTest, PaintsThePlacesInOrder) {
  GetParam().setUp();
  WholeSpreadWindow window;
  const Surface want = ShowPhase(window);
  EXPECT_EQ(Diff(ScreenOf(host, *window.view), want), "");
}

// Into the host's buffer, whatever it held, and with nothing asked for: the same picture.
TEST_P(SpreadPaintTest, PaintsTheSameInPlaceAndKeepsNoSurface) {
  GetParam().setUp();
  WholeSpreadWindow window;
  const Surface want = ShowPhase(window);
  EXPECT_EQ(Diff(PaintedInPlace(host, *window.view), want), "");
  EXPECT_EQ(window.view->GetBackingSurface(), nullptr);
  EXPECT_EQ(Diff(PaintedInPlace(host, *window.view, 0xABCDEF), want), "");
}

INSTANTIATE_TEST_SUITE_P(
    Phases, SpreadPaintTest,
    testing::Values(Phase{"before any reading", [] {}, V::RaiseNone},
                    Phase{"subject chosen, raised", [] { ChooseSubject(); }, V::RaiseSubject},
                    Phase{"first position explained, raised",
                          [] {
                            ChooseSubject();
                            Deal(kMixedFlags);
                            ShowBacks();
                            theDeck.RevealPosition(1);
                          },
                          V::RaiseCover},
                    Phase{"all faces, mixed", RevealMixed, V::RaiseNone},
                    Phase{"all faces reversed",
                          [] {
                            ChooseSubject();
                            Deal(kAllReversed);
                            RevealAll();
                          },
                          V::RaiseNone},
                    Phase{"all faces upright, subject raised",
                          [] {
                            ChooseSubject();
                            Deal({});
                            RevealAll();
                          },
                          V::RaiseSubject}),
    [](const testing::TestParamInfo<Phase>& info) {
      std::string name = info.param.name;
      std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
      return name;
    });

using SpreadPaintFacts = SpreadTest;

// What the order shows, read straight from the decoded pictures.
TEST_F(SpreadPaintFacts, TheOrderDecidesWhatShowsOfTheSubjectAndTheCover) {
  RevealMixed();
  WholeSpreadWindow window;
  const CPoint subjectAt = V::kSpreadCentre - kWholeSpread;
  const Surface subject = Decoded(theDeck.GetDisplayBitmap(0));
  const CSize size{subject.width, subject.height};

  // Normal order: only the 10-pixel strip along the subject's top shows.
  host.RunPending();
  const Surface normal = ScreenOf(host, *window.view);
  EXPECT_EQ(Diff(Block(normal, subjectAt, {size.cx, 10}), Block(subject, {}, {size.cx, 10})), "");
  EXPECT_NE(Diff(Block(normal, subjectAt, size), subject), "");

  // Raised, the subject shows whole.
  window.view->raiseMode = V::RaiseSubject;
  window.view->Invalidate(TRUE);
  host.RunPending();
  EXPECT_EQ(Diff(Block(ScreenOf(host, *window.view), subjectAt, size), subject), "");

  // With the cover raised, position 1 shows whole (reversed: its flag is 1).
  ASSERT_EQ(theDeck.GetReversed(1), 1);
  window.view->raiseMode = V::RaiseCover;
  window.view->Invalidate(TRUE);
  host.RunPending();
  const Surface cover = Decoded(theDeck.GetDisplayBitmap(1));
  Surface turned(cover.width, cover.height);
  for (int y = 0; y < cover.height; ++y)
    for (int x = 0; x < cover.width; ++x)
      turned.at(cover.width - 1 - x, cover.height - 1 - y) = cover.at(x, y);
  EXPECT_EQ(Diff(Block(ScreenOf(host, *window.view), subjectAt + CPoint(10, 10),
                       {cover.width, cover.height}),
                 turned),
            "");
}

TEST_F(SpreadPaintFacts, PositionTwoCrossesWhateverItsFlag) {
  ChooseSubject();
  for (const int flag : {0, 1}) {
    std::array<int, 10> flags{};
    flags[1] = flag;
    Deal(flags);
    RevealAll();
    WholeSpreadWindow window;
    host.RunPending();
    // The crossing block is the canvas's size, 201 x 121, whatever the card's.
    Surface alone(201, 121, kWhite);
    CDC dc(alone);
    V::DrawCard(0, 0, theDeck.GetDisplayBitmap(2), &dc, V::Crossing);
    const CPoint at = CPoint(960, 1040) - kWholeSpread;
    // Position 1 covers the block's top-right part; the part left of it shows.
    EXPECT_EQ(Diff(Block(ScreenOf(host, *window.view), at, {50, 121}), Block(alone, {}, {50, 121})),
              "")
        << "flag " << flag;
  }
}

TEST_F(SpreadPaintFacts, TwoWindowsShowTheOneDeckAndRepaintAlone) {
  SpreadWindow first(kClient);
  SpreadWindow second(kClient);
  host.RunPending();
  const Surface before = ScreenOf(host, *first.view);
  EXPECT_EQ(Diff(ScreenOf(host, *second.view), before), "");

  // A reading changes the deck and invalidates only its own view.
  ChooseSubject();
  first.view->InvalidateRect(nullptr, TRUE);
  host.RunPending();
  const Surface after = ExpectedSpread(kClient, V::kHomeScroll, V::RaiseNone);
  EXPECT_EQ(Diff(ScreenOf(host, *first.view), after), "");
  EXPECT_EQ(Diff(ScreenOf(host, *second.view), before), "");
  EXPECT_NE(Diff(before, after), "");

  // The other shows the new state at its next repaint.
  second.view->Invalidate();
  host.RunPending();
  EXPECT_EQ(Diff(ScreenOf(host, *second.view), after), "");
}

// On a screen of twice the density the window paints twice as many pixels: each card is its
// twice-size picture, at twice its place; layout, scrolling and hit-testing stay logical.
TEST_F(SpreadPaintFacts, AtScaleTwoEachCardIsItsTwiceSizePicture) {
  host.SetScale(2.0);
  RevealMixed();
  WholeSpreadWindow window;
  host.RunPending();
  const Surface& screen = ScreenOf(host, *window.view);
  EXPECT_EQ(CSize(screen.width, screen.height), CSize(2 * kClient.cx, 2 * kClient.cy));
  EXPECT_EQ(screen.scale, 2.0);

  // Places 3 to 10 lie apart from the rest: each shows whole.
  for (const ExpectedPlace& place : kExpectedPlaces) {
    if (place.place < 3) continue;
    Surface twice = DecodedTwice(theDeck.GetDisplayBitmap(place.place));
    ASSERT_GT(twice.width, 0) << "no twice-size picture of place " << place.place;
    if (place.rule == Rule::Flag && theDeck.GetReversed(place.place)) twice = HalfTurned(twice);
    const CPoint device((place.topLeft.x - kWholeSpread.x) * 2,
                        (place.topLeft.y - kWholeSpread.y) * 2);
    EXPECT_EQ(Diff(Block(screen, device, {twice.width, twice.height}), twice), "")
        << "place " << place.place;
  }
  const CPoint inFour = kExpectedPlaces[4].topLeft + CPoint(5, 5);
  EXPECT_EQ(window.view->PlaceAt(inFour), 4);
}

} // namespace
} // namespace spreadtest
