// quorvel-cli as a user meets it: every bad input is one line on standard error and exit 2;
// help and version; the subject asked for in a terminal and the text wrapped to its width.
#include "cli_runner.h"

#include "deck/Journal.h"
#include "tests/deck/data_home.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <sstream>

namespace clitest {
namespace {

using testing::HasSubstr;

// The journal a case starts from: none at all, or these lines.
using JournalLines = std::optional<std::vector<std::string>>;

// A line that the journal's reader accepts, with only the seed left to the caller. The cards are
// 0, 7, 14 and so on to 63, all different, every second one reversed.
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

// One command line that must fail. The name becomes part of the test's name, so it must be unique
// and made of letters and digits.
struct BadInput {
  const char* name;
  std::vector<std::string> args;
  // Mind the braces in the table: {} is no journal at all, while {std::vector<std::string>{}} is a
  // journal file with nothing in it. Only the first also asks for the check that no journal was
  // created.
  JournalLines journal;
  // Each part has to be found, in whatever order, within the same line.
  std::vector<std::string> told; // what the one line on standard error says
  // Bad input is 2. The picture that can't be written overrides it with 1, since its command line
  // is in order and the work itself fails.
  int code = 2;
};

std::ostream& operator<<(std::ostream& os, const BadInput& c) {
  return os << c.name;
}

// A reading's number is its line in the journal, and a garbled line keeps its place: after one
// good line and "garbage", reading 2 is no reading and reading 3 is past the end. A journal with
// nothing but a cut-off line counts as having no readings. The rows for "latest" without a journal
// and with such a journal expect the same message.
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
    // The deal seeds an unsigned int: 2^32 would deal as 0 without a word.
    {"SeedPastTheDeal",
     {"read", "--no-subject", "--seed=4294967296"},
     {},
     {"from 0 to 4294967295", "4294967296"}},
    {"SeedWithoutValue", {"read", "--no-subject", "--seed"}, {}, {"--seed"}},
    {"SeedAndAt",
     {"read", "--no-subject", "--seed", "3", "--at", "2026-12-18 21:05:09"},
     {},
     {"--seed or --at"}},
    {"NoSuchDay", {"read", "--no-subject", "--at", "2026-02-30 10:00:00"}, {}, {"--at takes"}},
    {"AtInWords", {"read", "--no-subject", "--at", "tonight"}, {}, {"--at takes", "tonight"}},
    {"UnknownFormat",
     {"read", "--no-subject", "--format", "xml"},
     {},
     {"unknown format \"xml\"", "text, json and markdown"}},
    {"HistoryInMarkdown",
     {"history", "--format=markdown"},
     {std::vector<std::string>{}},
     {"text and json"}},
    {"UnknownColor",
     {"history", "--color", "sometimes"},
     {std::vector<std::string>{}},
     {"auto, always or never"}},
    {"CountInWords", {"history", "-n", "some"}, {std::vector<std::string>{}}, {"-n takes"}},
    {"UnwritablePicture",
     {"read", "--no-subject", "--no-journal", "--png", "/proc/version/spread.png"},
     {},
     {"the picture /proc/version/spread.png was not written"},
     1},
    {"NoSubjectWithoutATerminal", {"read"}, {}, {"no subject card and no terminal"}},
    {"NoJournalForShow", {"show", "latest"}, {}, {"no readings yet in the journal"}},
    {"NoReadingOnTheLine",
     {"show", "3"},
     {std::vector<std::string>{GoodLine(1), "garbage"}},
     {"there is no reading on line 3"}},
    {"AGarbledLine",
     {"show", "2"},
     {std::vector<std::string>{GoodLine(1), "garbage"}},
     {"there is no reading on line 2"}},
    {"AnEmptyJournal",
     {"show", "latest"},
     {std::vector<std::string>{"{\"cut"}},
     {"no readings yet"}},
    {"ReadingZero", {"show", "0"}, {std::vector<std::string>{GoodLine(1)}}, {"reading's number"}},
    {"ShowWithoutWhich", {"show"}, {}, {"show needs a reading's number or latest"}},
    {"UnknownCommand", {"deal"}, {}, {"unknown command \"deal\""}},
    {"UnknownOption",
     {"history", "--seed", "4"},
     {std::vector<std::string>{}},
     {"unknown option or argument \"--seed\" for history"}},
    {"AQuestionForShow",
     {"show", "latest", "--question", "why"},
     {std::vector<std::string>{GoodLine(1)}},
     {"\"--question\" for show"}},
    {"AfterTheEndOfOptions", {"read", "--no-subject", "--", "--seed"}, {}, {"\"--seed\" for read"}},
    {"NoCommand", {}, {}, {"no command"}},
};

class BadInputTest : public testing::TestWithParam<BadInput> {
protected:
  // Made afresh for each case, so no case sees a journal that another one left.
  decktest::ScopedDataHome home;
};

TEST_P(BadInputTest, IsOneLineOnStandardErrorAndItsExitCode) {
  const BadInput& c = GetParam();
  if (c.journal) {
    std::filesystem::create_directories(home.Journal().parent_path());
    // The stream closes at the end of this block, so the lines are on disk before quorvel-cli
    // starts.
    std::ofstream out(home.Journal());
    for (const std::string& line : *c.journal)
      out << line << "\n";
  }
  const CliRun run = RunCli(c.args);
  EXPECT_EQ(run.code, c.code);
  // Standard output stays empty, so a script that reads it never takes an error for a result.
  EXPECT_EQ(run.out, "");
  // Exactly one line break: neither a second message nor a usage text may follow.
  EXPECT_EQ(std::ranges::count(run.err, '\n'), 1) << run.err;
  EXPECT_THAT(run.err, testing::StartsWith("quorvel-cli: "));
  for (const std::string& part : c.told)
    EXPECT_THAT(run.err, HasSubstr(part));
  if (!c.journal) {
    // A refused command must not leave an empty journal behind. This can be asked only where the
    // case did not write the file itself.
    EXPECT_FALSE(std::filesystem::exists(home.Journal())) << "nothing journaled";
  }
}

// The case's own name replaces googletest's running number, so a failure tells which input it was.
INSTANTIATE_TEST_SUITE_P(Cli, BadInputTest, testing::ValuesIn(kBadInputs),
                         [](const testing::TestParamInfo<BadInput>& info) {
                           return info.param.name;
                         });

// Splits the text at its line breaks. Blank lines are kept, and a last line without a break still
// counts.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

TEST(CliTest, HelpAndVersionAnswerOnStandardOutputInEightyColumns) {
  const CliRun help = RunCli({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_THAT(help.out, HasSubstr("Usage: quorvel-cli [OPTIONS] [COMMAND]"));
  for (const char* part :
       {"read", "history", "show", "--color", "Exit status: 0 done, 1 failed", "2 bad input"})
    EXPECT_THAT(help.out, HasSubstr(part));
  EXPECT_EQ(help.err, "");
  for (const char* version : {"--version", "-V"}) {
    const CliRun run = RunCli({version});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "quorvel-cli 1.0.0.1\n");
  }
  // Each command's own help, not the whole.
  const std::pair<const char*, const char*> commands[] = {
      {"read", "--question"}, {"history", "--count"}, {"show", "--deal-again"}};
  // Each option in the table belongs to one command only, so finding another command's option
  // means the whole help was printed. The names are compared as string_view because comparing two
  // const char* would compare addresses.
  for (const auto& [command, option] : commands) {
    for (const char* flag : {"--help", "-h"}) {
      const CliRun run = RunCli({command, flag});
      EXPECT_EQ(run.code, 0) << command;
      EXPECT_THAT(run.out, HasSubstr(std::string("Usage: quorvel-cli ") + command));
      EXPECT_THAT(run.out, HasSubstr(option));
      for (const auto& [other, otherOption] : commands)
        if (std::string_view(other) != command) {
          EXPECT_THAT(run.out, testing::Not(HasSubstr(otherOption)));
        }
    }
  }
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                               {"read", "--help"},
                                               {"history", "--help"},
                                               {"show", "--help"}}) {
    // Lines returns copies, so the CliRun made in this expression need not outlive it. The length
    // is in bytes, which equals columns as long as the help is plain ASCII.
    for (const std::string& line : Lines(RunCli(args).out))
      EXPECT_LE(line.size(), 80u) << args.front() << ": " << line;
  }
}

