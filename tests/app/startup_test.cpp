// Start-up of the whole program: its order and outcome, the command lines, and the end.
#include "program_fixture.h"

#include <gmock/gmock.h>

namespace {

using apptest::MenuOf;
using apptest::ProgramTest;
using platform::WindowKind;
using testing::ElementsAre;

TEST_F(ProgramTest, PlainStartShowsTheMaximisedFrameOneSpreadWindowAndTheSplash) {
  bool looped = false;
  const int code = RunProgram({}, [&] {
    looped = true;
    const auto& main = Main();
    EXPECT_TRUE(main.visible);
    EXPECT_EQ(main.showCommand, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(main.maximized);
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
  std::vector<std::string> args = GetParam().args;
  for (auto& arg : args) {
    if (arg == "FILE") arg = file;
  }
  bool splash = false;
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
    EXPECT_FALSE(host().Exists(splash));
    EXPECT_EQ(CSplashWindow::GetActiveSplash(), nullptr);
  });
  EXPECT_TRUE(host().MessageBoxes().empty());
}

} // namespace
