// CWnd on the headless host: creation and destruction, painting, timers, scroll bars, centring
// and the pre-translation of pumped messages.
#include "headless_fixture.h"
#include "ui_test_windows.h"

#include "platform/gdi/Surface.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/WinThread.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::WindowKind;
using uitest::LogWnd;

// Drives CWnd windows on the headless host and checks both what the windows logged and what the
// host recorded. A typical test calls Make, acts through the window or the host, lets RunPending
// or AdvanceTime deliver the waiting paints and timers, and then compares. LogWnd supplies the
// message log, and the small subclasses add one behaviour apiece. The destruction tests also share
// this list: a window that has deleted itself can't be asked afterwards, so SelfDeleting writes
// its last steps here. SetUp empties the list and resets the deletion counter before a test
// starts.
std::vector<std::string> events;

// Deletes itself in its last step; notes what it could still see there.
class SelfDeleting : public LogWnd {
public:
  // Static, so that it can still be read once the instances are gone.
  static inline int deletions = 0;
  explicit SelfDeleting(std::string name) : name_(std::move(name)) {}
  ~SelfDeleting() override { ++deletions; }

protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_DESTROY) events.push_back(name_ + " WM_DESTROY");
    return LogWnd::WindowProc(message, wParam, lParam);
  }
  // Instances must come from new, because this deletes them. The text gains a suffix if m_hWnd is
  // still set here, so the exact strings the tests expect also prove that the handle was cleared
  // before this call.
  void PostNcDestroy() override {
    events.push_back(name_ + " PostNcDestroy" + (m_hWnd ? " with a handle" : ""));
    // Has to stay last: name_ and the log are gone after it.
    delete this;
  }

private:
  std::string name_;
};

class WndTest : public HeadlessTest {
protected:
  // Both are global to the process, so entries left by one test would otherwise be counted in the
  // next.
  void SetUp() override {
    events.clear();
    SelfDeleting::deletions = 0;
  }
};

// The whole path from the close box to deletion: WM_CLOSE leads to WM_DESTROY, then to
// PostNcDestroy, which deletes the object. The host must have forgotten the handle and its timer
// by then, and the handle must no longer map to a CWnd.
TEST_F(WndTest, SelfDeletingWindowIsDeletedOnceAfterEverythingElse) {
  auto* wnd = new SelfDeleting("w");
  ASSERT_TRUE(wnd->Make(0, 0, 50, 50));
  // Copied now, since wnd dangles once CloseBox returns.
  const HWND hwnd = wnd->m_hWnd;
  // Left running on purpose, so that destruction has a live timer to remove.
  host.SetTimer(hwnd, 1, 100);
  host.CloseBox(hwnd); // WM_CLOSE: the default destroys the window

  EXPECT_EQ(SelfDeleting::deletions, 1);
  EXPECT_THAT(events, testing::ElementsAre("w WM_DESTROY", "w PostNcDestroy"));
  EXPECT_FALSE(host.Exists(hwnd));
  EXPECT_EQ(CWnd::FromHandle(hwnd), nullptr);
  EXPECT_FALSE(host.IsTimerSet(hwnd, 1));
  // Five periods of the 100 ms timer; a tick still delivered would go to freed memory.
  host.AdvanceTime(500); // nothing may reach the deleted window
}

