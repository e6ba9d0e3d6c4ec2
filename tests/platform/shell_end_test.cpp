// How a run ends and what it leaves: the profile written whenever the recent files change, and a
// signal ending the run as File Exit does.
#include "shell_fixture.h"

#include <csignal>

namespace shelltest {
namespace {

using platform::MemoryProfile;
using platform::WindowKind;

TEST_F(ShellTest, TheProfileIsWrittenAsSoonAsTheRecentFilesChange) {
  const std::string a = MakeFile("a.txt", "1");
  const std::string gone = folder_ + "/gone.txt";
  host.GetProfile().SetContents({{"Recent File List", {{"File1", gone}}}});
  RunApp({}, [&] {
    host.AnswerFileDialog(a);
    host.Command(MainHwnd(), ID_FILE_OPEN);
    EXPECT_EQ(host.GetProfile().GetFlushed().at("Recent File List"),
              (MemoryProfile::Section{{"File1", a}, {"File2", gone}}));
    host.Command(MainHwnd(), ID_FILE_MRU_FILE1 + 1); // gone: it leaves the list
    EXPECT_EQ(host.GetProfile().GetFlushed().at("Recent File List"),
              (MemoryProfile::Section{{"File1", a}}));
  });
}

class SignalTest : public ShellTest, public ::testing::WithParamInterface<int> {};

TEST_P(SignalTest, EndsTheRunAsFileExitDoesWith128PlusItsNumber) {
  const std::string a = MakeFile("a.txt", "1");
  const int code = RunApp({a}, [&] {
    host.PressKey(MainHwnd(), 'N', KF_CONTROL);
    app.EndOnSignal(GetParam(), false);
    EXPECT_TRUE(host.FindWindows(WindowKind::MDIFrame).empty());
    EXPECT_TRUE(host.FindWindows(WindowKind::MDIChild).empty());
  });
  EXPECT_EQ(code, 128 + GetParam());
  EXPECT_EQ(host.GetProfile().GetFlushed().at("Recent File List"),
            (MemoryProfile::Section{{"File1", a}}));
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalTest,
                         ::testing::Values(SIGTERM, SIGINT
#if defined(SIGHUP)
                                           ,
                                           SIGHUP
#endif
                                           ));

} // namespace
} // namespace shelltest
