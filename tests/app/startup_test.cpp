// Start-up of the whole program: its order and outcome, the command lines, and the end.
#include "program_fixture.h"

#include <optional>

#include <gmock/gmock.h>

namespace {

using apptest::MenuOf;
using apptest::ProgramTest;
using platform::WindowKind;
using testing::ElementsAre;

// Runs the whole program on the headless host, from its arguments to its exit code. RunProgram
// takes the command line and a callback that looks at the program, or works it, while its windows
// are up. Checks inside the callback see live windows; checks after the call see what the end has
// left behind. What is needed later must therefore be copied out of the callback.
TEST_F(ProgramTest, PlainStartShowsTheMaximisedFrameOneSpreadWindowAndTheSplash) {
  // Shows that the callback ran at all; otherwise the checks inside it would be skipped without a
  // failure.
  bool looped = false;
  const int code = RunProgram({}, [&] {
    looped = true;
    const auto& main = Main();
    EXPECT_TRUE(main.visible);
    EXPECT_EQ(main.showCommand, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(main.maximized);
    // WS_VISIBLE is not among these bits: the frame is created hidden and becomes visible through
    // its show command.
    EXPECT_EQ(main.request.style, 0x01CF8000u) << "maximised, overlapped, titled";

    EXPECT_THAT(SpreadTitles(), ElementsAre("Quorve1"));
    const HWND spread = Spreads().front();
    EXPECT_TRUE(host().Window(spread).maximized);
    EXPECT_EQ(host().ActiveChild(MainFrame()), spread);
    EXPECT_EQ(main.menu, MenuOf(IDR_QUORVETYPE)) << "the spread window's menu";

    // Made while the frame was created: after the frame, before the first document.
    const HWND splash = Splash();
    ASSERT_TRUE(splash);
    EXPECT_EQ(host().Window(splash).parent(), MainFrame());
    // Handles serve as a record of creation order here, which relies on the host giving each new
    // window a higher one.
    EXPECT_LT(MainFrame(), splash);
    EXPECT_LT(splash, spread);
    EXPECT_TRUE(host().Window(splash).visible);

    ASSERT_TRUE(main.toolBar);
    EXPECT_TRUE(main.toolBarShown);
    EXPECT_TRUE(main.statusBarShown);
    EXPECT_EQ(main.statusPanes.size(), 4u);
  });
  EXPECT_TRUE(looped);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(CSplashWindow::GetActiveSplash(), nullptr) << "gone with the frame";
  EXPECT_TRUE(host().FindWindows(WindowKind::Popup).empty());
}

// One row of the table: the arguments, and the splash and window titles they must lead to.
struct CommandLine {
  const char* name;
  std::vector<std::string> args; // "FILE" is an existing file
  bool splash;
  std::vector<std::string> titles;
};
std::ostream& operator<<(std::ostream& os, const CommandLine& c) {
  return os << c.name;
}

class CommandLineTest : public ProgramTest, public testing::WithParamInterface<CommandLine> {};

TEST_P(CommandLineTest, DecidesTheSplashAndTheFirstWindow) {
  apptest::TempDir dir("command-line");
  const std::string file = dir.Write("reading.qvl", "some bytes");
  // The table is built before the temporary folder exists, so the real path can only be put in
  // place of "FILE" here.
  std::vector<std::string> args = GetParam().args;
  for (auto& arg : args) {
    if (arg == "FILE") arg = file;
  }
  bool splash = false;
  // Stays empty if the callback never runs, which fails in every row because each expects one
  // title.
  std::vector<std::string> titles;
  const int code = RunProgram(args, [&] {
    splash = Splash() != HWND{};
    titles = SpreadTitles();
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(splash, GetParam().splash);
  EXPECT_EQ(titles, GetParam().titles);
  EXPECT_TRUE(host().MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTest,
    testing::Values(CommandLine{"Nothing", {}, true, {"Quorve1"}},
                    CommandLine{"NoSplash", {"--nosplash"}, false, {"Quorve1"}},
                    CommandLine{"AFile", {"FILE"}, true, {"reading.qvl"}},
                    CommandLine{
                        "AFileWithoutSplash", {"--nosplash", "FILE"}, false, {"reading.qvl"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, AFileThatCannotBeOpenedEndsStartUp) {
  apptest::TempDir dir("missing");
  // No callback is given, since start-up ends before there is a window to look at.
  const int code = RunProgram({dir.PathOf("not-there.qvl")});
  EXPECT_NE(code, 0);
  ASSERT_EQ(host().MessageBoxes().size(), 1u) << "the framework says why";
  EXPECT_EQ(host().MessageBoxes().front().caption, "Quorvel");
  EXPECT_FALSE(MainFrame());
  EXPECT_TRUE(host().FindWindows(WindowKind::Popup).empty());
  EXPECT_EQ(CSplashWindow::GetActiveSplash(), nullptr);
}

TEST_F(ProgramTest, ExitWithSeveralSpreadWindowsAsksNothing) {
  RunProgram({"--nosplash"}, [&] {
    // One window from the start, one from Ctrl+N and one from the menu command make the three
    // expected below.
    host().PressKey(ActiveView(), 'N', KF_CONTROL);
    host().Command(MainFrame(), ID_FILE_NEW);
    ASSERT_EQ(Spreads().size(), 3u);
    host().Command(MainFrame(), ID_APP_EXIT);
    EXPECT_TRUE(host().QuitRequested());
  });
  EXPECT_TRUE(host().MessageBoxes().empty());
  EXPECT_TRUE(host().FileDialogs().empty());
  EXPECT_FALSE(MainFrame());
  EXPECT_TRUE(Spreads().empty());
}

TEST_F(ProgramTest, ClosingTheMainFrameWhileTheSplashShowsTakesItAlong) {
  RunProgram({}, [&] {
    const HWND splash = Splash();
    ASSERT_TRUE(splash);
    host().CloseBox(MainFrame());
    // Checked inside the callback, so the splash must go together with the frame and not only when
    // the program ends.
    EXPECT_FALSE(host().Exists(splash));
    EXPECT_EQ(CSplashWindow::GetActiveSplash(), nullptr);
  });
  EXPECT_TRUE(host().MessageBoxes().empty());
}

// A press anywhere closes the splash, and the same press does what it would have done.
TEST_F(ProgramTest, AToolBarClickClosesTheSplashAndStartsTheReadingFromTheSamePress) {
  RunProgram({}, [&] {
    const HWND splash = Splash();
    ASSERT_TRUE(splash);
    // Three outcomes stay apart: empty if the dialog never opened, true if the splash was still
    // there, false if it had gone. Only the last passes.
    std::optional<bool> splashAtFirstDialog;
    // Makes the answer to one dialog: press the given control, then OK; 0 means OK alone. The
    // number is captured by value because the answer runs after this call has returned.
    const auto choose = [](int control) {
      return [control](platform::HeadlessHost& h, HWND dialog) {
        if (control) h.ClickControl(dialog, control);
        h.ClickControl(dialog, IDOK);
      };
    };
    // All the answers are set up before the click, because the whole reading runs inside it: suit,
    // court card, shuffle and ten interpretations, 13 dialogs in all.
    host().ExpectModal(IDD_SUIT, [&](platform::HeadlessHost& h, HWND dialog) {
      // Either a window still standing or an object still registered counts as a splash.
      splashAtFirstDialog = h.Exists(splash) || CSplashWindow::GetActiveSplash();
      choose(IDC_CUPS)(h, dialog);
    });
    host().ExpectModal(IDD_COURT, choose(IDC_PAGE));
    host().ExpectModal(IDD_SHUFFLE, choose(0));
    for (int position = 1; position <= 10; ++position)
      host().ExpectModal(IDD_INTERPRET, choose(0));
    EXPECT_TRUE(host().ClickToolButton(MainFrame(), ID_DO_READING));
    EXPECT_EQ(splashAtFirstDialog, false);
  });
}

TEST_F(ProgramTest, AMenuChoiceOrAToolBarClickClosesTheSplashBeforeItsCommandRuns) {
  for (const bool fromMenu : {true, false}) {
    SCOPED_TRACE(fromMenu ? "menu" : "tool bar");
    RunProgram({}, [&] {
      const HWND splash = Splash();
      ASSERT_TRUE(splash);
      std::optional<bool> splashAtAboutBox;
      // Samples the splash from inside the about box, the earliest point at which the command can
      // be seen to run.
      host().ExpectModal(IDD_ABOUTBOX, [&](platform::HeadlessHost& h, HWND dialog) {
        splashAtAboutBox = h.Exists(splash);
        h.ClickControl(dialog, IDOK);
      });
      EXPECT_TRUE(fromMenu ? host().ChooseMenuItem(MainFrame(), ID_APP_ABOUT)
                           : host().ClickToolButton(MainFrame(), ID_APP_ABOUT));
      EXPECT_EQ(splashAtAboutBox, false);
    });
    // The second pass needs a fresh host, since the first program has already ended on this one.
    NewHost();
  }
}

} // namespace