// The owner lives on the stack and the other three on the heap, as they delete themselves. One
// DestroyWindow on the owner must reach a child, a child of that child, and a popup that is merely
// owned.
TEST_F(WndTest, ChildAndOwnedWindowsGoWithTheirOwner) {
  LogWnd owner;
  ASSERT_TRUE(owner.Make(0, 0, 300, 200, WS_POPUP | WS_VISIBLE));
  auto* child = new SelfDeleting("child");
  ASSERT_TRUE(child->Make(0, 0, 100, 100, WS_CHILD | WS_VISIBLE, &owner, 7));
  auto* grandchild = new SelfDeleting("grandchild");
  ASSERT_TRUE(grandchild->Make(0, 0, 10, 10, WS_CHILD | WS_VISIBLE, child, 8));
  auto* owned = new SelfDeleting("owned");
  ASSERT_TRUE(owned->Make(10, 10, 50, 50, WS_POPUP, &owner));
  const HWND ownerHandle = owner.m_hWnd;
  ASSERT_EQ(owner.GetDlgItem(7), child);

  owner.DestroyWindow();

  EXPECT_EQ(SelfDeleting::deletions, 3);
  EXPECT_THAT(events, testing::UnorderedElementsAre(
                          "child WM_DESTROY", "child PostNcDestroy", "grandchild WM_DESTROY",
                          "grandchild PostNcDestroy", "owned WM_DESTROY", "owned PostNcDestroy"));
  // Each window is destroyed before its PostNcDestroy, a parent's children before it.
  const auto at = [&](const std::string& e) {
    // The index of an entry in the list. A missing entry would give events.size(), but the
    // comparison above has already checked that all six are there.
    return std::ranges::find(events, e) - events.begin();
  };
  // Stricter than comparing the two PostNcDestroy entries: the grandchild must be completely gone
  // before its parent even hears WM_DESTROY.
  EXPECT_LT(at("grandchild PostNcDestroy"), at("child WM_DESTROY"));
  EXPECT_EQ(owner.Seen(WM_DESTROY).size(), 1u);
  EXPECT_EQ(owner.Seen(WM_NCDESTROY).size(), 1u);
  EXPECT_EQ(owner.log.back().message, WM_NCDESTROY);
  EXPECT_FALSE(host.Exists(ownerHandle));
  EXPECT_TRUE(host.Children(ownerHandle).empty());
}

// Deletes another window of the same parent as it goes.
class SiblingKiller : public LogWnd {
public:
  // Must point to a heap object, which this window then deletes. Null is harmless, as deleting
  // null does nothing.
  CWnd* victim = nullptr;

protected:
  // Runs while the parent is still working through its children, so the list of children changes
  // in the middle of that walk.
  void PostNcDestroy() override { delete victim; }
};

TEST_F(WndTest, AChildMayDeleteItsSiblingWhileTheParentGoes) {
  LogWnd parent;
  ASSERT_TRUE(parent.Make(0, 0, 100, 100, WS_POPUP));
  SiblingKiller killer;
  ASSERT_TRUE(killer.Make(0, 0, 10, 10, WS_CHILD, &parent, 1));
  auto* sibling = new SelfDeleting("sibling");
  ASSERT_TRUE(sibling->Make(0, 0, 10, 10, WS_CHILD, &parent, 2));
  // The killer was created first and has to be destroyed first. If the sibling went before it, the
  // sibling would delete itself and victim would be left dangling.
  killer.victim = sibling;
  const HWND siblingHandle = sibling->m_hWnd;
  parent.DestroyWindow();
  // Deleted by its sibling (its destructor closed its window), never touched afterwards.
  EXPECT_EQ(SelfDeleting::deletions, 1);
  // The sibling's window closes from a base class destructor, when the SelfDeleting part is
  // already gone. Virtual calls no longer reach its overrides by then, so nothing is noted and no
  // second delete happens.
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(host.Exists(siblingHandle));
  EXPECT_FALSE(killer.m_hWnd);
}

// Refuses creation from WM_CREATE.
class Refusing : public LogWnd {
protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Answered before LogWnd sees it, so WM_CREATE is missing from the log. By the Win32
    // convention, -1 here makes the creation call fail.
    if (message == WM_CREATE) return -1;
    return LogWnd::WindowProc(message, wParam, lParam);
  }
};

// A refused window must leave nothing behind: Make fails, the handle is cleared and the host lists
// no popup.
TEST_F(WndTest, CreateReturningMinusOneFailsCreation) {
  Refusing wnd;
  EXPECT_FALSE(wnd.Make(0, 0, 10, 10, WS_POPUP | WS_VISIBLE));
  EXPECT_FALSE(wnd.m_hWnd);
  EXPECT_TRUE(host.FindWindows(WindowKind::Popup).empty());
  // The half-made window is still taken down through the normal messages, exactly once.
  EXPECT_EQ(wnd.Seen(WM_NCDESTROY).size(), 1u);
}

