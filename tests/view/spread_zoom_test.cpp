// Beside the Parts: the spread zoomed, fitted and back to actual size, scrolled by the keyboard,
// a chosen card ringed, and the spread's shortcut menu.
#include "tests/view/spread_fixture.h"

#include "platform/gdi/Resample.h"
#include "res/resource.h"

#include <gmock/gmock.h>

#include <set>

namespace spreadtest {
namespace {

// Drives a view in a test host through its zoom, scrolling, ring and shortcut menu, and compares
// scroll positions and pixels with values worked out here. A test starts from the fixture's
// finished reading, opens a window, sends it keys, wheel turns or direct calls, and runs the
// pending paints before it reads the screen. Two scroll positions are in play: the logical one, in
// units of the spread at 100%, and the real one, in zoomed pixels and held within the scroll
// range. The zoom and the deck outlive a window.
constexpr CSize kSmall{320, 240};

class SpreadZoomTest : public SpreadTest {
protected:
  // The tests begin with a whole, revealed reading. The menu test relies on this, since blank
  // places grey its copy and save items.
  SpreadZoomTest() {
    ChooseSubject();
    Deal({}); // all upright
    RevealAll();
  }
  // Gives the scroll at 100% that brings a position's card to the zoom anchor. The delta arrays
  // start at position 2, so position 10 reads index 8 and a position below 2 must not be passed.
  static CPoint TargetOf(const V& view, int position) {
    return V::kHomeScroll +
           CPoint(view.scrollDeltaX[position - 2], view.scrollDeltaY[position - 2]);
  }
};

TEST_F(SpreadZoomTest, EachTargetBringsItsCardToTheSamePlaceAtEveryZoom) {
  SpreadWindow window(kSmall);
  V& view = *window.view;
  for (const int zoom : {50, 75, 150, 200}) {
    view.SetZoom(zoom);
    ASSERT_EQ(view.GetZoom(), zoom);
    // The spread is 2000 units a side at 100%, so 20 per percent: 1000 at 50%, 4000 at 200%.
    EXPECT_EQ(view.GetTotalSize(), CSize(20 * zoom, 20 * zoom));
    for (int p = 3; p <= 10; ++p) {
      SCOPED_TRACE(testing::Message() << zoom << "%, position " << p);
      const CPoint target = TargetOf(view, p);
      view.ScrollToPosition(target);
      // The card's top-left corner, zoomed, less the scroll: where it shows in the window.
      const CPoint card = target + V::kZoomAnchor;
      const CPoint shown =
          CPoint(card.x * zoom / 100, card.y * zoom / 100) - view.GetScrollPosition();
      const CSize range(view.GetScrollLimit(SB_HORZ), view.GetScrollLimit(SB_VERT));
      // The scroll that would put the card exactly on the anchor. Near the spread's edge it can
      // fall below 0 or past the limit, and then the card cannot reach the anchor. The axes are
      // judged apart, as one may be out of range while the other is not.
      const CPoint wanted = CPoint(card.x * zoom / 100, card.y * zoom / 100) - V::kZoomAnchor;
      if (wanted.x >= 0 && wanted.x <= range.cx) {
        EXPECT_EQ(shown.x, V::kZoomAnchor.x);
      }
      if (wanted.y >= 0 && wanted.y <= range.cy) {
        EXPECT_EQ(shown.y, V::kZoomAnchor.y);
      }
      // Holds even where the real scroll was cut short by the range: the logical position keeps
      // the target that was asked for.
      EXPECT_EQ(view.GetLogicalScrollPosition(), target);
    }
  }
}

TEST_F(SpreadZoomTest, ZoomedTheCardsShowScaledWhereTheScrollPutsThem) {
  SpreadWindow window(kSmall);
  V& view = *window.view;
  view.SetZoom(200);
  view.ScrollToPosition(TargetOf(view, 5));
  host.RunPending();
  // The cards at 100%, resampled to twice their size, shifted by the scroll; white around them.
  const CRect cards = view.CardsBounds();
  const Surface whole = ExpectedSpread(cards.Size(), cards.TopLeft(), 0);
  const Surface twice = Resample(whole, 2 * whole.width, 2 * whole.height);
  const Surface& screen = ScreenOf(host, view);
  const CPoint scroll = view.GetScrollPosition();
  long wrong = 0;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      // Adding the scroll turns a window pixel into a point of the zoomed spread. Taking off twice
      // the cards' corner then gives the pixel in the doubled picture, which begins at that corner
      // and not at the spread's.
      const CPoint at(x + scroll.x - 2 * cards.left, y + scroll.y - 2 * cards.top);
      const std::uint32_t want = twice.contains(at.x, at.y) ? twice.at(at.x, at.y) : kWhite;
      // The count rises only on a mismatch, and only the first is reported by its place, so a
      // wholly wrong picture gives one message and a total.
      if (screen.at(x, y) != want && wrong++ == 0)
        ADD_FAILURE() << "first at (" << x << ", " << y << ")";
    }
  }
  EXPECT_EQ(wrong, 0);
  // The card of position 5 at the subject card's place at home.
  EXPECT_EQ(scroll, CPoint(2 * 1200, 2 * 1000) - V::kZoomAnchor);
}

