// Scrolling the spread: the home position, the targets of positions 2 to 10, the limits of a
// large window, bars that move nothing until the repaint, and the scroll-bar requests.
#include "tests/view/spread_fixture.h"

#include "platform/gdi/DC.h"

namespace spreadtest {
namespace {

constexpr CSize kSmall{640, 480};
// Where the card of a scroll target lands: the spread centre's place at home.
constexpr CPoint kCardAtTarget{250, 100};

struct Target {
  int position;
  CPoint scroll; // horizontal, vertical
};

std::ostream& operator<<(std::ostream& os, const Target& t) {
  return os << "position " << t.position << " at " << t.scroll;
}

constexpr std::array<Target, 9> kTargets = {{
    {2, {750, 900}},
    {3, {750, 670}},
    {4, {750, 1130}},
    {5, {950, 900}},
    {6, {550, 900}},
    {7, {1200, 1215}},
    {8, {1200, 1005}},
    {9, {1200, 795}},
    {10, {1200, 585}},
}};

CPoint TargetOf(const V& view, int position) {
  return V::kHomeScroll + CPoint(view.scrollDeltaX[position - 2], view.scrollDeltaY[position - 2]);
}

class SpreadScrollTest : public SpreadTest {
protected:
  SpreadScrollTest() {
    ChooseSubject();
    Deal({}); // all upright, so each card's block is its picture as stored
    RevealAll();
  }
  CPoint ScrollOf(const SpreadWindow& w) const { return w.view->GetScrollPosition(); }
};

TEST_F(SpreadScrollTest, StartsAtHomeWithTheAreaAndStepsOfTheSpread) {
  SpreadWindow window(kSmall);
  host.RunPending();
  EXPECT_EQ(ScrollOf(window), CPoint(750, 900));
  EXPECT_EQ(window.view->GetTotalSize(), CSize(2000, 2000));
  EXPECT_EQ(window.view->GetPageSize(), CSize(200, 200));
  EXPECT_EQ(window.view->GetLineSize(), CSize(20, 20));
  const auto& record = host.Window(window.view->m_hWnd);
  for (const auto& bar : {record.horz, record.vert}) {
    EXPECT_EQ(bar.minPos, 0);
    EXPECT_EQ(bar.maxPos, 1999);
    EXPECT_TRUE(bar.visible);
  }
  EXPECT_EQ(record.horz.page, kSmall.cx);
  EXPECT_EQ(record.vert.page, kSmall.cy);
  EXPECT_EQ(Diff(ScreenOf(host, *window.view), ExpectedSpread(kSmall, V::kHomeScroll, 0)), "");
  // The spread centre shows at client (250, 100).
  const Surface subject = Decoded(theDeck.GetDisplayBitmap(0));
  EXPECT_EQ(Diff(Block(ScreenOf(host, *window.view), kCardAtTarget, {subject.width, 10}),
                 Block(subject, {}, {subject.width, 10})),
            "");
}

TEST_F(SpreadScrollTest, EachTargetBringsItsCardToWhereTheSubjectShowsAtHome) {
  SpreadWindow window(kSmall);
  host.RunPending();
  for (const Target& t : kTargets) {
    SCOPED_TRACE(testing::Message() << t);
    EXPECT_EQ(TargetOf(*window.view, t.position), t.scroll);
    window.view->ScrollToPosition(TargetOf(*window.view, t.position));
    window.view->InvalidateRect(nullptr, FALSE);
    host.RunPending();
    EXPECT_EQ(ScrollOf(window), t.scroll);
    const Surface& screen = ScreenOf(host, *window.view);
    EXPECT_EQ(Diff(screen, ExpectedSpread(kSmall, t.scroll, 0)), "");
    if (t.position >= 3) {
      const Surface card = Decoded(theDeck.GetDisplayBitmap(t.position));
      EXPECT_EQ(Diff(Block(screen, kCardAtTarget, {card.width, card.height}), card), "");
    }
  }
}

// Drawn over the background alone, each scrolled paint shows what a paint over the moved picture
// shows: nothing of the window needs keeping between paints.
TEST_F(SpreadScrollTest, APaintInPlaceShowsWhatAScrolledPaintOverThePictureShows) {
  SpreadWindow window(kSmall);
  host.RunPending();
  for (const Target& t : kTargets) {
    SCOPED_TRACE(testing::Message() << t);
    window.view->ScrollToPosition(TargetOf(*window.view, t.position));
    window.view->InvalidateRect(nullptr, FALSE);
    host.RunPending();
    const Surface overThePicture = ScreenOf(host, *window.view);
    window.view->InvalidateRect(nullptr, FALSE);
    EXPECT_EQ(Diff(PaintedInPlace(host, *window.view), overThePicture), "");
    EXPECT_EQ(window.view->GetBackingSurface(), nullptr);
    EXPECT_FALSE(window.view->IsInvalid());
  }
}

struct Clamp {
  CSize client;
  CPoint home;  // where the home position lands
  CPoint limit; // the furthest scroll position: 2000 minus the client size
};

std::ostream& operator<<(std::ostream& os, const Clamp& c) {
  return os << "client " << c.client;
}

class SpreadClampTest : public SpreadScrollTest, public testing::WithParamInterface<Clamp> {};

TEST_P(SpreadClampTest, ALargeWindowLimitsTheTargets) {
  const Clamp& c = GetParam();
  SpreadWindow window(c.client);
  host.RunPending();
  EXPECT_EQ(ScrollOf(window), c.home);
  for (const Target& t : kTargets) {
    SCOPED_TRACE(testing::Message() << t);
    window.view->ScrollToPosition(t.scroll);
    const CPoint want{std::min(t.scroll.x, c.limit.x), std::min(t.scroll.y, c.limit.y)};
    EXPECT_EQ(ScrollOf(window), want);
    window.view->InvalidateRect(nullptr, FALSE);
    host.RunPending();
    EXPECT_EQ(Diff(ScreenOf(host, *window.view), ExpectedSpread(c.client, want, 0)), "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Clients, SpreadClampTest,
    testing::Values(Clamp{{800, 785}, {750, 900}, {1200, 1215}}, // every target just fits
                    Clamp{{900, 900}, {750, 900}, {1100, 1100}},
                    Clamp{{1250, 1100}, {750, 900}, {750, 900}}, // home just fits
                    Clamp{{1251, 1101}, {749, 899}, {749, 899}},
                    Clamp{{2400, 2400}, {0, 0}, {0, 0}})); // larger than the area

// Bars that take room (15 px, as GTK's): the page and the limits are the client area left once
// the bars needed are shown, from the first SetScrollSizes on, and a bar shown for one direction
// can make the other direction need its bar too.
struct BarsCase {
  CSize window; // the view's size, bars included
  bool horz;    // which bars show
  bool vert;
  CSize page; // the visible client area
  CPoint home;
};

std::ostream& operator<<(std::ostream& os, const BarsCase& c) {
  return os << "window " << c.window;
}

constexpr CSize kBar{15, 15};
constexpr std::array<BarsCase, 9> kBarsCases = {{
    {{1278, 896}, true, true, {1263, 881}, {737, 900}}, // the program's window
    {{640, 480}, true, true, {625, 465}, {750, 900}},
    {{2010, 1990}, true, true, {1995, 1975}, {5, 25}},  // fits across until the vertical bar shows
    {{1990, 2010}, true, true, {1975, 1995}, {25, 5}},  // and the other way round
    {{2015, 1990}, false, true, {2000, 1990}, {0, 10}}, // fits across beside the vertical bar
    {{1990, 2015}, true, false, {1990, 2000}, {10, 0}},
    {{2000, 2000}, false, false, {2000, 2000}, {0, 0}},
    {{2014, 2014}, false, false, {2014, 2014}, {0, 0}},
    {{1278, 896}, true, true, {1263, 881}, {737, 900}}, // back from no bars
}};

TEST_F(SpreadScrollTest, ThePageIsTheClientAreaTheBarsLeave) {
  host.SetScrollBarSize(kBar);
  auto check = [&](const SpreadWindow& window, const BarsCase& c) {
    const auto& record = host.Window(window.view->m_hWnd);
    EXPECT_EQ(record.horz.visible, c.horz);
    EXPECT_EQ(record.vert.visible, c.vert);
    EXPECT_EQ(CSize(record.horz.page, record.vert.page), c.page);
    CRect client;
    window.view->GetClientRect(&client);
    EXPECT_EQ(client.Size(), c.page);
    EXPECT_EQ(window.view->GetScrollLimit(SB_HORZ), std::max(2000 - c.page.cx, 0));
    EXPECT_EQ(window.view->GetScrollLimit(SB_VERT), std::max(2000 - c.page.cy, 0));
  };
  // A new window: right after its initial update, before the bars' new size is heard.
  for (const BarsCase& c : kBarsCases) {
    SCOPED_TRACE(testing::Message() << "new " << c);
    SpreadWindow window(c.window);
    check(window, c);
    EXPECT_EQ(ScrollOf(window), c.home);
    host.RunPending();
    check(window, c);
    EXPECT_EQ(ScrollOf(window), c.home);
    EXPECT_EQ(Diff(ScreenOf(host, *window.view), ExpectedSpread(c.page, c.home, 0)), "");
  }
  // One window resized through the cases: the bars shown before give their room back.
  SpreadWindow window(kSmall);
  host.RunPending();
  for (const BarsCase& c : kBarsCases) {
    SCOPED_TRACE(testing::Message() << "resized to " << c);
    window.view->ScrollToPosition(V::kHomeScroll);
    host.SetClientSize(window.frame.m_hWnd, c.window);
    check(window, c);
    EXPECT_EQ(Diff(ScreenOf(host, *window.view), ExpectedSpread(c.page, ScrollOf(window), 0)), "");
  }
}

TEST_F(SpreadScrollTest, ResizingKeepsTheBarsInRange) {
  SpreadWindow window(kSmall);
  host.RunPending();
  window.view->ScrollToPosition(TargetOf(*window.view, 7));
  host.SetClientSize(window.frame.m_hWnd, {1000, 1000});
  EXPECT_EQ(ScrollOf(window), CPoint(1000, 1000));
  EXPECT_EQ(host.Window(window.view->m_hWnd).vert.page, 1000);
  EXPECT_EQ(Diff(ScreenOf(host, *window.view), ExpectedSpread({1000, 1000}, {1000, 1000}, 0)), "");
}

TEST_F(SpreadScrollTest, SetScrollPosMovesNothingUntilTheRepaint) {
  SpreadWindow window(kSmall);
  host.RunPending();
  const Surface home = ScreenOf(host, *window.view);

  window.view->SetScrollPos(SB_VERT, 670);
  window.view->SetScrollPos(SB_HORZ, 750);
  host.RunPending();
  EXPECT_FALSE(host.IsPaintPending(window.view->m_hWnd));
  EXPECT_EQ(Diff(ScreenOf(host, *window.view), home), "");
  EXPECT_EQ(Diff(*window.view->GetBackingSurface(), home), "");

  window.view->InvalidateRect(nullptr, TRUE);
  window.view->UpdateWindow();
  EXPECT_EQ(Diff(ScreenOf(host, *window.view), ExpectedSpread(kSmall, {750, 670}, 0)), "");
}

// ScrollToPosition moves the picture in view at once, as a scrolled window does, and uncovers
// a strip of background; the repaint without erasing then draws the cards over it.
TEST_F(SpreadScrollTest, ScrollToPositionMovesThePictureBeforeTheRepaint) {
  SpreadWindow window(kSmall);
  host.RunPending();
  const Surface home = ScreenOf(host, *window.view);
  const CPoint to{950, 850}; // 200 right, 50 up
  window.view->ScrollToPosition(to);

  Surface moved(kSmall.cx, kSmall.cy, kWhite);
  for (int y = 0; y < kSmall.cy; ++y)
    for (int x = 0; x < kSmall.cx; ++x)
      if (home.contains(x + 200, y - 50)) moved.at(x, y) = home.at(x + 200, y - 50);
  EXPECT_EQ(Diff(*window.view->GetBackingSurface(), moved), "");
  EXPECT_TRUE(window.view->IsInvalid());
  EXPECT_FALSE(window.view->IsErasePending());

  window.view->InvalidateRect(nullptr, FALSE);
  host.RunPending();
  EXPECT_EQ(Diff(ScreenOf(host, *window.view), ExpectedSpread(kSmall, to, 0)), "");
}

struct Request {
  int bar;
  int code;
  int thumb;
  CPoint from;
  CPoint to;
};

std::ostream& operator<<(std::ostream& os, const Request& r) {
  return os << (r.bar == SB_HORZ ? "horizontal" : "vertical") << " code " << r.code << " from "
            << r.from;
}

// kSmall: the limits are 1360 across and 1520 down.
constexpr std::array<Request, 11> kRequests = {{
    {SB_VERT, SB_LINEDOWN, 0, {750, 900}, {750, 920}},
    {SB_VERT, SB_LINEUP, 0, {750, 900}, {750, 880}},
    {SB_VERT, SB_LINEUP, 0, {750, 10}, {750, 0}},
    {SB_VERT, SB_PAGEDOWN, 0, {750, 900}, {750, 1100}},
    {SB_VERT, SB_PAGEDOWN, 0, {750, 1400}, {750, 1520}},
    {SB_HORZ, SB_PAGEUP, 0, {750, 900}, {550, 900}},
    {SB_HORZ, SB_LINERIGHT, 0, {1350, 900}, {1360, 900}},
    {SB_HORZ, SB_THUMBTRACK, 1234, {750, 900}, {1234, 900}},
    {SB_VERT, SB_THUMBPOSITION, 77, {750, 900}, {750, 77}},
    {SB_HORZ, SB_TOP, 0, {750, 900}, {0, 900}},
    {SB_VERT, SB_BOTTOM, 0, {750, 900}, {750, 1520}},
}};

TEST_F(SpreadScrollTest, ScrollBarRequestsScrollByLineAndPageWithinTheRange) {
  SpreadWindow window(kSmall);
  host.RunPending();
  for (const Request& r : kRequests) {
    SCOPED_TRACE(testing::Message() << r);
    window.view->ScrollToPosition(r.from);
    host.RunPending();
    EXPECT_TRUE(host.Scroll(window.view->m_hWnd, r.bar, r.code, r.thumb));
    EXPECT_EQ(ScrollOf(window), r.to);
    EXPECT_EQ(Diff(ScreenOf(host, *window.view), ExpectedSpread(kSmall, r.to, 0)), "");
  }
  // The end of a drag changes nothing.
  host.Scroll(window.view->m_hWnd, SB_VERT, SB_ENDSCROLL);
  EXPECT_EQ(ScrollOf(window), kRequests.back().to);
}

} // namespace
} // namespace spreadtest