// Converted to the pixel form a Surface holds, so they compare directly with at(). kGreen must
// stay the same colour as the background DotWnd sets.
constexpr std::uint32_t kRed = PixelFromColor(RGB(255, 0, 0));
constexpr std::uint32_t kGreen = PixelFromColor(RGB(0, 128, 0));

// Paints one red dot where `dot` says, over whatever the erase left.
class DotWnd : public LogWnd {
public:
  // Read at each paint, so a change shows up at the next one. The tests keep it inside their 8 by
  // 6 windows.
  CPoint dot{1, 1};
  DotWnd() {
    background = RGB(0, 128, 0);
    // Captures this, so a DotWnd must not be copied or moved. Having onPaint set also makes LogWnd
    // paint by itself and count in paints.
    onPaint = [this](Surface& s) { s.at(dot.x, dot.y) = kRed; };
  }
};

struct EraseCase {
  BOOL erase;
  std::uint32_t oldDot; // what the first dot shows after the second paint
};

class InvalidateTest : public WndTest, public testing::WithParamInterface<EraseCase> {};

// The first paint puts the dot at (1, 1), the second at (4, 3). With erase the old place turns
// green again; without it the old red pixel survives next to the new one.
TEST_P(InvalidateTest, ErasingFillsTheBackgroundAndNotErasingKeepsOldPixels) {
  DotWnd wnd;
  ASSERT_TRUE(wnd.Make(0, 0, 8, 6, WS_POPUP | WS_VISIBLE));
  host.RunPending();
  ASSERT_NE(host.Screen(wnd.m_hWnd), nullptr);
  EXPECT_EQ(host.Screen(wnd.m_hWnd)->at(1, 1), kRed);
  EXPECT_EQ(host.Screen(wnd.m_hWnd)->at(0, 0), kGreen);

  wnd.dot = {4, 3};
  wnd.Invalidate(GetParam().erase);
  host.RunPending();
  const Surface& screen = *host.Screen(wnd.m_hWnd);
  EXPECT_EQ(screen.width, 8);
  EXPECT_EQ(screen.height, 6);
  EXPECT_EQ(screen.at(4, 3), kRed);
  EXPECT_EQ(screen.at(1, 1), GetParam().oldDot);
  // Compares the whole surface, so what the host shows can't lag behind what the window drew.
  EXPECT_EQ(screen, *wnd.GetBackingSurface());
}

INSTANTIATE_TEST_SUITE_P(Both, InvalidateTest,
                         testing::Values(EraseCase{TRUE, kGreen}, EraseCase{FALSE, kRed}));

// The host hears at creation the colour the window's paints are erased to, so it can show that
// colour before the first paint rather than learn it from it.
TEST_F(WndTest, TheHostIsToldAtCreationTheColourPaintsAreErasedTo) {
  for (const std::optional<COLORREF> background :
       {std::optional<COLORREF>(RGB(192, 192, 192)), std::optional<COLORREF>()}) {
    LogWnd wnd;
    wnd.background = background;
    ASSERT_TRUE(wnd.Make(0, 0, 8, 6, WS_POPUP | WS_VISIBLE));
    // Checked before RunPending, so the colour can come only from the creation request and not
    // from a paint.
    EXPECT_EQ(host.Window(wnd.m_hWnd).request.background, background);
    // Without a background colour there is no erased pixel to compare.
    if (!background) continue;
    host.RunPending();
    ASSERT_NE(host.Screen(wnd.m_hWnd), nullptr);
    EXPECT_EQ(host.Screen(wnd.m_hWnd)->at(0, 0), PixelFromColor(*background));
  }
}

