// The headless host's windows: the sizes they are given and hear, their paints, and the input
// that reaches them or fails to.
#include "headless_host_fixture.h"

#include "platform/ui/StandardIds.h"

#include <gmock/gmock.h>

namespace {

using hosttest::HostTest;
using hosttest::ModalWnd;
using platform::WindowKind;
using testing::ElementsAre;
using uitest::LogWnd;

// A view that fills a child frame of 300 by 200, as a document's window holds it.
void MakeFramedView(LogWnd& frame, LogWnd& view) {
  // The kind is set before Make because the host sizes a window by its kind. The view asks for 0
  // by 0 and gets the frame's whole client area. A failed ASSERT leaves only this helper, so
  // callers wrap it in ASSERT_NO_FATAL_FAILURE.
  frame.kind = WindowKind::MDIChild;
  ASSERT_TRUE(frame.Make(0, 0, 300, 200, WS_POPUP));
  view.kind = WindowKind::View;
  ASSERT_TRUE(view.Make(0, 0, 0, 0, WS_CHILD | WS_VISIBLE, &frame));
}

TEST_F(HostTest, DefaultSizesFollowTheKindOfWindow) {
  host.SetWorkArea({0, 0, 800, 600});
  LogWnd frame;
  frame.kind = WindowKind::MDIFrame;
  ASSERT_TRUE(frame.Make(0, 0, 0, 0, WS_OVERLAPPEDWINDOW)); // no size given: the work area
  LogWnd child;
  child.kind = WindowKind::MDIChild;
  // The 10 by 10 at (5, 5) is not kept: an MDI child fills its frame, and the view below fills the
  // child in turn. Only the popup keeps the rectangle it asks for.
  ASSERT_TRUE(child.Make(5, 5, 10, 10, WS_CHILD, &frame));
  LogWnd view;
  view.kind = WindowKind::View;
  ASSERT_TRUE(view.Make(0, 0, 1, 1, WS_CHILD, &child));
  LogWnd popup;
  ASSERT_TRUE(popup.Make(30, 40, 200, 100, WS_POPUP, &frame));
  ModalWnd dlg;
  LogWnd controls[2];
  MakeDialog(dlg, controls, &popup);

  const auto rectOf = [&](const CWnd& w) { return host.Window(w.m_hWnd).rect; };
  EXPECT_EQ(rectOf(frame), CRect(0, 0, 800, 600));
  EXPECT_EQ(rectOf(child), CRect(0, 0, 800, 600));
  EXPECT_EQ(rectOf(view), CRect(0, 0, 800, 600));
  EXPECT_EQ(rectOf(popup), CRect(30, 40, 230, 140));
  // Dialog units: x * 6 / 4, y * 13 / 8, from the owner's corner.
  EXPECT_EQ(rectOf(dlg), CRect(45, 72, 195, 202));
  EXPECT_EQ(host.Window(dlg.m_hWnd).title, "Questions");
  // A control's rectangle is relative to its dialog, while the dialog's own is in screen
  // coordinates.
  EXPECT_EQ(rectOf(controls[0]), CRect(30, 65, 90, 91));
  EXPECT_EQ(host.Window(controls[1].m_hWnd).ClientSize(), CSize(120, 13));
  EXPECT_EQ(host.Window(controls[1].m_hWnd).title, "Hello");
  CRect screen;
  controls[0].GetWindowRect(&screen);
  // The dialog's corner (45, 72) added to the control's rectangle: 30 + 45 = 75, 65 + 72 = 137, 90
  // + 45 = 135 and 91 + 72 = 163.
  EXPECT_EQ(screen, CRect(75, 137, 135, 163));
}

TEST_F(HostTest, NewWindowsHearTheirSizeAndArePaintedOnceTheLoopRuns) {
  LogWnd wnd;
  ASSERT_TRUE(wnd.Make(0, 0, 64, 32));
  // Make only leaves the size message and the first paint waiting; RunPending delivers both. Until
  // then the window has no screen.
  EXPECT_TRUE(wnd.Seen(WM_SIZE).empty());
  EXPECT_EQ(host.Screen(wnd.m_hWnd), nullptr);
  host.RunPending();
  ASSERT_EQ(wnd.Seen(WM_SIZE).size(), 1u);
  // WM_SIZE packs the width in the low 16 bits and the height above them: 64 | (32 << 16) is
  // 2097216.
  EXPECT_EQ(wnd.Seen(WM_SIZE)[0].lParam, 64 | (32 << 16));
  ASSERT_NE(host.Screen(wnd.m_hWnd), nullptr);
  EXPECT_EQ(host.Screen(wnd.m_hWnd)->width, 64);
}

TEST_F(HostTest, SetClientSizeResizesTheWindowAndWhatFillsIt) {
  LogWnd frame;
  LogWnd view;
  ASSERT_NO_FATAL_FAILURE(MakeFramedView(frame, view));
  host.RunPending();
  // The first sizes and paints are dropped here, so the counts below belong to the resize alone.
  frame.log.clear();
  view.log.clear();

  // The new size is heard and painted within this call, so no RunPending is needed before the
  // checks.
  host.SetClientSize(frame.m_hWnd, {640, 480});
  CRect client;
  view.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 640, 480));
  ASSERT_EQ(frame.Seen(WM_SIZE).size(), 1u);
  EXPECT_EQ(frame.Seen(WM_SIZE)[0].lParam, 640 | (480 << 16));
  EXPECT_EQ(view.Seen(WM_SIZE).size(), 1u);
  // The resize repaints, with the new size.
  EXPECT_EQ(host.Screen(view.m_hWnd)->width, 640);
  EXPECT_FALSE(host.IsPaintPending(view.m_hWnd));
}

