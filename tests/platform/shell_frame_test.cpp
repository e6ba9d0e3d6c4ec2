// Frames on the headless host: command routing, menus as children come and go, keys, prompts,
// tooltips, the status bar's panes and the bar toggles.
#include "shell_fixture.h"

#include "platform/ui/Dispatch.h"
#include "platform/ui/DocTemplate.h"

namespace shelltest {
namespace {

using platform::WindowKind;

TEST_F(ShellTest, CommandsGoViewThenDocumentThenChildThenMainFrameThenApplication) {
  const std::vector<std::string> handler = {"view", "document", "child frame", "main frame",
                                            "application"};
  RunApp({}, [&] {
    for (UINT n = 0; n < handler.size(); ++n) {
      SCOPED_TRACE(handler[n]);
      Events().clear();
      host.Command(MainHwnd(), kRouted + n);
      EXPECT_EQ(Events(), std::vector<std::string>{handler[n]});
    }
    // Nobody's command is greyed and does nothing.
    Events().clear();
    host.OpenMenu(MainHwnd(), -1);
    EXPECT_FALSE(host.ChooseMenuItem(MainHwnd(), kRouted + 5));
    EXPECT_TRUE(Events().empty());
  });
}

TEST_F(ShellTest, MenuBarIsTheActiveChildsTemplateMenuAndTheFramesWithoutOne) {
  RunApp({}, [&] {
    EXPECT_EQ(MainRecord().menu->resourceId, 129);
    host.Command(MainHwnd(), ID_FILE_NEW);
    const auto children = host.FindWindows(WindowKind::MDIChild, MainHwnd());
    ASSERT_EQ(children.size(), 2u);
    // Switching tabs follows the user's choice without a word back.
    host.SwitchChild(MainHwnd(), children[0]);
    EXPECT_EQ(MainRecord().title, "Quorvel - [Quorve1]");
    EXPECT_EQ(Main().MDIGetActive()->m_hWnd, children[0]);
    host.CloseBox(children[0]);
    EXPECT_EQ(MainRecord().menu->resourceId, 129);
    EXPECT_EQ(host.ActiveChild(MainHwnd()), children[1]);
    EXPECT_EQ(MainRecord().title, "Quorvel - [Quorve2]");
    host.CloseBox(children[1]);
    EXPECT_EQ(MainRecord().menu->resourceId, 128);
    EXPECT_EQ(MainRecord().title, "Quorvel");
    host.PressKey(MainHwnd(), 'N', KF_CONTROL);
    EXPECT_EQ(MainRecord().menu->resourceId, 129);
  });
}

// The caption brackets the active child's name only while that child is maximised, whoever
// changed its state last.
TEST_F(ShellTest, TheCaptionFollowsTheActiveChildRestoredAndMaximisedAgain) {
  RunApp({}, [&] {
    const HWND first = host.ActiveChild(MainHwnd());
    host.Maximise(first, false);
    EXPECT_EQ(MainRecord().title, "Quorvel - Quorve1");
    BOOL maximised = TRUE;
    Main().MDIGetActive(&maximised);
    EXPECT_FALSE(maximised);
    host.Command(MainHwnd(), ID_FILE_NEW);
    const HWND second = host.ActiveChild(MainHwnd());
    EXPECT_EQ(MainRecord().title, "Quorvel - [Quorve2]");
    // A window that isn't active changes nothing in the caption.
    host.Maximise(first, true);
    EXPECT_EQ(MainRecord().title, "Quorvel - [Quorve2]");
    host.Maximise(second, false);
    EXPECT_EQ(MainRecord().title, "Quorvel - Quorve2");
    host.SwitchChild(MainHwnd(), first);
    EXPECT_EQ(MainRecord().title, "Quorvel - [Quorve1]");
    host.Maximise(first, false);
    EXPECT_EQ(MainRecord().title, "Quorvel - Quorve1");
    host.Maximise(first, true);
    EXPECT_EQ(MainRecord().title, "Quorvel - [Quorve1]");
  });
}
// The host tells of every switch as it makes it, the frame's own too: a new child comes in front
// as it is made, and the neighbour of the one in front when that one goes. The frame takes those
// echoes for its own work, not the user's choice: a document opened hidden leaves the active one
// be, and closing the last one shown leaves none active.
TEST_F(ShellTest, TheHostsEchoesOfTheFramesOwnWorkChooseNoChild) {
  RunApp({}, [&] {
    CMDIChildWnd* shown = Main().MDIGetActive();
    ASSERT_NE(shown, nullptr);
    const HWND shownHwnd = shown->m_hWnd;
    ASSERT_NE(app.GetDocTemplates().front()->OpenDocumentFile(nullptr, FALSE), nullptr);
    const auto children = host.FindWindows(WindowKind::MDIChild, MainHwnd());
    ASSERT_EQ(children.size(), 2u);
    const HWND hidden = children[1];
    EXPECT_EQ(host.ActiveChild(MainHwnd()), hidden);
    EXPECT_EQ(Main().MDIGetActive(), shown);
    EXPECT_EQ(MainRecord().title, "Quorvel - [Quorve1]");

    host.SwitchChild(MainHwnd(), shownHwnd);
    EXPECT_EQ(Main().MDIGetActive(), shown);
    host.CloseBox(shownHwnd);
    EXPECT_EQ(host.ActiveChild(MainHwnd()), hidden);
    EXPECT_EQ(Main().MDIGetActive(), nullptr);
    EXPECT_EQ(MainRecord().menu->resourceId, 128);
    EXPECT_EQ(MainRecord().title, "Quorvel");
  });
}

// Frames are all bars and client windows: their paints keep no surface of their own, while the
// view inside still gets its picture.
TEST_F(ShellTest, FramesPaintNothingOfTheirOwnAndTheViewDoes) {
  RunApp({}, [&] {
    host.RunPending();
    const HWND child = host.ActiveChild(MainHwnd());
    const auto views = host.FindWindows(WindowKind::View, child);
    ASSERT_EQ(views.size(), 1u);
    Main().Invalidate();
    Main().UpdateWindow();
    CWnd* childFrame = CWnd::FromHandle(child);
    childFrame->Invalidate();
    childFrame->UpdateWindow();
    EXPECT_FALSE(Main().IsInvalid());
    EXPECT_FALSE(childFrame->IsInvalid());
    EXPECT_EQ(Main().GetBackingSurface(), nullptr);
    EXPECT_EQ(childFrame->GetBackingSurface(), nullptr);
    ASSERT_NE(CWnd::FromHandle(views[0])->GetBackingSurface(), nullptr);
    EXPECT_NE(host.Screen(views[0]), nullptr);
  });
}

TEST_F(ShellTest, TheReadingButtonIsGreyWithoutAWindowAndTheOtherStaysAvailable) {
  RunApp({}, [&] {
    EXPECT_EQ(host.IsToolButtonEnabled(MainHwnd(), ID_DO_READING), true);
    EXPECT_EQ(host.IsToolButtonEnabled(MainHwnd(), ID_APP_ABOUT), true);
    EXPECT_TRUE(host.ClickToolButton(MainHwnd(), ID_DO_READING));
    EXPECT_THAT(Events(), ::testing::Contains("reading"));
    host.CloseBox(host.ActiveChild(MainHwnd()));
    EXPECT_EQ(host.IsToolButtonEnabled(MainHwnd(), ID_DO_READING), false);
    EXPECT_EQ(host.IsToolButtonEnabled(MainHwnd(), ID_APP_ABOUT), true);
    EXPECT_FALSE(host.ClickToolButton(MainHwnd(), ID_DO_READING));
  });
}

TEST_F(ShellTest, KeysBecomeCommandsThroughTheAcceleratorTable) {
  RunApp({}, [&] {
    const HWND view = host.FindWindows(WindowKind::View).at(0);
    // Consumed: the key became a command.
    EXPECT_FALSE(host.PressKey(view, 'N', KF_CONTROL));
    EXPECT_EQ(ChildTitles().size(), 2u);
    // A command nobody handles does nothing, though the key is still taken.
    Events().clear();
    EXPECT_FALSE(host.PressKey(view, 'Z', KF_CONTROL));
    EXPECT_FALSE(host.PressKey(view, VK_BACK, KF_ALT));
    EXPECT_TRUE(Events().empty());
    // The modifiers must match exactly.
    EXPECT_TRUE(host.PressKey(view, 'N'));
    EXPECT_TRUE(host.PressKey(view, 'N', KF_CONTROL | KF_SHIFT));
    EXPECT_EQ(ChildTitles().size(), 2u);
  });
}

TEST_F(ShellTest, KeysInAnotherTopLevelWindowStillReachTheMainFramesKeys) {
  RunApp({}, [&] {
    // A borderless window owned by the frame, as the splash is.
    CWnd popup;
    ASSERT_TRUE(popup.CreateEx(0, "", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, MainHwnd(), 0));
    EXPECT_FALSE(host.PressKey(popup.m_hWnd, 'N', KF_CONTROL));
    EXPECT_EQ(ChildTitles().size(), 2u);
    // A disabled frame (a dialog is running) takes no keys from anywhere.
    Main().EnableWindow(FALSE);
    host.PressKey(popup.m_hWnd, 'N', KF_CONTROL);
    EXPECT_EQ(ChildTitles().size(), 2u);
    Main().EnableWindow(TRUE);
    popup.DestroyWindow();
  });
}

// The frame's modal state, as a modal dialog's run disables the frame: the windows it owns take
// no input either, nor does the frame from a host that hears a command on a part of it the
// toolkit keeps apart (a floating tool bar). A window disabled before stays so afterwards.
TEST_F(ShellTest, WhileTheFrameIsDisabledNothingItOwnsTakesInput) {
  RunApp({}, [&] {
    CWnd splash;
    CWnd disabledBefore;
    ASSERT_TRUE(splash.CreateEx(0, "", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, MainHwnd(), 0));
    ASSERT_TRUE(
        disabledBefore.CreateEx(0, "", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, MainHwnd(), 0));
    disabledBefore.EnableWindow(FALSE);
    const auto startReading = [&] {
      Events().clear();
      platform::AfxPumpMessage(MSG{MainHwnd(), WM_COMMAND, ID_DO_READING, 0});
      return Events() == std::vector<std::string>{"reading"};
    };

    Main().EnableWindow(FALSE);
    EXPECT_TRUE(Main().InModalState());
    EXPECT_FALSE(splash.IsWindowEnabled());
    EXPECT_FALSE(host.MouseDown(splash.m_hWnd));
    EXPECT_FALSE(startReading());

    Main().EnableWindow(TRUE);
    EXPECT_FALSE(Main().InModalState());
    EXPECT_TRUE(host.MouseDown(splash.m_hWnd));
    EXPECT_FALSE(disabledBefore.IsWindowEnabled());
    EXPECT_TRUE(startReading());
    splash.DestroyWindow();
    disabledBefore.DestroyWindow();
  });
}

// Focus given to the frame goes on to the view of its active spread window.
TEST_F(ShellTest, TheFrameHandsTheKeyboardToItsActiveView) {
  RunApp({}, [&] {
    host.Command(MainHwnd(), ID_FILE_NEW);
    const HWND active = host.ActiveChild(MainHwnd());
    const auto views = host.FindWindows(WindowKind::View, active);
    ASSERT_EQ(views.size(), 1u);
    CWnd::FromHandle(host.FindWindows(WindowKind::View).front())->SetFocus();
    Main().SetFocus();
    EXPECT_EQ(host.Focus(), views[0]);
    // Without a spread window the frame keeps it.
    for (const HWND child : host.FindWindows(WindowKind::MDIChild, MainHwnd()))
      host.CloseBox(child);
    Main().SetFocus();
    EXPECT_EQ(host.Focus(), MainHwnd());
  });
}

TEST_F(ShellTest, PromptsAndTooltipsKeepTheirBlanksAndIdleSaysReady) {
  RunApp({}, [&] {
    const auto& buttons = MainRecord().toolBar.value().buttons;
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].tooltip, " Start");
    EXPECT_EQ(buttons[1].tooltip, "Help");
    EXPECT_EQ(StatusPane(0), "Ready");
    const struct {
      UINT id;
      const char* prompt;
    } cases[] = {
        {ID_DO_READING, "Start the Tarot reading "},
        {ID_APP_ABOUT, "Help "},
        {ID_FILE_NEW, ""}, // no string: an empty line
        {ID_FILE_MRU_FILE1, "Open this document"},
        {0, "Ready"},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.id);
      host.Hover(MainHwnd(), c.id);
      EXPECT_EQ(StatusPane(0), c.prompt);
    }
  });
}