// Behind another window nothing of it shows: its pixels go, and once uncovered it is painted
// again on an erased surface, even if the last request while covered did not ask to erase.
TEST_F(WndTest, CoveredWindowKeepsNoPixelsAndIsPaintedErasedWhenUncovered) {
  DotWnd wnd;
  ASSERT_TRUE(wnd.Make(0, 0, 8, 6, WS_POPUP | WS_VISIBLE));
  host.RunPending();
  ASSERT_NE(wnd.GetBackingSurface(), nullptr);

  // SW_OTHERZOOM says that another window was maximized over this one. The window itself stays
  // visible in style, but its backing surface is released.
  wnd.SendMessage(WM_SHOWWINDOW, FALSE, SW_OTHERZOOM);
  EXPECT_EQ(wnd.GetBackingSurface(), nullptr);
  EXPECT_TRUE(wnd.IsWindowVisible());
  wnd.dot = {4, 3};
  // Asks to keep the old pixels, though there are none left to keep; the later paint has to erase
  // all the same.
  wnd.Invalidate(FALSE);
  wnd.SendMessage(WM_SHOWWINDOW, TRUE, SW_OTHERUNZOOM);
  // Uncovering must leave a paint waiting, or the window would come back without content.
  EXPECT_TRUE(host.IsPaintPending(wnd.m_hWnd));
  host.RunPending();
  const Surface& screen = *host.Screen(wnd.m_hWnd);
  EXPECT_EQ(screen.at(4, 3), kRed);
  EXPECT_EQ(screen.at(1, 1), kGreen); // the old dot was not kept
  EXPECT_EQ(screen, *wnd.GetBackingSurface());

  // Shown or hidden by its own ShowWindow, a window keeps its pixels as before.
  wnd.SendMessage(WM_SHOWWINDOW, FALSE, 0);
  EXPECT_NE(wnd.GetBackingSurface(), nullptr);
}

// Follows the paint counter: 1 after creation, still 1 after Invalidate, 2 once the loop has run,
// 3 straight after UpdateWindow. LogWnd counts a paint only while something is invalid, so a
// WM_PAINT with nothing to repaint doesn't raise it.
TEST_F(WndTest, UpdateWindowPaintsAtOnceAndInvalidateWaitsForTheLoop) {
  DotWnd wnd;
  ASSERT_TRUE(wnd.Make(0, 0, 8, 6, WS_POPUP | WS_VISIBLE));
  host.RunPending();
  ASSERT_EQ(wnd.paints, 1);

  wnd.Invalidate();
  EXPECT_EQ(wnd.paints, 1);
  EXPECT_TRUE(host.IsPaintPending(wnd.m_hWnd));
  wnd.Invalidate(FALSE); // asked twice, painted once
  host.RunPending();
  EXPECT_EQ(wnd.paints, 2);
  // Two Invalidate calls led to a single further WM_PAINT, not just to a single further drawing.
  EXPECT_TRUE(wnd.Seen(WM_PAINT).size() == 2u);

  wnd.Invalidate();
  wnd.UpdateWindow();
  EXPECT_EQ(wnd.paints, 3);
  wnd.UpdateWindow(); // nothing invalid: no paint
  host.RunPending();  // the queued request finds nothing to repaint
  EXPECT_EQ(wnd.paints, 3);
  EXPECT_FALSE(host.IsPaintPending(wnd.m_hWnd));
}

// Notes each WM_TIMER with the time it arrived; may kill a timer from its handler.
class TimerWnd : public LogWnd {
public:
  struct Tick {
    std::int64_t at;
    UINT_PTR id;
    // Equality lets ElementsAre compare ticks, and the stream operator makes a mismatch readable.
    friend bool operator==(const Tick&, const Tick&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Tick& t) {
      return os << "timer " << t.id << " at " << t.at;
    }
  };
  std::vector<Tick> ticks;
  // The virtual clock never shows -1, so by default no timer is killed.
  std::int64_t killOneAt = -1;

protected:
  // Chains to CWnd's map, so messages not listed here are still handled there. Both tables are
  // static because the map is returned by address and must outlive the call.
  static const platform::MessageMap* GetThisMessageMap() {
    static constexpr platform::MessageEntry entries[] = {ON_WM_TIMER<&TimerWnd::OnTimer>()};
    static const platform::MessageMap map{CWnd::GetThisMessageMap(), entries};
    return &map;
  }
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
  void OnTimer(UINT_PTR id) {
    auto& host = static_cast<platform::HeadlessHost&>(platform::AfxGetHost());
    ticks.push_back({host.Now(), id});
    // The id isn't looked at: whichever timer ticks at that moment kills timer 1, including timer
    // 1 itself.
    if (host.Now() == killOneAt) KillTimer(1);
  }
};