// Bars that take room: the client area is the window less the bars shown, and a bar that comes
// or goes is heard as a new size and repainted, as on a screen.
TEST_F(HostTest, ShownScrollBarsTakeTheirRoomFromTheClientArea) {
  // The first number is the width a vertical bar takes, the second the height a horizontal one
  // takes. From 300 by 200 they leave 300 - 15 = 285 and 200 - 12 = 188.
  host.SetScrollBarSize({15, 12});
  LogWnd frame;
  LogWnd view;
  ASSERT_NO_FATAL_FAILURE(MakeFramedView(frame, view));
  host.RunPending();
  EXPECT_EQ(host.Window(view.m_hWnd).ScrollBarSize(), CSize(15, 12));

  struct Step {
    bool horz;
    bool vert;
    CSize client;
  };
  // Each step flips at most one bar from the step before, starting with none shown. That is why a
  // step that changes anything expects exactly one WM_SIZE and one WM_PAINT; keep to this when
  // adding steps.
  constexpr Step kSteps[] = {
      {false, true, {285, 200}},  {true, true, {285, 188}},
      {true, false, {300, 188}},  {true, false, {300, 188}}, // unchanged: nothing heard
      {false, false, {300, 200}},
  };
  // Holds the size after the previous step, here the one without bars. A step counts as changed
  // only if its client size differs from this.
  CSize last{300, 200};
  for (const Step& step : kSteps) {
    SCOPED_TRACE(testing::Message() << "horz " << step.horz << " vert " << step.vert);
    view.log.clear();
    view.ShowScrollBar(SB_HORZ, step.horz);
    view.ShowScrollBar(SB_VERT, step.vert);
    CRect client;
    view.GetClientRect(&client);
    // The client area shrinks or grows at once; the messages are counted only after RunPending.
    EXPECT_EQ(client.Size(), step.client);
    host.RunPending();
    const bool changed = step.client != last;
    ASSERT_EQ(view.Seen(WM_SIZE).size(), changed ? 1u : 0u);
    EXPECT_EQ(view.Seen(WM_PAINT).size(), changed ? 1u : 0u);
    if (changed) {
      EXPECT_EQ(view.Seen(WM_SIZE)[0].lParam, step.client.cx | (step.client.cy << 16));
      EXPECT_EQ(host.Screen(view.m_hWnd)->width, step.client.cx);
      EXPECT_EQ(host.Screen(view.m_hWnd)->height, step.client.cy);
    }
    last = step.client;
  }
  // A resize keeps the shown bars' room out of the new size.
  view.ShowScrollBar(SB_VERT, TRUE);
  // The last step hid both bars and only the vertical one is back, so the view gets 640 - 15 = 625
  // across and the full 480 down.
  host.SetClientSize(frame.m_hWnd, {640, 480});
  CRect client;
  view.GetClientRect(&client);
  EXPECT_EQ(client.Size(), CSize(625, 480));
  EXPECT_EQ(view.Seen(WM_SIZE).back().lParam, 625 | (480 << 16));
}