// The options as people write them: "=" or a blank, short forms, one letter with its value.
TEST(CliTest, OptionsTakeTheirValuesEitherWayAndHaveShortForms) {
  decktest::ScopedDataHome home;
  // Five spellings of one request: values after a blank, after "=", short forms with the card in
  // small letters, a value joined to its letter with the card split into suit and court, and a
  // general option before the command.
  const std::vector<std::vector<std::string>> sameReading = {
      {"read", "--subject", "Queen of Cups", "--seed", "5", "--format", "json", "--no-journal"},
      {"read", "--subject=Queen of Cups", "--seed=5", "--format=json", "--no-journal"},
      {"read", "-s", "queen of cups", "--seed", "5", "-f", "json", "--no-journal"},
      {"read", "--no-journal", "-fjson", "--suit", "cups", "--court=queen", "--seed", "5"},
      {"--color=never", "read", "-s", "Queen of Cups", "--seed", "5", "-f", "json", "--no-journal"},
  };
  std::optional<nlohmann::json> first;
  for (const auto& args : sameReading) {
    const CliRun run = RunCli(args);
    ASSERT_EQ(run.code, 0) << run.err;
    nlohmann::json reading = nlohmann::json::parse(run.out);
    reading.erase("time"); // the clock's, which may tick between two runs
    // The first spelling sets the measure and is compared with itself; the other four are compared
    // with it.
    if (!first) first = reading;
    EXPECT_EQ(reading, *first) << "the same reading, however the options are written";
  }
  // This is 2^32 - 1. One more, 4294967296, is refused in the table of bad inputs, so the two
  // together pin down the limit.
  EXPECT_EQ(RunCli({"read", "--no-subject", "--seed", "4294967295", "--no-journal"}).code, 0)
      << "the largest seed the deal takes";
}