TEST_F(WndTest, TimersFireInTimeOrderOnTheVirtualClock) {
  TimerWnd wnd;
  ASSERT_TRUE(wnd.Make(0, 0, 10, 10));
  EXPECT_EQ(wnd.SetTimer(1, 200, nullptr), 1u);
  wnd.SetTimer(2, 500, nullptr);
  // One millisecond short of the first period, so nothing is due yet.
  host.AdvanceTime(199);
  EXPECT_TRUE(wnd.ticks.empty());
  // Brings the clock to 199 + 801 = 1000 in a single step. Periods that end on the way must fire
  // at their own times, not all at the end.
  host.AdvanceTime(801);
  using T = TimerWnd::Tick;
  // At 1000 both are due: the older timer first.
  EXPECT_THAT(wnd.ticks, testing::ElementsAre(T{200, 1}, T{400, 1}, T{500, 2}, T{600, 1}, T{800, 1},
                                              T{1000, 1}, T{1000, 2}));
  EXPECT_EQ(host.Now(), 1000);
}

TEST_F(WndTest, KilledTimersAndTimersOfDestroyedWindowsNeverFire) {
  TimerWnd wnd;
  TimerWnd doomed;
  ASSERT_TRUE(wnd.Make(0, 0, 10, 10));
  ASSERT_TRUE(doomed.Make(0, 0, 10, 10));
  wnd.SetTimer(1, 100, nullptr);
  wnd.SetTimer(2, 300, nullptr);
  // Has the same id as a timer of the other window. Destroying doomed at 250 must leave that one
  // running, and it does tick at 300.
  doomed.SetTimer(1, 100, nullptr);
  wnd.killOneAt = 300; // timer 2's handler at 300 kills timer 1, due at the same moment
  host.AdvanceTime(250);
  doomed.DestroyWindow();
  // Ends at 250 + 350 = 600. Timer 1 is gone after 300, so timer 2 is the only one left to tick at
  // 600.
  host.AdvanceTime(350);
  using T = TimerWnd::Tick;
  EXPECT_THAT(wnd.ticks,
              testing::ElementsAre(T{100, 1}, T{200, 1}, T{300, 1}, T{300, 2}, T{600, 2}));
  EXPECT_THAT(doomed.ticks, testing::ElementsAre(T{100, 1}, T{200, 1}));
}

// Set again at 80, the timer is next due at 80 + 100 = 180. The clock stops at 200, where a tick
// on the first schedule would have come at 100.
TEST_F(WndTest, SettingATimerAgainRestartsIt) {
  TimerWnd wnd;
  ASSERT_TRUE(wnd.Make(0, 0, 10, 10));
  wnd.SetTimer(1, 100, nullptr);
  host.AdvanceTime(80);
  wnd.SetTimer(1, 100, nullptr);
  host.AdvanceTime(120);
  EXPECT_THAT(wnd.ticks, testing::ElementsAre(TimerWnd::Tick{180, 1}));
}

struct ScrollCase {
  int minPos, maxPos, page, set, expected;
};
std::ostream& operator<<(std::ostream& os, const ScrollCase& c) {
  return os << "range " << c.minPos << ".." << c.maxPos << " page " << c.page << " set " << c.set;
}

