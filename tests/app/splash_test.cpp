// The splash window on the headless host: how it opens, the eight messages and the timer that
// close it, what leaves it, its end with its owner, and its release.
#include "app_fixture.h"
#include "headless_fixture.h"
#include "heap_watch.h"
#include "ui_test_windows.h"

#include "app/QuorvelApp.h"
#include "app/SplashWindow.h"
#include "platform/ui/Dispatch.h"
#include "res/resource.h"

#include <string>

namespace {

using platform::WindowKind;

// Drives the splash window on a simulated host whose clock and input the tests control. SetUp
// makes an owner window, names it as the application's main window and enables the splash; Open
// then asks for a splash and reads back the active one. Tests end it through the clock, the
// message pump, host input or the owner's end, and check both the host's window and
// GetActiveSplash. That active splash is shared by the whole process, so TearDown destroys the
// owner and requires that none is left for the next test.
class SplashTest : public HeadlessTest {
protected:
  void SetUp() override {
    // Fixed, because the expected position of the splash is worked out from these numbers.
    host.SetWorkArea(CRect(0, 0, 1024, 768));
    // A hidden owner, as the main frame is while it is created.
    ASSERT_TRUE(owner.Make(40, 30, 900, 700));
    // Draws nothing: for the owner only the number of paints matters.
    owner.onPaint = [](Surface&) {};
    app.m_pMainWnd = &owner;
    CSplashWindow::SetSplashEnabled(TRUE);
  }
  void TearDown() override {
    // Cleared before the window goes, so the application never points at a destroyed main window.
    app.m_pMainWnd = nullptr;
    // Some tests have already destroyed the owner, so this must also work without a window. A
    // splash still open at this point goes with its owner.
    owner.DestroyWindow();
    EXPECT_EQ(CSplashWindow::GetActiveSplash(), nullptr);
    HeadlessTest::TearDown();
  }

  // Opens a splash over the owner and gives its window.
  HWND Open() {
    // The outcome is read from the active splash: a null handle means that none came up, and with
    // one already showing its handle is given again.
    CSplashWindow::OpenSplash(&owner);
    const CSplashWindow* splash = CSplashWindow::GetActiveSplash();
    return splash ? splash->GetSafeHwnd() : HWND{};
  }
  // The owner is a popup too, so the count is 1 without a splash and 2 with one.
  int PopupCount() const { return static_cast<int>(host.FindWindows(WindowKind::Popup).size()); }