// Lines of terminal output as a person sees them: no carriage returns, no emphasis codes.
std::vector<std::string> ScreenLines(const std::string& output) {
  // A terminal turns each line break into a carriage return and a line break, and the return would
  // add one to every measured length. Only sequences ending in "m" are taken out; any other escape
  // sequence stays and counts towards the width.
  const std::string plain = std::regex_replace(
      std::regex_replace(output, std::regex("\x1b\\[[0-9;]*m"), ""), std::regex("\r"), "");
  std::vector<std::string> lines;
  std::istringstream in(plain);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Gives the words from "Subject:" to the end, leaving out the heading before it. Lines are joined
// with a blank so that the last word of one does not run into the first of the next.
std::vector<std::string> WordsFromSubject(const std::string& output) {
  std::string text;
  for (const std::string& line : ScreenLines(output))
    text += line + " ";
  // When "Subject:" is missing, find gives npos, and substr would throw on it. Held to the text's
  // size, it starts at the end and gives no words.
  std::istringstream in(text.substr(std::min(text.find("Subject:"), text.size())));
  std::vector<std::string> words;
  for (std::string word; in >> word;)
    words.push_back(word);
  return words;
}

// The words of a text however it was wrapped.
std::string Joined(const std::string& output) {
  // One blank goes between words and none at the start, so a sentence can be looked for whole even
  // where the width broke it over two lines.
  std::string text;
  for (const std::string& line : ScreenLines(output)) {
    std::istringstream in(line);
    for (std::string word; in >> word;)
      text += (text.empty() ? "" : " ") + word;
  }
  return text;
}

TEST(CliTest, InATerminalTheSubjectIsAskedForAsTheDialogsAskAndTextIsWrapped) {
  decktest::ScopedDataHome home;
  // A narrow, a medium and a wide terminal; the same answers must work in each. The 9 lies outside
  // the four choices and is refused, "wands" answers by name, and 1 picks the Page.
  for (const int columns : {40, 60, 120}) {
    // A wrong answer first: the dialog's refusal, then the question again.
    const CliRun run =
        RunCliInTerminal({"read", "--seed", "5", "--no-journal"}, "9\nwands\n1\n", columns);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("CHOOSE SUBJECT CARD"));
    // Looked for in the joined text, since at 40 columns the sentence can't stand on one line. The
    // short headings are looked for in the raw output.
    EXPECT_THAT(Joined(run.err),
                HasSubstr("wands Represents a person with blue eyes and yellow or red hair."));
    EXPECT_THAT(run.err, HasSubstr("You must pick one to continue!"));
    EXPECT_THAT(run.err, HasSubstr("CHOOSE SUBJECT\n"));
    EXPECT_THAT(Joined(run.err), HasSubstr("Page Represents a child."));
    EXPECT_THAT(run.out, HasSubstr("Subject: The Page of Wands"));
    for (const std::string& line : ScreenLines(run.out))
      EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << line;
    // The answers are echoed on the terminal, not on standard error: each ends its line there.
    const std::string asked =
        std::regex_replace(run.err, std::regex("\\(1-4 or a name\\): "), "(1-4 or a name):\n");
    // On standard error the question runs straight into whatever is printed next, because the
    // typed answer and its line break are not there. The break put in after each question keeps
    // two screen lines from being measured as one.
    for (const std::string& line : ScreenLines(asked))
      EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << line;
  }

  // The same reading printed to a pipe: plain, a paragraph to a line, and word for word the
  // same from the subject on (the heading carries the clock time).
  const CliRun wrapped = RunCliInTerminal({"read", "--seed", "5", "--no-journal"}, "2\n1\n", 60);
  // The terminal run answered 2 and 1, which are wands and page, so these options ask for the same
  // subject with the same seed.
  const CliRun piped =
      RunCli({"read", "--suit", "wands", "--court", "page", "--seed", "5", "--no-journal"});
  ASSERT_EQ(piped.code, 0);
  EXPECT_EQ(piped.out.find('\x1b'), std::string::npos);
  // At least one line longer than the 60 columns of the terminal run shows that text for a pipe is
  // not wrapped.
  EXPECT_TRUE(std::ranges::any_of(ScreenLines(piped.out),
                                  [](const std::string& l) { return l.size() > 60; }));
  // Comparing words and not lines lets the wrapping differ while a lost, doubled or changed word
  // still fails.
  EXPECT_EQ(WordsFromSubject(wrapped.out), WordsFromSubject(piped.out));
}

// Ctrl+D at the question ends the line it was asked on before the error is told.
TEST(CliTest, TheEndOfInputAtTheQuestionIsToldOnALineOfItsOwn) {
  decktest::ScopedDataHome home;
  // The empty input ends at once, so the very first question, the one for the suit, gets no
  // answer.
  const CliRun run = RunCliInTerminal({"read", "--no-journal"}, "", 80);
  EXPECT_EQ(run.code, 2);
  // The line break straight after the question's last blank is the point: without it the error
  // would stand on the same line as the question. Giving no answer counts as bad input, exit 2.
  EXPECT_THAT(run.err, HasSubstr("or a name): \nquorvel-cli: no subject card was chosen\n"));
}

} // namespace
} // namespace clitest