TEST_F(HostTest, MaximisedTopLevelWindowsTakeTheWorkArea) {
  host.SetWorkArea({0, 20, 1000, 720});
  LogWnd frame;
  frame.kind = WindowKind::MDIFrame;
  ASSERT_TRUE(frame.Make(10, 10, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MAXIMIZE));
  const auto& record = host.Window(frame.m_hWnd);
  EXPECT_TRUE(record.visible);
  EXPECT_TRUE(record.maximized);
  // WS_MAXIMIZE overrides the rectangle given to Make. The work area starts at 20, so the height
  // heard below is 720 - 20 = 700.
  EXPECT_EQ(record.rect, CRect(0, 20, 1000, 720));
  // There is no RunPending in this test: WM_SIZE must already be in the log when Make returns, or
  // back() would have nothing to read.
  EXPECT_EQ(frame.Seen(WM_SIZE).back().lParam, 1000 | (700 << 16));
}

// One window, settled (its size heard, its first paint done) and its log emptied: what a case's
// press brings is all the log then holds.
template <class Case> class PressTest : public HostTest, public testing::WithParamInterface<Case> {
protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running with no window.
    ASSERT_TRUE(wnd.Make(0, 0, 10, 10));
    host.RunPending();
    wnd.log.clear();
  }
  LogWnd wnd;
};

// The modifiers are compared with lParam unchanged, and vk with wParam, for the key down and the
// key up alike.
struct KeyCase {
  UINT vk;
  LPARAM modifiers;
  UINT down, up;
};

using KeyTest = PressTest<KeyCase>;

TEST_P(KeyTest, PressesArriveAsKeyDownAndUp) {
  EXPECT_TRUE(host.PressKey(wnd.m_hWnd, GetParam().vk, GetParam().modifiers));
  // One PressKey brings the down and the up and nothing else, so no character message may turn up
  // between them.
  ASSERT_EQ(wnd.log.size(), 2u);
  for (const MSG& m : wnd.log) {
    EXPECT_EQ(m.wParam, GetParam().vk);
    EXPECT_EQ(m.lParam, GetParam().modifiers);
  }
  EXPECT_EQ(wnd.log[0].message, GetParam().down);
  EXPECT_EQ(wnd.log[1].message, GetParam().up);
}

// Alt, or F10 by itself, turns the pair into the WM_SYSKEY messages; Control and Shift leave the
// plain ones.
INSTANTIATE_TEST_SUITE_P(Cases, KeyTest,
                         testing::Values(KeyCase{'N', 0, WM_KEYDOWN, WM_KEYUP},
                                         KeyCase{'N', KF_CONTROL, WM_KEYDOWN, WM_KEYUP},
                                         KeyCase{VK_F6, KF_CONTROL | KF_SHIFT, WM_KEYDOWN,
                                                 WM_KEYUP},
                                         KeyCase{'S', KF_ALT, WM_SYSKEYDOWN, WM_SYSKEYUP},
                                         KeyCase{VK_F10, 0, WM_SYSKEYDOWN, WM_SYSKEYUP}));

// The nonClient flag chooses the WM_NC pair of messages for the same button.
struct MouseCase {
  platform::MouseButton button;
  bool nonClient;
  UINT down, up;
};