  // An application of the test's own, so that its messages pass the splash's filter.
  CQuorvelApp app;
  uitest::LogWnd owner;
};

TEST_F(SplashTest, OpensAtThePicturesSizeCentredOwnedTimedAndPaintedAtOnce) {
  const Surface picture = apptest::PictureOf(IDB_SPLASH);
  // Without a real picture the size and pixel checks below would compare nothing.
  ASSERT_GT(picture.width, 0);

  const HWND splash = Open();
  ASSERT_TRUE(splash);
  const auto& window = host.Window(splash);
  EXPECT_EQ(window.request.style, 0x90000000u) << "WS_POPUP | WS_VISIBLE: no caption or border";
  EXPECT_EQ(window.parent(), owner.m_hWnd);
  EXPECT_TRUE(window.visible);
  // The owner is hidden, so the work area is what it centres on.
  const int left = (1024 - picture.width) / 2;
  const int top = (768 - picture.height) / 2;
  EXPECT_EQ(window.rect, CRect(left, top, left + picture.width, top + picture.height));
  ASSERT_NE(host.Screen(splash), nullptr) << "painted before anything else runs";
  EXPECT_EQ(*host.Screen(splash), picture);
  EXPECT_EQ(window.presentCount, 1);
  EXPECT_TRUE(host.IsTimerSet(splash, 1));
}

TEST_F(SplashTest, RepaintsOverWhatItShowsWithoutErasing) {
  const HWND splash = Open();
  ASSERT_TRUE(splash);
  CSplashWindow::GetActiveSplash()->Invalidate(TRUE);
  // Invalidating only marks the window; the paint comes with the pending work. The count must go
  // from 1 to exactly 2.
  host.RunPending();
  EXPECT_EQ(*host.Screen(splash), apptest::PictureOf(IDB_SPLASH));
  EXPECT_EQ(host.Window(splash).presentCount, 2);
}

TEST_F(SplashTest, NoneWhenNotEnabledAndNeverASecondOne) {
  CSplashWindow::SetSplashEnabled(FALSE);
  EXPECT_FALSE(Open());
  EXPECT_EQ(PopupCount(), 1) << "the owner alone";

  CSplashWindow::SetSplashEnabled(TRUE);
  const HWND first = Open();
  ASSERT_TRUE(first);
  const CSplashWindow* shown = CSplashWindow::GetActiveSplash();
  // The handle and the object are both compared, so a second object made behind the same window
  // would show.
  EXPECT_EQ(Open(), first);
  EXPECT_EQ(CSplashWindow::GetActiveSplash(), shown);
  EXPECT_EQ(PopupCount(), 2);
}

TEST_F(SplashTest, ClosesFiveSecondsAfterItCameUp) {
  // The splash opens at 1234 and is due at 6234. The next step reaches 6233, where it must still
  // stand although more than 5000 has passed since the start.
  host.AdvanceTime(1234); // counted from its creation, not from the start
  const HWND splash = Open();
  host.AdvanceTime(4999);
  EXPECT_TRUE(host.Exists(splash));
  host.AdvanceTime(1);
  EXPECT_FALSE(host.Exists(splash));
  EXPECT_EQ(CSplashWindow::GetActiveSplash(), nullptr);
  EXPECT_FALSE(host.IsTimerSet(splash, 1));
}

TEST_F(SplashTest, ClosingBringsTheMainWindowUpToDateAtOnce) {
  ASSERT_TRUE(Open());
  // Set back after opening, so that only paints caused by the close are counted.
  owner.paints = 0;
  owner.Invalidate(TRUE);
  CSplashWindow::GetActiveSplash()->CloseSplash();
  // No message loop has run: the paint came from the close itself.
  EXPECT_EQ(owner.paints, 1);
  EXPECT_FALSE(owner.IsInvalid());
}

// A message with its name, used for the messages that close the splash and for those that leave
// it; the name appears in test names and failure texts.
struct Closing {
  const char* name;
  UINT message;
};
std::ostream& operator<<(std::ostream& os, const Closing& c) {
  return os << c.name;
}

class SplashClosingTest : public SplashTest, public testing::WithParamInterface<Closing> {};

TEST_P(SplashClosingTest, ClosesAndTheMessageStillArrives) {
  const HWND splash = Open();
  ASSERT_TRUE(splash);
  // Addressed to the owner, not to the splash, so the splash can only learn of it while the pump
  // is passing the message on.
  const MSG msg{owner.m_hWnd, GetParam().message, 0, 0};
  EXPECT_FALSE(platform::AfxPumpMessage(msg)) << "never consumed";
  EXPECT_FALSE(host.Exists(splash));
  EXPECT_EQ(CSplashWindow::GetActiveSplash(), nullptr);
  // Exactly one arrival: closing neither swallows the message nor sends it twice.
  EXPECT_EQ(owner.Seen(GetParam().message).size(), 1u);
}

TEST_P(SplashClosingTest, ClosesOnAMessageToTheSplashItself) {
  const HWND splash = Open();
  ASSERT_TRUE(splash);
  // The target window is destroyed while its own message is under way, and the pump must still
  // report it as not consumed.
  EXPECT_FALSE(platform::AfxPumpMessage(MSG{splash, GetParam().message, 0, 0}));
  EXPECT_FALSE(host.Exists(splash));
  EXPECT_EQ(CSplashWindow::GetActiveSplash(), nullptr);
}

// The names become part of the test names, which allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EightMessages, SplashClosingTest,
    testing::Values(Closing{"WM_KEYDOWN", 0x0100}, Closing{"WM_SYSKEYDOWN", 0x0104},
                    Closing{"WM_LBUTTONDOWN", 0x0201}, Closing{"WM_RBUTTONDOWN", 0x0204},
                    Closing{"WM_MBUTTONDOWN", 0x0207}, Closing{"WM_NCLBUTTONDOWN", 0x00A1},
                    Closing{"WM_NCRBUTTONDOWN", 0x00A4}, Closing{"WM_NCMBUTTONDOWN", 0x00A7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplashTest, MovingTheMouseOrReleasingAKeyOrButtonLeavesIt) {
  const HWND splash = Open();
  ASSERT_TRUE(splash);
  const Closing leaving[] = {
      {"WM_MOUSEMOVE", WM_MOUSEMOVE},
      {"WM_KEYUP", WM_KEYUP},
      {"WM_SYSKEYUP", WM_SYSKEYUP},
      {"WM_CHAR", WM_CHAR},
      {"WM_LBUTTONUP", WM_LBUTTONUP},
      {"WM_RBUTTONUP", WM_RBUTTONUP},
      {"WM_MBUTTONUP", WM_MBUTTONUP},
      {"WM_NCLBUTTONUP", 0x00A2},
      {"WM_PAINT", WM_PAINT},
      {"WM_COMMAND", WM_COMMAND},
      {"WM_TIMER of another", WM_TIMER},
      {"WM_SIZE", WM_SIZE},
  };
  for (const auto& message : leaving) {
    // For WM_TIMER the 7 is the timer's number, which differs from the splash's own timer 1. The
    // clock stands still throughout, so that timer cannot close the splash in between.
    platform::AfxPumpMessage(MSG{owner.m_hWnd, message.message, 7, 0});
    EXPECT_TRUE(host.Exists(splash)) << message;
  }
  EXPECT_EQ(CSplashWindow::GetActiveSplash()->GetSafeHwnd(), splash);
}

TEST_F(SplashTest, InputFromTheHostClosesIt) {
  struct Case {
    const char* name;
    std::function<void(platform::HeadlessHost&, HWND)> press;
  };
  const Case cases[] = {
      {"a key", [](auto& h, HWND w) { h.PressKey(w, 'N', KF_CONTROL); }},
      {"Alt with a key", [](auto& h, HWND w) { h.PressKey(w, 'F', KF_ALT); }},
      {"F10", [](auto& h, HWND w) { h.PressKey(w, VK_F10); }},
      {"a right click", [](auto& h, HWND w) { h.MouseDown(w, platform::MouseButton::Right); }},
      {"a click on a caption",
       [](auto& h, HWND w) { h.MouseDown(w, platform::MouseButton::Left, true); }},
  };
  for (const auto& c : cases) {
    // Each way of pressing gets a new splash, which also shows that one can be opened again after
    // the last has closed.
    const HWND splash = Open();
    ASSERT_TRUE(splash) << c.name;
    c.press(host, owner.m_hWnd);
    EXPECT_FALSE(host.Exists(splash)) << c.name;
  }
}

TEST_F(SplashTest, ClosesOnlyOnceWhateverComesAfter) {
  const HWND splash = Open();
  host.PressKey(owner.m_hWnd, VK_SPACE);
  ASSERT_FALSE(host.Exists(splash));
  // Its timer went with it; later input finds no splash.
  EXPECT_FALSE(host.IsTimerSet(splash, 1));
  // Taken after the close, so the growth checked below comes from later input and not from the key
  // that closed the splash.
  const auto before = owner.log.size();
  host.AdvanceTime(10000);
  host.PressKey(owner.m_hWnd, VK_SPACE);
  EXPECT_EQ(CSplashWindow::GetActiveSplash(), nullptr);
  EXPECT_EQ(owner.Seen(WM_TIMER).size(), 0u);
  EXPECT_GT(owner.log.size(), before) << "the key still reached the owner";
}

TEST_F(SplashTest, GoesWithItsOwner) {
  const HWND splash = Open();
  ASSERT_TRUE(splash);
  app.m_pMainWnd = nullptr;
  owner.DestroyWindow();
  EXPECT_FALSE(host.Exists(splash));
  EXPECT_EQ(CSplashWindow::GetActiveSplash(), nullptr);
  // Past the five seconds, so a timer left behind by the destroyed splash would have fired by now.
  host.AdvanceTime(6000);
  EXPECT_EQ(host.FindWindows(WindowKind::Popup).size(), 0u);
}

TEST_F(SplashTest, WithoutPicture102ThereIsNoneAndNothingIsLeftBehind) {
  apptest::ResourcesWithout noSplash(IDB_SPLASH);
  // Sized to the splash class, so an object made before the picture was found missing must have
  // been released, and only once.
  apptest::HeapWatch watch(sizeof(CSplashWindow));
  EXPECT_FALSE(Open());
  EXPECT_EQ(PopupCount(), 1);
  EXPECT_EQ(watch.Held(), 0);
  EXPECT_EQ(watch.ReleasedTwice(), 0);
  EXPECT_EQ(host.MessageBoxes().size(), 0u);
}

TEST_F(SplashTest, IsReleasedExactlyOnceHoweverItGoes) {
  struct Case {
    const char* name;
    std::function<void(platform::HeadlessHost&, uitest::LogWnd&)> end;
  };
  const Case cases[] = {
      {"the timer", [](auto& h, auto&) { h.AdvanceTime(5000); }},
      {"a key", [](auto& h, auto& o) { h.PressKey(o.m_hWnd, VK_ESCAPE); }},
      {"a click on it",
       [](auto& h, auto&) { h.MouseDown(CSplashWindow::GetActiveSplash()->GetSafeHwnd()); }},
      {"its owner's end", [](auto&, auto& o) { o.DestroyWindow(); }},
  };
  // Once first, so that what the framework keeps for good is made outside the watch.
  Open();
  // Runs out the timer of that first splash, so the first case does not start with one already
  // open.
  host.AdvanceTime(5000);
  for (const auto& c : cases) {
    // A case may have destroyed the owner. It is made again before the watch begins, which keeps
    // its memory out of the count.
    if (!owner.m_hWnd) {
      ASSERT_TRUE(owner.Make(40, 30, 900, 700));
    }
    apptest::HeapWatch watch(sizeof(CSplashWindow));
    ASSERT_TRUE(Open()) << c.name;
    c.end(host, owner);
    EXPECT_EQ(CSplashWindow::GetActiveSplash(), nullptr) << c.name;
    EXPECT_EQ(watch.ReleasedTwice(), 0) << c.name;
    EXPECT_EQ(watch.Held(), 0) << c.name;
  }
}

} // namespace