TEST_F(SpreadZoomTest, ZoomingOutFittingAndActualSizeGiveBackThePaintToThePixel) {
  SpreadWindow window(CSize(640, 480));
  V& view = *window.view;
  view.ScrollToPosition(TargetOf(view, 10));
  host.RunPending();
  // A copy, not a reference as in other tests: the screen is painted again below, and a reference
  // would compare it with itself.
  const Surface before = ScreenOf(host, view);
  const CPoint scrollBefore = view.GetScrollPosition();

  host.PressKey(view.m_hWnd, VK_OEM_MINUS, KF_CONTROL);
  EXPECT_EQ(view.GetZoom(), 75);
  host.PressKey(view.m_hWnd, '0', KF_CONTROL);
  // The whole cross shows.
  const CRect cross = view.CardsBounds();
  const int zoom = view.GetZoom();
  const CPoint scroll = view.GetScrollPosition();
  EXPECT_GE(cross.left * zoom / 100, scroll.x);
  EXPECT_GE(cross.top * zoom / 100, scroll.y);
  EXPECT_LE(cross.right * zoom / 100, scroll.x + 640);
  EXPECT_LE(cross.bottom * zoom / 100, scroll.y + 480);
  EXPECT_GT(zoom, 50) << "as large as fits";

  // The answer has to be laid ready before the click that opens the menu.
  host.AnswerPopupMenu(ID_ZOOM_ACTUAL);
  host.RightClick(view.m_hWnd, CPoint(10, 10));
  host.RunPending();
  EXPECT_EQ(view.GetZoom(), 100);
  // The round trip over 75% and the fitted zoom must not lose the place, whatever the real scroll
  // was in between.
  EXPECT_EQ(view.GetScrollPosition(), scrollBefore);
  EXPECT_EQ(Diff(ScreenOf(host, view), before), "");
}

TEST_F(SpreadZoomTest, CtrlWithTheWheelAndTheKeysZoomInStepsWithinTheLimits) {
  SpreadWindow window(kSmall);
  V& view = *window.view;
  host.MouseWheel(view.m_hWnd, WHEEL_DELTA, MK_CONTROL);
  EXPECT_EQ(view.GetZoom(), 125);
  host.PressKey(view.m_hWnd, VK_ADD, KF_CONTROL);
  host.PressKey(view.m_hWnd, VK_OEM_PLUS, KF_CONTROL | KF_SHIFT);
  EXPECT_EQ(view.GetZoom(), 175);
  // Four more steps of 25 would make 275, so the zoom has to stop at its maximum on the way.
  for (int i = 0; i < 4; ++i)
    host.PressKey(view.m_hWnd, VK_OEM_PLUS, KF_CONTROL);
  EXPECT_EQ(view.GetZoom(), V::kZoomMax);
  host.MouseWheel(view.m_hWnd, -20 * WHEEL_DELTA, MK_CONTROL);
  EXPECT_EQ(view.GetZoom(), V::kZoomMin);
  // Kept for the next window.
  EXPECT_EQ(host.GetProfile().GetString("View", "Zoom"), "25");
  // The first window is still open, so the zoom must be stored when it changes and not when the
  // window closes.
  SpreadWindow next(kSmall);
  EXPECT_EQ(next.view->GetZoom(), 25);
  EXPECT_EQ(next.view->GetTotalSize(), CSize(500, 500));
}

