// Hover over the spread: which place lies on top at a point, the tip the pointer shows there,
// and the description a screen reader is given of the whole spread.
#include "tests/view/spread_fixture.h"

#include "view/SpreadText.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>

namespace spreadtest {
namespace {

using testing::HasSubstr;
using testing::Not;

// With this client size the scroll limits are 2000 - 700 = 1300 across and 2000 - 600 = 1400 down,
// so the home position is reached unclamped and a logical point less kHome is its client point.
constexpr CSize kClient{700, 600};
constexpr CPoint kHome{750, 900}; // where the view stands after its initial update

// One point to test; an empty `place` means that no card's block lies there.
struct HitCase {
  const char* what;
  CPoint at; // logical
  int raiseMode;
  std::optional<int> place;
};

std::ostream& operator<<(std::ostream& os, const HitCase& c) {
  return os << c.what;
}

// Points sit on the blocks' edges, where an off-by-one shows. The crossing block is 201 x 121 at
// (960, 1040), so its last pixel is (1160, 1160). Position 10 starts at y 685 and its row 884 is
// the last of 200; row 885 is already the gap before position 9 at 895. Raising the subject does
// not change (961, 1041), as the subject starts at x 1000.
const HitCase kHits[] = {
    {"the subject card's top strip", {1005, 1005}, V::RaiseNone, 0},
    {"the subject card's right end above position 1", {1119, 1009}, V::RaiseNone, 0},
    {"the covering card above the crossing block", {1015, 1015}, V::RaiseNone, 1},
    {"the covering card's foot below the crossing block", {1129, 1209}, V::RaiseNone, 1},
    {"the centre: the crossing card lies over both", {1060, 1100}, V::RaiseNone, 2},
    {"the crossing card's left end outside the subject", {961, 1041}, V::RaiseNone, 2},
    {"the crossing card's last pixel", {1160, 1160}, V::RaiseNone, 2},
    {"the centre with the covering card raised", {1060, 1100}, V::RaiseCover, 1},
    {"the centre with the subject raised", {1060, 1100}, V::RaiseSubject, 0},
    {"the crossing card's end with the subject raised", {961, 1041}, V::RaiseSubject, 2},
    {"position 3", {1060, 900}, V::RaiseNone, 3},
    {"position 4", {1060, 1300}, V::RaiseNone, 4},
    {"position 5", {1250, 1100}, V::RaiseNone, 5},
    {"position 6", {850, 1100}, V::RaiseNone, 6},
    {"position 7's last pixel", {1569, 1514}, V::RaiseNone, 7},
    {"position 8", {1500, 1200}, V::RaiseNone, 8},
    {"position 9's first pixel", {1450, 895}, V::RaiseNone, 9},
    {"position 10's last row", {1510, 884}, V::RaiseNone, 10},
    {"between positions 9 and 10", {1510, 885}, V::RaiseNone, std::nullopt},
    {"right of position 7", {1570, 1400}, V::RaiseNone, std::nullopt},
    {"between position 6 and the crossing card", {959, 1100}, V::RaiseNone, std::nullopt},
    {"the scroll area's corner", {0, 0}, V::RaiseNone, std::nullopt},
};

class HitTest : public SpreadTest, public testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, TheBlockPaintedLastAtAPointWins) {
  // Nothing is dealt here, so places must be found by their blocks even with no card on show.
  SpreadWindow window(kClient);
  window.view->raiseMode = GetParam().raiseMode;
  EXPECT_EQ(window.view->PlaceAt(GetParam().at), GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(Places, HitTest, testing::ValuesIn(kHits));

// Every place is found at its block's centre unless a block painted later lies there; the
// pictures' own sizes decide, so a block is checked against the decoded picture's size.
TEST_F(SpreadTest, EveryPlaceIsFoundOverItsWholeUncoveredBlock) {
  SpreadWindow window(kClient);
  ChooseSubject();
  Deal({0, 1, 0, 1, 0, 1, 0, 1, 0, 1});
  RevealAll();
  for (const ExpectedPlace& p : kExpectedPlaces) {
    // Place 2 is measured by the crossing canvas, since its turned card is painted as that whole
    // block.
    const Surface picture = Decoded(p.rule == Rule::Crossing ? V::IDB_CROSSING_CANVAS
                                                             : theDeck.GetDisplayBitmap(p.place));
    const CPoint corners[] = {p.topLeft, p.topLeft + CPoint{picture.width - 1, picture.height - 1}};
    for (const CPoint at : corners) {
      // Skips the corner checks only; the check past the right edge below still runs for places 0
      // and 1.
      if (p.place <= 1) continue; // the subject and covering cards lie under the crossing one
      EXPECT_EQ(window.view->PlaceAt(at), p.place) << "place " << p.place << " at " << at;
    }
    // The first column past the picture must not belong to the place. Another place or none may
    // answer, hence the inequality.
    EXPECT_NE(window.view->PlaceAt(p.topLeft + CPoint{picture.width, 0}), p.place)
        << "place " << p.place << " ends at its picture's width";
  }
}

// The first line of a meaning text: the card's name as the interpretation box begins it.
std::string FirstLine(const CString& meaning) {
  const std::string text = meaning.str();
  // Without a newline, find gives npos and substr keeps the whole text.
  std::string line = text.substr(0, text.find('\n'));
  // For a line of blanks only, npos + 1 wraps to 0 and the line becomes empty.
  line.erase(line.find_last_not_of(' ') + 1); // a few names are followed by a blank
  return line;
}

class HoverTest : public SpreadTest {
protected:
  // Holds only while the view stands at kHome. The result refers to the host's live record, so use
  // it before the next move changes the tip.
  const std::string& TipAt(const SpreadWindow& window, CPoint logical) {
    host.MouseMove(window.view->m_hWnd, logical - kHome);
    return host.Window(window.view->m_hWnd).toolTip;
  }
};

TEST_F(HoverTest, ARevealedCardTellsItsNamePositionAndText) {
  SpreadWindow window(kClient);
  ChooseSubject();
  Deal({0, 1, 0, 1, 0, 1, 0, 1, 0, 1});
  RevealAll();
  for (int p = 1; p <= 10; ++p) {
    // Entry p of the table is place p, so it can be indexed by position. Position 2 gives (1060,
    // 1055), inside the crossing block. Position 10 gives client point (800, -200), outside the
    // window, yet the move is still handed to the view.
    const CPoint inside = kExpectedPlaces[p].topLeft + CPoint{100, 15};
    const std::string& tip = TipAt(window, p == 1 ? CPoint{1015, 1015} : inside);
    // Dealt cards and position texts count from 0, so position 1 reads index 0.
    EXPECT_EQ(tip, FirstLine(theDeck.GetDealtMeaning(p - 1)) + "\nPosition " + std::to_string(p) +
                       ": " + theDeck.GetPositionText(p - 1).str());
  }
  // This point is in the subject's strip left of and above the covering card, which starts at
  // (1010, 1010).
  EXPECT_THAT(TipAt(window, {1005, 1005}), testing::StartsWith("The King of Cups\n"));
  EXPECT_EQ(TipAt(window, {900, 900}), "") << "between the cards";
}

TEST_F(HoverTest, BacksBlankSlotsAndAFreshSpreadShowNoTip) {
  SpreadWindow window(kClient);
  // PlaceAt finds position 3 here even on an undealt spread, so the missing tip depends on what
  // the place shows.
  EXPECT_EQ(TipAt(window, {1060, 900}), "") << "a blank slot";
  ChooseSubject();
  Deal({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  ShowBacks();
  theDeck.RevealPosition(1);
  EXPECT_EQ(TipAt(window, {1060, 900}), "") << "position 3 face down";
  // Position 1 is revealed and also lies under this point, but the tip must not fall through to it
  // from the face-down card on top.
  EXPECT_EQ(TipAt(window, {1060, 1100}), "") << "the crossing card face down lies on top";
  EXPECT_THAT(TipAt(window, {1015, 1015}), HasSubstr("\nPosition 1: "));
}

TEST_F(HoverTest, TheTipFollowsTheSpreadWhenItChangesUnderAStillPointer) {
  SpreadWindow window(kClient);
  ChooseSubject();
  Deal({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  ShowBacks();
  EXPECT_EQ(TipAt(window, {1060, 900}), "");
  theDeck.RevealPosition(3);
  // Revealing changes the deck alone; this repaint is the view's occasion to renew the tip.
  window.view->InvalidateRect(nullptr, FALSE);
  host.RunPending();
  // Read from the record directly, because TipAt would send another mouse move and hide whether
  // the repaint did the work.
  EXPECT_THAT(host.Window(window.view->m_hWnd).toolTip, HasSubstr("\nPosition 3: "));
}

TEST_F(SpreadTest, TheAccessibleDescriptionListsTheCardsOnShowInPositionOrder) {
  SpreadWindow window(kClient);
  host.RunPending();
  // Kept by reference across the later repaint, so the checks at the end see the new description.
  const platform::HeadlessWindow& shown = host.Window(window.view->m_hWnd);
  EXPECT_EQ(shown.accessibleName, spread::kAccessibleName);
  EXPECT_EQ(shown.accessibleDescription, "No cards on show.");

  ChooseSubject();
  Deal({0, 1, 0, 1, 0, 1, 0, 1, 0, 1});
  ShowBacks();
  for (int p = 1; p <= 3; ++p)
    theDeck.RevealPosition(p);
  window.view->InvalidateRect(nullptr, FALSE);
  host.RunPending();
  std::string expected = "The subject: The King of Cups.";
  for (int p = 1; p <= 3; ++p)
    expected += " Position " + std::to_string(p) + ": " + FirstLine(theDeck.GetDealtMeaning(p - 1));
  EXPECT_EQ(shown.accessibleDescription, expected);
  EXPECT_THAT(shown.accessibleDescription, Not(HasSubstr("Position 4")));
}

} // namespace
} // namespace spreadtest
