// A frame's menus, tool bar and status bar on the headless host: what a choice or a click sends,
// and what greyed items and missing panes do.
#include "headless_host_fixture.h"

#include "platform/ui/StandardIds.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using hosttest::HostTest;
using platform::WindowKind;
using testing::ElementsAre;
using uitest::LogWnd;

// Exercises a frame's menu, tool bar and status bar, setting them up through the frame's peer and
// then choosing and clicking through the host as a user would. The frame is a LogWnd, so what it
// hears ends up in its log, and the tests compare that log with the expected messages. Each test
// lets the pending work run and clears the log before acting, where it looks at messages. Failures
// a test provokes on purpose have to be taken from the host, or the fixture's teardown reports
// them.
constexpr platform::MenuItem kFileItems[] = {
    {"&New\tCtrl+N", ID_FILE_NEW, 0},
    {"", 0, platform::MF_SEPARATOR},
    {"&Print...", ID_FILE_PRINT, platform::MF_GRAYED},
};
constexpr platform::MenuPopup kPopups[] = {{"&File", kFileItems}, {"&Help", {}}};
constexpr platform::MenuResource kMenu{128, kPopups};

// A main frame showing menu 128 above, its messages logged from here on.
class MenuFrameTest : public HostTest {
protected:
  // The kind is set before Make, as the window is created from it. Running the pending messages
  // before clearing keeps those of creation out of the log. The menu is a member declared ahead of
  // the frame, so it outlives the frame that was given its address.
  void SetUp() override {
    frame.kind = WindowKind::MDIFrame;
    ASSERT_TRUE(frame.Make(0, 0, 400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    frame.GetPeer()->AsFrame()->SetMenu(&menu);
    host.RunPending();
    frame.log.clear();
  }
  const platform::Menu menu = platform::Menu::FromResource(kMenu);
  LogWnd frame;
};

TEST_F(MenuFrameTest, ChoosingAMenuItemOpensItsPopupAndSkipsGreyedItems) {
  EXPECT_EQ(host.IsMenuItemEnabled(frame.m_hWnd, ID_FILE_PRINT), false);
  EXPECT_FALSE(host.ChooseMenuItem(frame.m_hWnd, ID_FILE_PRINT));
  frame.GetPeer()->AsFrame()->EnableMenuItem(ID_FILE_PRINT, true);
  frame.GetPeer()->AsFrame()->CheckMenuItem(ID_FILE_NEW, true);
  EXPECT_TRUE(host.ChooseMenuItem(frame.m_hWnd, ID_FILE_PRINT));
  EXPECT_FALSE(host.ChooseMenuItem(frame.m_hWnd, ID_APP_ABOUT)); // not on the menu
  EXPECT_EQ(host.IsMenuItemChecked(frame.m_hWnd, ID_FILE_NEW), true);
  EXPECT_EQ(host.IsMenuItemEnabled(frame.m_hWnd, ID_APP_ABOUT), std::nullopt);

  // Five messages from three attempts: the greyed Print gives a press and an opened popup, the
  // enabled Print gives both again and then the command, and About, being on no popup, gives
  // nothing.
  std::vector<UINT> messages;
  for (const MSG& m : frame.log)
    messages.push_back(m.message);
  // Each choice starts with the press on the menu bar, a greyed item's too.
  EXPECT_THAT(messages, ElementsAre(WM_NCLBUTTONDOWN, WM_INITMENUPOPUP, WM_NCLBUTTONDOWN,
                                    WM_INITMENUPOPUP, WM_COMMAND));
  EXPECT_EQ(frame.log[0].wParam, WPARAM{5}) << "HTMENU";
  // The File popup is the first on the bar, hence position 0.
  EXPECT_EQ(frame.log[1].lParam, 0);
  EXPECT_EQ(frame.log[4].wParam, WPARAM{ID_FILE_PRINT});
}

TEST_F(MenuFrameTest, APressThatPreTranslationTakesOpensNoMenuAndClicksNoToolButton) {
  frame.GetPeer()->AsFrame()->SetToolBar({nullptr, 16, 15, {{ID_FILE_NEW, "New"}}});
  // Print starts greyed; enabling it leaves the swallowed press as the one reason for the refusal
  // below.
  frame.GetPeer()->AsFrame()->EnableMenuItem(ID_FILE_PRINT, true);
  host.RunPending();
  frame.preTranslate = [](const MSG& m) {
    return m.message == WM_NCLBUTTONDOWN || m.message == WM_LBUTTONDOWN;
  };
  frame.log.clear();
  EXPECT_FALSE(host.ChooseMenuItem(frame.m_hWnd, ID_FILE_PRINT));
  EXPECT_FALSE(host.ClickToolButton(frame.m_hWnd, ID_FILE_NEW));
  EXPECT_TRUE(frame.Seen(WM_INITMENUPOPUP).empty());
  EXPECT_TRUE(frame.Seen(WM_COMMAND).empty());
}

TEST_F(HostTest, ToolButtonsClickOnlyWhenEnabled) {
  LogWnd frame;
  ASSERT_TRUE(frame.Make(0, 0, 400, 300, WS_POPUP | WS_VISIBLE));
  frame.GetPeer()->AsFrame()->SetToolBar(
      {nullptr, 16, 15, {{ID_FILE_NEW, "New"}, {0, ""}, {ID_FILE_PRINT, "Print"}}});
  frame.GetPeer()->AsFrame()->EnableToolButton(ID_FILE_PRINT, false);
  host.RunPending();
  frame.log.clear();
  EXPECT_TRUE(host.ClickToolButton(frame.m_hWnd, ID_FILE_NEW));
  EXPECT_FALSE(host.ClickToolButton(frame.m_hWnd, ID_FILE_PRINT));
  EXPECT_FALSE(host.ClickToolButton(frame.m_hWnd, 0)); // a separator
  EXPECT_EQ(host.IsToolButtonEnabled(frame.m_hWnd, ID_FILE_NEW), true);
  // Three clicks, one command: the greyed button and the separator send none.
  ASSERT_EQ(frame.Seen(WM_COMMAND).size(), 1u);
  EXPECT_EQ(frame.Seen(WM_COMMAND)[0].wParam, WPARAM{ID_FILE_NEW});
  // Every click is a press on the bar first, a greyed button's too; the command comes after.
  EXPECT_EQ(frame.Seen(WM_LBUTTONDOWN).size(), 3u);
  ASSERT_GE(frame.log.size(), 2u);
  EXPECT_EQ(frame.log[0].message, WM_LBUTTONDOWN);
  EXPECT_EQ(frame.log[1].message, WM_COMMAND);
  EXPECT_TRUE(host.Window(frame.m_hWnd).toolBarShown);
}

TEST_F(HostTest, StatusPanesTakeTextAndAMissingPaneIsAFailure) {
  LogWnd frame;
  ASSERT_TRUE(frame.Make(0, 0, 400, 300, WS_POPUP | WS_VISIBLE));
  frame.GetPeer()->AsFrame()->SetStatusPanes({"Ready", "", ""});
  frame.GetPeer()->AsFrame()->SetStatusText(1, "CAP");
  EXPECT_THAT(host.Window(frame.m_hWnd).statusPanes, ElementsAre("Ready", "CAP", ""));
  frame.GetPeer()->AsFrame()->ShowBar(false, false);
  EXPECT_FALSE(host.Window(frame.m_hWnd).statusBarShown);
  // Panes count from 0, so with three of them 3 is the first number past the end. Taking the
  // failure also clears it for the teardown.
  frame.GetPeer()->AsFrame()->SetStatusText(3, "NUM");
  EXPECT_THAT(host.TakeFailures(), ElementsAre("status pane 3 does not exist"));
}

} // namespace