TEST_F(SpreadZoomTest, ArrowsPagesHomeAndEndScrollByTheViewsSteps) {
  struct Case {
    UINT key;
    CPoint moved; // from home; Home and End go to the vertical ends
  };
  // Home scroll lies at y = 900, so Home moves by -900 to 0. End stops at the spread's height less
  // the window's, 2000 - 240 = 1760, which is a move of 860.
  const Case cases[] = {
      {VK_DOWN, {0, 20}},   {VK_UP, {0, -20}},
      {VK_RIGHT, {20, 0}},  {VK_LEFT, {-20, 0}},
      {VK_NEXT, {0, 200}},  {VK_PRIOR, {0, -200}},
      {VK_HOME, {0, -900}}, {VK_END, {0, 2000 - 240 - 900}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key);
    // A new window for each key, so that each move is measured from home.
    SpreadWindow window(kSmall);
    host.PressKey(window.view->m_hWnd, c.key);
    EXPECT_EQ(window.view->GetScrollPosition(), V::kHomeScroll + c.moved);
    EXPECT_EQ(window.view->GetLogicalScrollPosition(), V::kHomeScroll + c.moved);
  }
}

TEST_F(SpreadZoomTest, AChosenPositionIsScrolledToAndRingedAndTheRingGoesAgain) {
  SpreadWindow window(kSmall);
  V& view = *window.view;
  view.ShowPosition(5);
  host.RunPending();
  EXPECT_EQ(view.GetScrollPosition(), TargetOf(view, 5));
  // The same view without a ring, so whatever differs from it is the ring.
  const Surface plain = ExpectedSpread(kSmall, TargetOf(view, 5), 0);
  const Surface& ringed = ScreenOf(host, view);
  // Only pixels of a frame just outside the card's block change, all to one colour.
  const CRect block(V::kZoomAnchor, CSize(120, 200));
  long changed = 0;
  std::set<std::uint32_t> colours;
  for (int y = 0; y < ringed.height; ++y) {
    for (int x = 0; x < ringed.width; ++x) {
      if (ringed.at(x, y) == plain.at(x, y)) continue;
      ++changed;
      colours.insert(ringed.at(x, y));
      const CRect outer(block.left - 6, block.top - 6, block.right + 6, block.bottom + 6);
      EXPECT_TRUE(outer.PtInRect(CPoint(x, y)) && !block.PtInRect(CPoint(x, y))) << x << ", " << y;
    }
  }
  // Rules out a missing or broken ring: a closed frame one pixel wide around 120 by 200 already
  // has 644 pixels.
  EXPECT_GT(changed, 4 * 120);
  EXPECT_EQ(colours.size(), 1u);

  view.ShowPosition(1);
  host.RunPending();
  EXPECT_EQ(view.GetScrollPosition(), V::kHomeScroll) << "position 1 is explained at home";
  // Position 0 stands for no card: the ring goes and the view is plain at home.
  view.ShowPosition(0);
  host.RunPending();
  EXPECT_EQ(Diff(ScreenOf(host, view), ExpectedSpread(kSmall, V::kHomeScroll, 0)), "");
}

TEST_F(SpreadZoomTest, TheShortcutMenuOffersTheReadingOnlyOnceItIsWhole) {
  using testing::ElementsAre;
  SpreadWindow window(kSmall);
  // Opens the menu by key, answers it with no command and writes out the menu the host recorded
  // last, so each call shows the state of that moment.
  auto offered = [&] {
    std::vector<std::string> items;
    host.AnswerPopupMenu(0);
    host.PressKey(window.view->m_hWnd, VK_APPS);
    for (const auto& item : host.PopupMenus().back().menu.items)
      items.push_back(item.separator ? "-" : (item.grayed ? "(grey) " : "") + item.text);
    return items;
  };
  // Actual size is grey because a new window here stands at 100%.
  EXPECT_THAT(offered(),
              ElementsAre("&Copy reading", "Save reading as &picture...",
                          "Save reading as &text...", "Past &readings...", "-", "Zoom &in\tCtrl++",
                          "Zoom &out\tCtrl+-", "&Fit the cross\tCtrl+0", "(grey) &Actual size", "-",
                          "Show reading pa&ne"));
  for (int place = 0; place < 11; ++place)
    theDeck.SetDisplayBitmap(catalogue::IDB_BLANK_SLOT, place);
  const auto before = offered();
  EXPECT_EQ(before[0], "(grey) &Copy reading");
  EXPECT_EQ(before[1], "(grey) Save reading as &picture...");
  EXPECT_EQ(before[2], "(grey) Save reading as &text...");
  // From the keyboard it comes up inside the window.
  const CRect shown = host.Window(window.view->m_hWnd).WindowRect();
  EXPECT_TRUE(shown.PtInRect(host.PopupMenus().back().screen));
  // A host that shows no dialog bars offers none.
  host.SetShowsDialogBars(false);
  const auto withoutBars = offered();
  EXPECT_EQ(withoutBars[3], "(grey) Past &readings...");
  EXPECT_EQ(withoutBars.back(), "(grey) Show reading pa&ne");
}

} // namespace
} // namespace spreadtest