using MouseTest = PressTest<MouseCase>;

TEST_P(MouseTest, PressesArriveAsButtonDownAndUp) {
  EXPECT_TRUE(host.MouseDown(wnd.m_hWnd, GetParam().button, GetParam().nonClient, {3, 4}));
  ASSERT_EQ(wnd.log.size(), 2u);
  EXPECT_EQ(wnd.log[0].message, GetParam().down);
  EXPECT_EQ(wnd.log[1].message, GetParam().up);
  // The point is packed with x low and y high: 3 | (4 << 16) is 262147. The window sits at (0, 0),
  // so positions on the screen and in the window are the same here.
  EXPECT_EQ(wnd.log[0].lParam, 3 | (4 << 16));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MouseTest,
    testing::Values(MouseCase{platform::MouseButton::Left, false, WM_LBUTTONDOWN, WM_LBUTTONUP},
                    MouseCase{platform::MouseButton::Right, false, WM_RBUTTONDOWN, WM_RBUTTONUP},
                    MouseCase{platform::MouseButton::Middle, false, WM_MBUTTONDOWN, WM_MBUTTONUP},
                    MouseCase{platform::MouseButton::Left, true, WM_NCLBUTTONDOWN, WM_NCLBUTTONUP},
                    MouseCase{platform::MouseButton::Right, true, WM_NCRBUTTONDOWN,
                              WM_NCRBUTTONUP}));

TEST_F(HostTest, DisabledWindowsAndWhatIsInsideThemTakeNoInput) {
  LogWnd frame;
  LogWnd child;
  ASSERT_TRUE(frame.Make(0, 0, 100, 100, WS_POPUP | WS_VISIBLE));
  ASSERT_TRUE(child.Make(0, 0, 50, 50, WS_CHILD | WS_VISIBLE, &frame, 3));
  host.RunPending();
  // Only the frame is disabled. The child refuses the key below because of the window it is in,
  // not its own state.
  frame.EnableWindow(FALSE);
  frame.log.clear(); // the window hears that it is disabled
  child.log.clear();
  EXPECT_FALSE(host.PressKey(child.m_hWnd, 'A'));
  EXPECT_FALSE(host.MouseDown(frame.m_hWnd));
  EXPECT_FALSE(host.Command(frame.m_hWnd, ID_FILE_NEW));
  EXPECT_FALSE(host.CloseBox(frame.m_hWnd));
  EXPECT_TRUE(frame.log.empty());
  EXPECT_TRUE(child.log.empty());
  frame.EnableWindow(TRUE);
  // Enabling the frame is enough for the child to take input again.
  EXPECT_TRUE(host.PressKey(child.m_hWnd, 'A'));
}

TEST_F(HostTest, InputToAWindowThatIsGoneIsAFailure) {
  // Keeps the handle's value after the block ends and wnd, with its window, is destroyed.
  HWND gone;
  {
    LogWnd wnd;
    ASSERT_TRUE(wnd.Make(0, 0, 10, 10));
    gone = wnd.m_hWnd;
  }
  // The press is refused and also recorded as a failure, which the test takes so that it can check
  // the text.
  EXPECT_FALSE(host.PressKey(gone, 'A'));
  EXPECT_THAT(host.TakeFailures(), ElementsAre(testing::HasSubstr("gone")));
}

TEST_F(HostTest, AWindowThatKeepsAskingForPaintsDoesNotHangTheLoop) {
  LogWnd wnd;
  // Set before Make so that even the first paint asks for another. Each paint leaves a new one
  // waiting, so RunPending can return only by giving up, which it reports as a single failure.
  wnd.onPaint = [&](Surface&) { wnd.Invalidate(FALSE); };
  ASSERT_TRUE(wnd.Make(0, 0, 4, 4));
  host.RunPending();
  EXPECT_THAT(host.TakeFailures(), ElementsAre(testing::HasSubstr("never settles")));
}

} // namespace
