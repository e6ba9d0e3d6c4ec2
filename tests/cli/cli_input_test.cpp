// quorvel-cli as a user meets it: every bad input is one line on standard error and exit 2;
// help and version; the subject asked for in a terminal and the text wrapped to its width.
#include "cli_runner.h"

#include "deck/Journal.h"
#include "tests/deck/data_home.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace clitest {
namespace {

using testing::HasSubstr;

// The journal a case starts from: none at all, or these lines.
using JournalLines = std::optional<std::vector<std::string>>;

std::string GoodLine(std::int64_t seed) {
  journal::Reading r;
  r.time = "2026-12-18T21:05:09+01:00";
  r.seed = seed;
  r.subject = 12;
  for (int k = 0; k < 10; ++k)
    r.cards[static_cast<std::size_t>(k)] = {k * 7, k % 2 == 1};
  r.version = "1.0.0.1";
  return journal::Encode(r);
}

struct BadInput {
  const char* name;
  std::vector<std::string> args;
  JournalLines journal;
  std::vector<std::string> told; // what the one line on standard error says
};

std::ostream& operator<<(std::ostream& os, const BadInput& c) {
  return os << c.name;
}

const BadInput kBadInputs[] = {
    {"UnknownCard",
     {"read", "--subject", "Jester"},
     {},
     {"unknown subject card \"Jester\"", "The Page of Cups", "The King of Swords"}},
    {"ACardThatIsNoSubject", {"read", "--subject", "The Tower"}, {}, {"The Queen of Wands"}},
    {"UnknownSuit",
     {"read", "--suit", "coins", "--court", "king"},
     {},
     {"unknown suit \"coins\"", "cups, wands, pentacles, swords"}},
    {"UnknownCourt",
     {"read", "--suit", "cups", "--court", "jack"},
     {},
     {"unknown court \"jack\"", "page, knight, queen, king"}},
    {"SuitWithoutCourt", {"read", "--suit", "cups"}, {}, {"--suit and --court go together"}},
    {"TwoSubjects",
     {"read", "--subject", "Queen of Cups", "--no-subject"},
     {},
     {"give one subject"}},
    {"SeedWithAFraction", {"read", "--no-subject", "--seed", "12.5"}, {}, {"whole number", "12.5"}},
    {"SeedInWords", {"read", "--no-subject", "--seed", "soon"}, {}, {"whole number"}},
    {"NegativeSeed", {"read", "--no-subject", "--seed", "-3"}, {}, {"whole number"}},
    {"SeedWithoutValue", {"read", "--no-subject", "--seed"}, {}, {"--seed needs a value"}},
    {"UnknownFormat",
     {"read", "--no-subject", "--format", "xml"},
     {},
     {"unknown format \"xml\"", "text, json and markdown"}},
    {"HistoryInMarkdown",
     {"history", "--format", "markdown"},
     {std::vector<std::string>{}},
     {"text or json"}},
    {"NoSubjectWithoutATerminal", {"read"}, {}, {"no subject card and no terminal"}},
    // The range of seeds is what the deal takes from the clock, as the journal keeps it.
    {"SeedBeyondTheDeal",
     {"read", "--no-subject", "--seed", "4294967296"},
     {},
     {"from 0 to 4294967295", "4294967296"}},
    {"NoJournalForHistory", {"history"}, {}, {"there is no journal at", "readings.jsonl"}},
    {"NoJournalForShow", {"show", "latest"}, {}, {"there is no journal at"}},
    {"NoReadingN",
     {"show", "3"},
     {std::vector<std::string>{GoodLine(1), "garbage"}},
     {"holds 1 reading; there is no reading 3"}},
    {"AnEmptyJournal",
     {"show", "latest"},
     {std::vector<std::string>{"{\"cut"}},
     {"holds 0 readings"}},
    {"ReadingZero", {"show", "0"}, {std::vector<std::string>{GoodLine(1)}}, {"reading's number"}},
    {"ShowWithoutWhich", {"show"}, {}, {"show needs a reading's number or latest"}},
    {"UnknownCommand", {"deal"}, {}, {"unknown command \"deal\""}},
    {"UnknownOption",
     {"history", "--seed", "4"},
     {std::vector<std::string>{}},
     {"unknown option \"--seed\""}},
    {"NoCommand", {}, {}, {"no command"}},
};

class BadInputTest : public testing::TestWithParam<BadInput> {
protected:
  decktest::ScopedDataHome home;
};

TEST_P(BadInputTest, IsOneLineOnStandardErrorAndExitTwo) {
  const BadInput& c = GetParam();
  if (c.journal) {
    std::filesystem::create_directories(home.Journal().parent_path());
    std::ofstream out(home.Journal());
    for (const std::string& line : *c.journal)
      out << line << "\n";
  }
  const CliRun run = RunCli(c.args);
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(std::ranges::count(run.err, '\n'), 1) << run.err;
  EXPECT_THAT(run.err, testing::StartsWith("quorvel-cli: "));
  for (const std::string& part : c.told)
    EXPECT_THAT(run.err, HasSubstr(part));
  if (!c.journal) {
    EXPECT_FALSE(std::filesystem::exists(home.Journal())) << "nothing journaled";
  }
}

INSTANTIATE_TEST_SUITE_P(Cli, BadInputTest, testing::ValuesIn(kBadInputs),
                         [](const testing::TestParamInfo<BadInput>& info) {
                           return info.param.name;
                         });

TEST(CliTest, HelpAndVersionAnswerOnStandardOutput) {
  const CliRun help = RunCli({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_THAT(help.out, HasSubstr("Usage: quorvel-cli read"));
  EXPECT_THAT(help.out, HasSubstr("quorvel-cli history"));
  EXPECT_THAT(help.out, HasSubstr("quorvel-cli show N|latest"));
  EXPECT_EQ(help.err, "");
  const CliRun version = RunCli({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "quorvel-cli 1.0.0.1\n");
}

// Lines of terminal output as a person sees them: no carriage returns, no emphasis codes.
std::vector<std::string> ScreenLines(const std::string& output) {
  const std::string plain = std::regex_replace(
      std::regex_replace(output, std::regex("\x1b\\[[0-9;]*m"), ""), std::regex("\r"), "");
  std::vector<std::string> lines;
  std::istringstream in(plain);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

std::vector<std::string> WordsFromSubject(const std::string& output) {
  std::string text;
  for (const std::string& line : ScreenLines(output))
    text += line + " ";
  std::istringstream in(text.substr(std::min(text.find("Subject:"), text.size())));
  std::vector<std::string> words;
  for (std::string word; in >> word;)
    words.push_back(word);
  return words;
}

TEST(CliTest, InATerminalTheSubjectIsAskedForAsTheDialogsAskAndTextIsWrapped) {
  decktest::ScopedDataHome home;
  // A wrong answer first: the dialog's refusal, then the question again.
  const CliRun run = RunCliInTerminal({"read", "--seed", "5", "--no-journal"}, "9\nwands\n1\n", 60);
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_THAT(run.err, HasSubstr("CHOOSE SUBJECT CARD"));
  EXPECT_THAT(run.err,
              HasSubstr("wands      Represents a person with blue eyes and yellow or red hair."));
  EXPECT_THAT(run.err, HasSubstr("You must pick one to continue!"));
  EXPECT_THAT(run.err, HasSubstr("CHOOSE SUBJECT\n"));
  EXPECT_THAT(run.err, HasSubstr("Page       Represents a child."));
  EXPECT_THAT(run.out, HasSubstr("Subject: The Page of Wands"));
  for (const std::string& line : ScreenLines(run.out))
    EXPECT_LE(line.size(), 60u) << line;

  // The same reading printed to a pipe: plain, a paragraph to a line, and word for word the
  // same from the subject on (the heading carries the clock time).
  const CliRun piped =
      RunCli({"read", "--suit", "wands", "--court", "page", "--seed", "5", "--no-journal"});
  ASSERT_EQ(piped.code, 0);
  EXPECT_EQ(piped.out.find('\x1b'), std::string::npos);
  EXPECT_TRUE(std::ranges::any_of(ScreenLines(piped.out),
                                  [](const std::string& l) { return l.size() > 60; }));
  EXPECT_EQ(WordsFromSubject(run.out), WordsFromSubject(piped.out));
}

} // namespace
} // namespace clitest
