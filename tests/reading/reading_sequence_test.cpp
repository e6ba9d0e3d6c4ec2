// Whole readings on the headless host: what stands behind each dialog, however the person answers,
// and what the reading leaves behind.
#include "tests/reading/reading_fixture.h"

#include "deck/CardDeck.h"
#include "res/resource.h"

namespace readingtest {
namespace {

using catalogue::CourtCard;
using catalogue::kCardBitmap;
using spreadtest::Diff;
using spreadtest::ExpectedSpread;
using spreadtest::ScreenOf;

constexpr CSize kClient{700, 600}; // every scroll target is reached
constexpr CPoint kHome{750, 900};
constexpr CPoint kLastTarget{1200, 585};

struct Case {
  const char* name;
  CSize client;
  Person person;
  int suit; // what the reading stores as the subject
  int court;
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
  return os << c.name;
}

// The subject card's picture, or the blank slot when a dialog was left without a choice.
catalogue::BitmapId SubjectOf(int suit, int court) {
  return suit < 4 && court < 4 ? kCardBitmap[CourtCard(suit, court)] : catalogue::IDB_BLANK_SLOT;
}

const Case kCases[] = {
    {"ClicksAndOk", kClient, {{IDC_PENTACLES}, End::Ok, {IDC_QUEEN}, End::Ok}, 2, 1},
    {"Enter",
     kClient,
     {{IDC_CUPS}, End::Enter, {IDC_KNIGHT}, End::Enter, End::Enter, End::Enter},
     0,
     2},
    {"EscapeAfterClicks",
     kClient,
     {{IDC_WANDS, IDC_SWORDS}, End::Escape, {IDC_KING}, End::Escape, End::Escape, End::Escape},
     3,
     0},
    // Wider and taller than the scroll range allows: targets stop at 2000 minus the client size.
    {"CloseBoxesAfterClicksInAWideWindow",
     {1000, 900},
     {{IDC_CUPS},
      End::CloseBox,
      {IDC_QUEEN, IDC_PAGE},
      End::CloseBox,
      End::CloseBox,
      End::CloseBox},
     0,
     3},
    {"EscapeWithoutAChoice",
     kClient,
     {{}, End::Escape, {}, End::Escape, End::Escape, End::Escape},
     4,
     4},
    {"CloseBoxesWithoutAChoiceInATallWindow",
     {900, 1500},
     {{}, End::CloseBox, {}, End::CloseBox, End::Ok, End::Enter},
     4,
     4},
    // A court rank of 4 would read the next suit's King out of the table: the blank slot it is.
    {"NoCourtChosen", kClient, {{IDC_CUPS}, End::Ok, {}, End::Escape}, 0, 4},
};

class WholeReading : public ReadingTest, public testing::WithParamInterface<Case> {};

TEST_P(WholeReading, ShowsEachStageBehindItsDialogAndEndsOnTheWholeSpread) {
  const Case& c = GetParam();
  const catalogue::BitmapId subject = SubjectOf(c.suit, c.court);
  SpreadWindow window(c.client);
  SpreadWatcher watcher(host, window, mainWnd, subject);
  watcher.Mark();
  ExpectReading(host, c.person, [&](const Stage& s, HWND d) { watcher(s, d); });
  StartReading(window);

  const V& view = *window.view;
  EXPECT_EQ(view.subjectSuit, c.suit);
  EXPECT_EQ(view.subjectCourt, c.court);
  EXPECT_EQ(theDeck.GetDealtBitmap(0), subject);
  EXPECT_EQ(view.raiseMode, V::RaiseNone);
  const CPoint scroll = Clamped(kLastTarget, c.client);
  EXPECT_EQ(view.GetScrollPosition(), scroll);
  for (int place = 0; place <= 10; ++place)
    EXPECT_EQ(theDeck.GetDisplayBitmap(place), theDeck.GetDealtBitmap(place)) << "place " << place;
  // Nothing asked for after the last dialog; every dialog gone, the owner back.
  EXPECT_FALSE(host.IsPaintPending(view.m_hWnd));
  EXPECT_EQ(host.FindWindows(platform::WindowKind::Dialog), std::vector<HWND>{});
  EXPECT_TRUE(mainWnd.IsWindowEnabled());

  window.view->Invalidate();
  host.RunPending();
  EXPECT_EQ(Diff(ScreenOf(host, view), ExpectedSpread(c.client, scroll, V::RaiseNone)), "");
}

INSTANTIATE_TEST_SUITE_P(Answers, WholeReading, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

const Person kPerson{{IDC_PENTACLES}, End::Ok, {IDC_QUEEN}, End::Ok};

TEST_F(ReadingTest, ASecondReadingStartsAgainAtHomeOnAnErasedSpread) {
  SpreadWindow window(kClient);
  ExpectReading(host, kPerson, [](const Stage&, HWND) {});
  StartReading(window);
  ASSERT_EQ(window.view->GetScrollPosition(), kLastTarget);
  ASSERT_EQ(theDeck.GetDisplayBitmap(0), SubjectOf(catalogue::Pentacles, catalogue::Queen));

  runtime.now += 60; // a minute later: another deal
  SpreadWatcher watcher(host, window, mainWnd, SubjectOf(catalogue::Wands, catalogue::Page));
  watcher.Mark();
  ExpectReading(host, {{IDC_WANDS}, End::Ok, {IDC_PAGE}, End::Ok},
                [&](const Stage& s, HWND d) { watcher(s, d); });
  StartReading(window);
  EXPECT_EQ(window.view->GetScrollPosition(), kLastTarget);
  EXPECT_EQ(window.view->subjectSuit, catalogue::Wands);
  EXPECT_EQ(window.view->subjectCourt, catalogue::Page);
}

TEST_F(ReadingTest, AnotherSpreadWindowIsLeftAloneAndShowsTheNewSpreadWhenItRepaints) {
  constexpr CSize kOtherClient{600, 500};
  SpreadWindow window(kClient);
  SpreadWindow other(kOtherClient);
  host.RunPending();
  const Surface before = ScreenOf(host, *other.view);
  const int presents = host.Window(other.view->m_hWnd).presentCount;

  SpreadWatcher watcher(host, window, mainWnd, SubjectOf(catalogue::Pentacles, catalogue::Queen));
  watcher.Mark();
  ExpectReading(host, kPerson, [&](const Stage& s, HWND d) {
    watcher(s, d);
    EXPECT_FALSE(host.IsPaintPending(other.view->m_hWnd)) << s;
    EXPECT_EQ(host.Window(other.view->m_hWnd).presentCount, presents) << s;
  });
  StartReading(window);
  EXPECT_EQ(Diff(ScreenOf(host, *other.view), before), "");
  EXPECT_EQ(other.view->GetScrollPosition(), kHome);

  other.view->Invalidate();
  host.RunPending();
  EXPECT_EQ(Diff(ScreenOf(host, *other.view), ExpectedSpread(kOtherClient, kHome, V::RaiseNone)),
            "");
  EXPECT_NE(Diff(ScreenOf(host, *other.view), before), "");
}

// Without a subject card no card is kept out: the deal may take the court cards that a chosen
// subject would have been. Each draw below is taken at the first try.
TEST_F(ReadingTest, WithoutASubjectTheDealMayDrawAnyCard) {
  constexpr std::array kCards = {CourtCard(0, 0), CourtCard(0, 3), CourtCard(1, 0), CourtCard(1, 3),
                                 CourtCard(2, 0), CourtCard(2, 3), CourtCard(3, 0), CourtCard(3, 3),
                                 CourtCard(3, 1), CourtCard(0, 1)};
  decktest::ScriptedRuntime scripted({kCards[0], 0, kCards[1], 1, kCards[2], 0, kCards[3], 1,
                                      kCards[4], 0, kCards[5], 1, kCards[6], 0, kCards[7], 1,
                                      kCards[8], 0, kCards[9], 1});
  platform::ScopedCRuntime scope(scripted);
  SpreadWindow window(kClient);
  ExpectReading(host, {{}, End::Escape, {}, End::CloseBox}, [](const Stage&, HWND) {});
  StartReading(window);

  EXPECT_EQ(scripted.Left(), 0u);
  EXPECT_EQ(theDeck.GetDisplayBitmap(0), catalogue::IDB_BLANK_SLOT);
  for (int p = 1; p <= 10; ++p) {
    EXPECT_EQ(theDeck.GetDealtBitmap(p), kCardBitmap[kCards[p - 1]]) << "position " << p;
    EXPECT_EQ(theDeck.GetReversed(p), (p - 1) % 2) << "position " << p;
  }
}

} // namespace
} // namespace readingtest
