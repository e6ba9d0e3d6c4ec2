// Looking again: a double-click on a revealed card after the reading brings back the box the
// reading showed for that position; during a reading, or on a card not revealed, it does nothing.
#include "tests/reading/reading_fixture.h"

#include "deck/CardDeck.h"
#include "res/resource.h"

#include <map>
#include <utility>

namespace readingtest {
namespace {

constexpr CSize kClient{700, 600};
const Person kPerson{{IDC_SWORDS}, End::Ok, {IDC_KNIGHT}, End::Ok};

using Texts = std::pair<std::string, std::string>; // the upper and the lower text

Texts TextsOf(const platform::HeadlessHost& host, HWND dialog) {
  return {host.Window(host.FindControl(dialog, IDC_POSITION_MEANING)).title,
          host.Window(host.FindControl(dialog, IDC_CARD_MEANING)).title};
}

// A client point inside position p's block that no block painted after it covers.
CPoint ClientPointOf(const V& view, int p) {
  const CPoint logical =
      p == 1 ? CPoint{1015, 1015} : spreadtest::kExpectedPlaces[p].topLeft + CPoint{60, 20};
  return logical - view.GetScrollPosition();
}

TEST_F(ReadingTest, ADoubleClickAfterTheReadingShowsThatPositionsBoxAgain) {
  SpreadWindow window(kClient);
  std::map<int, Texts> shown;
  ExpectReading(host, kPerson, [&](const Stage& s, HWND d) {
    if (s.dialog == Dialog::Interpret) shown[s.position] = TextsOf(host, d);
  });
  StartReading(window);
  ASSERT_EQ(shown.size(), 10u);

  // In an order of its own, to show the box is not just the last one again.
  for (const int p : {7, 1, 2, 10, 3, 4, 5, 6, 8, 9}) {
    std::optional<Texts> again;
    host.ExpectModal(IDD_INTERPRET, [&](platform::HeadlessHost& h, HWND d) {
      again = TextsOf(h, d);
      h.ClickControl(d, IDOK);
    });
    host.DoubleClick(window.view->m_hWnd, ClientPointOf(*window.view, p));
    ASSERT_TRUE(again) << "no box for position " << p;
    EXPECT_EQ(*again, shown[p]) << "position " << p;
  }
}

TEST_F(ReadingTest, ADoubleClickOnTheSubjectBetweenCardsOrDuringTheReadingOpensNothing) {
  SpreadWindow window(kClient);
  bool triedDuring = false;
  ExpectReading(host, kPerson, [&](const Stage& s, HWND) {
    if (s.dialog != Dialog::Interpret || s.position != 4) return;
    // Past the disabled main window, straight to the view: the reading is still running.
    window.view->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON,
                             ClientPointOf(*window.view, 3).x |
                                 (ClientPointOf(*window.view, 3).y << 16));
    triedDuring = true;
  });
  StartReading(window);
  ASSERT_TRUE(triedDuring);
  // No script waits: any box opened here would be reported as left open.
  host.DoubleClick(window.view->m_hWnd, CPoint{1005, 1005} - window.view->GetScrollPosition());
  host.DoubleClick(window.view->m_hWnd, CPoint{1300, 900} - window.view->GetScrollPosition());
}

TEST_F(ReadingTest, ADoubleClickOnACardStillFaceDownOpensNothing) {
  SpreadWindow window(kClient);
  ExpectReading(host, kPerson, [](const Stage&, HWND) {});
  StartReading(window);
  theDeck.SetDisplayBitmap(catalogue::IDB_CARD_BACK, 5);
  host.DoubleClick(window.view->m_hWnd, ClientPointOf(*window.view, 5));
  EXPECT_TRUE(host.FindWindows(platform::WindowKind::Dialog).empty());
}

} // namespace
} // namespace readingtest