TEST_F(ShellTest, KeyIndicatorsShowWhileTheirKeyIsToggled) {
  RunApp({}, [&] {
    EXPECT_EQ(MainRecord().statusPanes, (std::vector<std::string>{"Ready", "", "", ""}));
    host.SetKeyToggled(VK_CAPITAL, true);
    host.SetKeyToggled(VK_SCROLL, true);
    host.RunPending();
    EXPECT_EQ(MainRecord().statusPanes, (std::vector<std::string>{"Ready", "CAP", "", "SCRL"}));
    host.SetKeyToggled(VK_CAPITAL, false);
    host.SetKeyToggled(VK_NUMLOCK, true);
    host.RunPending();
    EXPECT_EQ(MainRecord().statusPanes, (std::vector<std::string>{"Ready", "", "NUM", "SCRL"}));
  });
}

TEST_F(ShellTest, BarsToggleFromTheViewMenuWithCheckMarks) {
  RunApp({}, [&] {
    host.CloseBox(host.ActiveChild(MainHwnd()));
    EXPECT_TRUE(MainRecord().toolBarShown);
    host.OpenMenu(MainHwnd(), 1);
    EXPECT_EQ(host.IsMenuItemChecked(MainHwnd(), ID_VIEW_TOOLBAR), true);
    EXPECT_TRUE(host.ChooseMenuItem(MainHwnd(), ID_VIEW_TOOLBAR));
    EXPECT_FALSE(MainRecord().toolBarShown);
    host.OpenMenu(MainHwnd(), 1);
    EXPECT_EQ(host.IsMenuItemChecked(MainHwnd(), ID_VIEW_TOOLBAR), false);
    EXPECT_EQ(host.IsMenuItemChecked(MainHwnd(), ID_VIEW_STATUS_BAR), true);
    EXPECT_TRUE(host.ChooseMenuItem(MainHwnd(), ID_VIEW_STATUS_BAR));
    EXPECT_FALSE(MainRecord().statusBarShown);
  });
}