class ScrollPosTest : public WndTest, public testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollPosTest, PositionIsLimitedToTheRange) {
  const ScrollCase& c = GetParam();
  LogWnd wnd;
  ASSERT_TRUE(wnd.Make(0, 0, 10, 10));
  for (const int bar : {SB_HORZ, SB_VERT}) {
    wnd.SetScrollRange(bar, c.minPos, c.maxPos);
    wnd.SetScrollPage(bar, c.page);
    wnd.SetScrollPos(bar, c.set);
    EXPECT_EQ(wnd.GetScrollPos(bar), c.expected);
    // The host must hold the limited position, not the one asked for, while the page is passed on
    // unchanged even when it is longer than the range.
    const auto& shown =
        bar == SB_HORZ ? host.Window(wnd.m_hWnd).horz : host.Window(wnd.m_hWnd).vert;
    EXPECT_EQ(shown.pos, c.expected);
    EXPECT_EQ(shown.page, c.page);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollPosTest,
                         testing::Values(ScrollCase{0, 100, 0, 50, 50},
                                         ScrollCase{0, 100, 0, 150, 100},
                                         ScrollCase{0, 100, 0, -5, 0}, ScrollCase{10, 20, 0, 5, 10},
                                         // with a page the last position is max - (page - 1)
                                         ScrollCase{0, 100, 21, 100, 80},
                                         ScrollCase{0, 100, 21, 80, 80},
                                         ScrollCase{0, 100, 1, 100, 100},
                                         // a page longer than the range leaves only the start
                                         ScrollCase{0, 10, 50, 5, 0}));

TEST_F(WndTest, ShrinkingTheRangeOrGrowingThePageMovesThePositionBack) {
  LogWnd wnd;
  ASSERT_TRUE(wnd.Make(0, 0, 10, 10));
  wnd.SetScrollRange(SB_VERT, 0, 1000);
  // Returns the position before the call, here the initial 0.
  EXPECT_EQ(wnd.SetScrollPos(SB_VERT, 900), 0);
  wnd.SetScrollRange(SB_VERT, 0, 500);
  EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 500);
  wnd.SetScrollPage(SB_VERT, 101);
  // 500 - (101 - 1) = 400.
  EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 400);
  EXPECT_EQ(wnd.GetScrollPos(SB_HORZ), 0);
}

struct CenterCase {
  const char* name;
  bool ownerVisible;
  bool alternate; // centre on a second, visible window instead
  CRect expected;
  // Last and with a default, so that most cases can leave it out.
  CRect ownerRect{100, 100, 500, 400};
};

class CenterWindowTest : public WndTest, public testing::WithParamInterface<CenterCase> {};

