// The command line: which forms open, print, answer or refuse, and when the splash may show.
#include "platform/ui/CommandLineInfo.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WinMain.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// One command line without the program's name, and what the parse should make of it. Where the
// command is AppBadParameters the test compares neither file nor deck, so those entries are mere
// fillers in such rows. The deck folder stands last with a default so that rows without one can
// leave it out.
struct Case {
  std::vector<std::string> args;
  int command;
  std::string file;
  bool splash;
  std::string deck = {};
  // GoogleTest prints a failing row through this. The quotes keep the borders between arguments
  // visible: {"-p", "a.txt"} prints as quorvel '-p' 'a.txt'.
  friend std::ostream& operator<<(std::ostream& os, const Case& c) {
    os << "quorvel";
    for (const auto& a : c.args)
      os << " '" << a << "'";
    return os;
  }
};

using Info = CCommandLineInfo;

class CommandLineTest : public ::testing::TestWithParam<Case> {};

// The application's parse without running it: AfxWinMain hands the command line over and the
// application's InitInstance parses it into `parsed`, then ends the run.
class ParsingApp : public CWinApp {
public:
  BOOL InitInstance() override {
    ParseCommandLine(parsed);
    return FALSE;
  }
  CCommandLineInfo parsed;
};

TEST_P(CommandLineTest, ParsesIntoTheShellCommand) {
  const Case& c = GetParam();
  // The application must exist before AfxWinMain is called, since that gets only argc and argv and
  // has to find the application by itself.
  ParsingApp app;
  std::vector<std::string> args = c.args;
  args.insert(args.begin(), "quorvel");
  std::vector<char*> argv;
  // The pointers lead into the strings of args, so args must not grow or change from here on.
  for (auto& a : args)
    argv.push_back(a.data());
  // The closing null is not counted in argc: for {"-p", "a.txt"} argc is 3 and argv holds four
  // pointers.
  argv.push_back(nullptr);
  AfxWinMain(static_cast<int>(args.size()), argv.data());
  EXPECT_EQ(app.parsed.m_nShellCommand, c.command) << app.parsed.m_strError;
  if (c.command != Info::AppBadParameters) {
    EXPECT_EQ(app.parsed.m_strFileName, c.file);
    EXPECT_EQ(app.parsed.m_strDeckFolder, c.deck);
  }
  // BOOL is an integer, so it is turned into a bool before the two are compared.
  EXPECT_EQ(app.parsed.m_bShowSplash != FALSE, c.splash);
}

// Order counts: "-p a.txt" prints, while "a.txt -p" is refused. After "--" everything is a file
// name, so "-- --help" opens a file called --help, and a lone "-" is a file name too. Printing,
// help, version and refusals expect no splash even without --nosplash. "/p" is an option on
// Windows alone and a plain path elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Forms, CommandLineTest,
    ::testing::Values(Case{{}, Info::FileNew, "", true},
                      Case{{"reading.txt"}, Info::FileOpen, "reading.txt", true},
                      Case{{"/home/me/reading.txt"}, Info::FileOpen, "/home/me/reading.txt", true},
                      Case{{"--nosplash"}, Info::FileNew, "", false},
                      Case{{"--nosplash", "a.txt"}, Info::FileOpen, "a.txt", false},
                      Case{{"-p", "a.txt"}, Info::FilePrint, "a.txt", false},
                      Case{{"--print", "a.txt"}, Info::FilePrint, "a.txt", false},
                      Case{{"a.txt", "-p"}, Info::AppBadParameters, "", false},
                      Case{{"-p"}, Info::AppBadParameters, "", false},
                      Case{{"-p", "--nosplash"}, Info::AppBadParameters, "", false},
                      Case{{"--help"}, Info::AppShowHelp, "", false},
                      Case{{"--version"}, Info::AppShowVersion, "", false},
                      Case{{"--frobnicate"}, Info::AppBadParameters, "", false},
                      Case{{"--frobnicate", "--help"}, Info::AppBadParameters, "", false},
                      Case{{"a.txt", "b.txt"}, Info::AppBadParameters, "", false},
                      Case{{"--", "--help"}, Info::FileOpen, "--help", true},
                      Case{{"--", "-p"}, Info::FileOpen, "-p", true},
                      Case{{"-p", "--", "-x.txt"}, Info::FilePrint, "-x.txt", false},
                      Case{{"-"}, Info::FileOpen, "-", true},
                      Case{{"--deck", "cards"}, Info::FileNew, "", true, "cards"},
                      Case{{"a.txt", "--deck", "cards"}, Info::FileOpen, "a.txt", true, "cards"},
                      Case{{"--deck", "cards", "a.txt"}, Info::FileOpen, "a.txt", true, "cards"},
                      Case{{"-p", "a.txt", "--deck", "d"}, Info::FilePrint, "a.txt", false, "d"},
                      Case{{"--deck"}, Info::AppBadParameters, "", false},
                      Case{{"--deck", "--nosplash"}, Info::AppBadParameters, "", false},
                      Case{{"-p", "--deck", "d"}, Info::AppBadParameters, "", false}
#if defined(_WIN32)
                      ,
                      Case{{"/p", "a.txt"}, Info::FilePrint, "a.txt", false},
                      Case{{"/nosplash"}, Info::FileNew, "", false},
                      Case{{"/data/a.txt"}, Info::FileOpen, "/data/a.txt", true}
#else
                      ,
                      Case{{"/p"}, Info::FileOpen, "/p", true}
#endif
                      ));

} // namespace