TEST_F(ShellTest, TheToolBarTakesItsButtonsAndStylesFromTheResource) {
  RunApp({}, [&] {
    const auto& bar = MainRecord().toolBar.value();
    ASSERT_NE(bar.picture, nullptr);
    EXPECT_EQ(bar.picture->width, 32);
    EXPECT_EQ(bar.picture->height, 15);
    EXPECT_EQ(bar.buttonWidth, 16);
    EXPECT_EQ(Main().toolBar.GetBarStyle() & (CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC),
              CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    EXPECT_EQ(Main().GetDockingStyle(), CBRS_ALIGN_ANY);
  });
}

// On a screen of twice the density the buttons' picture comes at that density, its buttons still
// 16 x 15 logical pixels.
TEST_F(ShellTest, AtScaleTwoTheToolBarsPictureComesAtTwiceTheDensity) {
  host.SetScale(2.0);
  RunApp({}, [&] {
    const auto& bar = MainRecord().toolBar.value();
    ASSERT_NE(bar.picture, nullptr);
    EXPECT_EQ(CSize(bar.picture->width, bar.picture->height), CSize(64, 30));
    EXPECT_EQ(bar.picture->scale, 2.0);
    EXPECT_EQ(CSize(bar.buttonWidth, bar.buttonHeight), CSize(16, 15));
  });
}

// The frame comes onto a screen of twice the density: its tool bar's picture comes again at it.
TEST_F(ShellTest, AtANewDensityTheToolBarsPictureComesAgainAtIt) {
  RunApp({}, [&] {
    ASSERT_EQ(MainRecord().toolBar.value().picture->scale, 1.0);
    host.SetScale(2.0);
    Main().SendMessage(WM_DPICHANGED, 192 | (192 << 16), 0);
    const auto& bar = MainRecord().toolBar.value();
    ASSERT_NE(bar.picture, nullptr);
    EXPECT_EQ(bar.picture->scale, 2.0);
    EXPECT_EQ(CSize(bar.picture->width, bar.picture->height), CSize(64, 30));
    EXPECT_EQ(CSize(bar.buttonWidth, bar.buttonHeight), CSize(16, 15));
  });
}

TEST(ShellRuntimeClass, NamesTheClassAndMakesOne) {
  const auto* info = RUNTIME_CLASS<TestDoc>();
  EXPECT_EQ(info->m_lpszClassName, "shelltest::TestDoc");
  EXPECT_EQ(info, RUNTIME_CLASS<TestDoc>());
  CDocument* made = info->CreateAs<CDocument>();
  ASSERT_NE(made, nullptr);
  delete made;
  // Not a view: nothing comes back and nothing is left behind.
  EXPECT_EQ(info->CreateAs<CView>(), nullptr);
  EXPECT_EQ(RUNTIME_CLASS<CView>()->CreateObject(), nullptr) << "CView is abstract";
}

} // namespace
} // namespace shelltest