// The default owner spans 100..500 by 100..400, so its centre is (300, 250) and a 100 by 50 popup
// starts at (250, 225). With a hidden owner the 1000 by 800 work area is used instead, giving
// (450, 375). An owner centred at (1000, 800) would put the popup at (950, 775), and it is moved
// back to (900, 750) to fit.
TEST_P(CenterWindowTest, CentresOnTheVisibleOwnerElseOnTheWorkAreaAndStaysOnIt) {
  host.SetWorkArea({0, 0, 1000, 800});
  LogWnd owner;
  LogWnd other;
  const CRect& at = GetParam().ownerRect;
  ASSERT_TRUE(owner.Make(at.left, at.top, at.Width(), at.Height(),
                         GetParam().ownerVisible ? WS_POPUP | WS_VISIBLE : WS_POPUP));
  ASSERT_TRUE(other.Make(500, 400, 200, 100, WS_POPUP | WS_VISIBLE));
  LogWnd popup;
  ASSERT_TRUE(popup.Make(0, 0, 100, 50, WS_POPUP, &owner));
  popup.CenterWindow(GetParam().alternate ? &other : nullptr);
  CRect rect;
  popup.GetWindowRect(&rect);
  EXPECT_EQ(rect, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CenterWindowTest,
    testing::Values(
        CenterCase{"Owner", true, false, {250, 225, 350, 275}},
        CenterCase{"HiddenOwner", false, false, {450, 375, 550, 425}},
        CenterCase{"Alternate", true, true, {550, 425, 650, 475}},
        CenterCase{"OwnerPartlyOffTheScreen", true, false, {0, 0, 100, 50}, {-50, -20, 10, 20}},
        CenterCase{
            "OwnerInTheFarCorner", true, false, {900, 750, 1000, 800}, {950, 780, 1050, 820}}),
    [](const auto& info) { return std::string(info.param.name); });

// The place is relative to the parent: (400 - 100) / 2 = 150 and (300 - 50) / 2 = 125. The host
// keeps that relative rectangle, while GetWindowRect adds the parent's origin of (100, 100).
TEST_F(WndTest, AChildIsCentredInItsParentsClientArea) {
  LogWnd parent;
  ASSERT_TRUE(parent.Make(100, 100, 400, 300, WS_POPUP | WS_VISIBLE));
  LogWnd child;
  ASSERT_TRUE(child.Make(0, 0, 100, 50, WS_CHILD | WS_VISIBLE, &parent, 1));
  child.CenterWindow();
  EXPECT_EQ(host.Window(child.m_hWnd).rect, CRect(150, 125, 250, 175));
  CRect screen;
  child.GetWindowRect(&screen);
  EXPECT_EQ(screen, CRect(250, 225, 350, 275));
}

TEST_F(WndTest, PreTranslationSeesPumpedMessagesFirst) {
  LogWnd frame;
  LogWnd child;
  ASSERT_TRUE(frame.Make(0, 0, 200, 200, WS_POPUP | WS_VISIBLE));
  ASSERT_TRUE(child.Make(0, 0, 100, 100, WS_CHILD | WS_VISIBLE, &frame, 1));
  child.preTranslate = [](const MSG& m) {
    return m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE;
  };
  frame.preTranslate = [](const MSG& m) { return m.message == WM_KEYDOWN && m.wParam == 'X'; };
  host.RunPending();
  // Drops the messages from creation and the first paint, so that the log holds just the keys
  // pressed below.
  child.log.clear();

  // PressKey returns false when a pre-translation has consumed the press.
  EXPECT_FALSE(host.PressKey(child.m_hWnd, VK_ESCAPE)); // the child's own pre-translation
  EXPECT_FALSE(host.PressKey(child.m_hWnd, 'X'));       // its parent's
  EXPECT_TRUE(host.PressKey(child.m_hWnd, 'Y'));
  std::vector<WPARAM> downs;
  for (const MSG& m : child.Seen(WM_KEYDOWN))
    downs.push_back(m.wParam);
  EXPECT_THAT(downs, testing::ElementsAre(WPARAM{'Y'}));
  EXPECT_EQ(child.Seen(WM_KEYUP).size(), 3u); // releases are not consumed here
}

// The owner would consume anything, yet the key gets through: the walk goes from child to parent
// and doesn't continue from a popup to its owner.
TEST_F(WndTest, PreTranslationStopsAtTheTopLevelWindow) {
  LogWnd owner;
  LogWnd popup;
  ASSERT_TRUE(owner.Make(0, 0, 200, 200, WS_POPUP | WS_VISIBLE));
  ASSERT_TRUE(popup.Make(0, 0, 100, 100, WS_POPUP | WS_VISIBLE, &owner));
  owner.preTranslate = [](const MSG&) { return true; };
  EXPECT_TRUE(host.PressKey(popup.m_hWnd, 'A'));
  EXPECT_EQ(popup.Seen(WM_KEYDOWN).size(), 1u);
}

// The thread's pre-translation comes before the windows'; here it takes every mouse press.
class MouseEatingThread : public CWinThread {
public:
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_LBUTTONDOWN) return TRUE;
    // The base version is what asks the windows; without this call their own pre-translation would
    // be skipped.
    return CWinThread::PreTranslateMessage(msg);
  }
};

TEST_F(WndTest, TheThreadPreTranslatesBeforeTheWindows) {
  // Not mentioned again below: constructing it is enough to make the pump use it.
  MouseEatingThread thread;
  LogWnd wnd;
  ASSERT_TRUE(wnd.Make(0, 0, 100, 100, WS_POPUP | WS_VISIBLE));
  wnd.preTranslate = [](const MSG& m) { return m.message == WM_KEYDOWN; };
  EXPECT_FALSE(host.MouseDown(wnd.m_hWnd));
  EXPECT_FALSE(host.PressKey(wnd.m_hWnd, 'A'));
  EXPECT_TRUE(wnd.Seen(WM_LBUTTONDOWN).empty());
  EXPECT_TRUE(wnd.Seen(WM_KEYDOWN).empty());
  // The thread takes just the press, so the release still arrives.
  EXPECT_EQ(wnd.Seen(WM_LBUTTONUP).size(), 1u);
  EXPECT_TRUE(platform::AfxPumpMessage({wnd.m_hWnd, WM_KEYDOWN, 'B', 0}));
}

} // namespace
