// quorvel-cli and the journal: what could not be written is not journaled; history from an empty
// journal to a long one, numbered by the journal's lines; the question kept and shown; the time
// given as a clock reads; colour as asked; the picture on standard output.
#include "cli_runner.h"

#include "deck/Journal.h"
#include "tests/deck/data_home.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace clitest {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// Drives quorvel-cli as a separate process and checks both what it prints and what it leaves in
// the journal. Most tests write readings through the fixture's Read, or add raw lines by hand, and
// then look at the result through `history`, `show` or the journal file itself. The process and
// the test share the data folder and the environment, so a stream to the journal has to be closed
// before the next run, and a changed variable put back. The last test runs nothing: it compares
// the reading schema with the catalogue. LinesOf drops carriage returns because a terminal ends
// its lines with both characters.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(std::regex_replace(text, std::regex("\r"), ""));
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// googletest builds a new fixture for each test, so `home` is made before the test body and
// destroyed after it, and no test counts on lines left by another.
class CliJournal : public testing::Test {
protected:
  decktest::ScopedDataHome home;

  // A journal that doesn't exist can't be opened, and so reads as no lines. Blank lines count, and
  // so does a last line without its line end.
  std::vector<std::string> JournalLines() const {
    std::ifstream in(home.Journal());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    return lines;
  }
  // Makes a real entry by running the program, so the line has whatever form the program writes
  // now. An empty question leaves the option out altogether. The ASSERT returns from this helper
  // only: the calling test goes on after a failure.
  void Read(std::int64_t seed, const std::string& question = "") {
    std::vector<std::string> args = {"read", "--subject", "King of Cups", "--seed",
                                     std::to_string(seed)};
    if (!question.empty()) args.insert(args.end(), {"--question", question});
    ASSERT_EQ(RunCli(args).code, 0);
  }
  // The unnamed stream is closed at the end of the statement, so the line is on disk before the
  // next run starts. It doesn't make the journal's folder, so a reading has to come first.
  void AppendLine(const std::string& line) {
    std::ofstream(home.Journal(), std::ios::app) << line << "\n";
  }
  // A device that takes no byte, as /dev/full, made in the test's own folder.
  std::filesystem::path FullDevice() const {
    const auto node = home.Path() / "full";
    // Character device 1, 7 is Linux's number for /dev/full. Making a node usually needs
    // privileges; an empty path tells the caller to skip the test.
    if (mknod(node.c_str(), S_IFCHR | 0600, makedev(1, 7)) != 0) return {};
    return node;
  }
};

TEST_F(CliJournal, OutputThatCanNotBeWrittenFailsAndIsNotJournaled) {
  const auto full = FullDevice();
  if (full.empty()) GTEST_SKIP() << "no device nodes can be made here";
  const CliRun read = RunCliInto({"read", "--seed", "99", "--subject", "King of Cups"}, full);
  EXPECT_EQ(read.code, 1);
  EXPECT_EQ(read.err, "quorvel-cli: can't write standard output: No space left on device\n");
  // The failed run is the first in this home, so even an empty journal file would show that it had
  // been touched.
  EXPECT_FALSE(std::filesystem::exists(home.Journal())) << "a reading no one saw is not kept";

  // Gives `show latest` and `show 1` an entry to print, so that they fail at the output and not
  // for want of a reading.
  Read(5);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"history", "--format", "json"},
        {"history"},
        {"show", "latest"},
        {"show", "1", "-f", "json"},
        {"--help"},
        {"read", "--help"},
        {"--version"}}) {
    const CliRun run = RunCliInto(args, full);
    EXPECT_EQ(run.code, 1) << args.front();
    EXPECT_THAT(run.err, testing::StartsWith("quorvel-cli: can't write standard output"));
    // One line end means one message: the failure isn't reported again when the program closes its
    // output.
    EXPECT_EQ(std::ranges::count(run.err, '\n'), 1) << run.err;
  }
  // Only the line from Read(5) is there; the seven failed runs added none.
  EXPECT_EQ(JournalLines().size(), 1u);
}

TEST_F(CliJournal, NoJournalIsAnEmptyOne) {
  const CliRun text = RunCli({"history"});
  EXPECT_EQ(text.code, 0);
  EXPECT_EQ(text.out, "no readings yet\n");
  EXPECT_EQ(text.err, "");
  const CliRun list = RunCli({"history", "--format", "json"});
  EXPECT_EQ(list.code, 0);
  // A program reading the JSON gets an empty array, not the sentence meant for people.
  EXPECT_EQ(json::parse(list.out), json::array());
  EXPECT_FALSE(std::filesystem::exists(home.Journal())) << "looking made no journal";
}

// Numbers are the journal's lines: a line that can't be read keeps its own and moves no other.
TEST_F(CliJournal, HistoryIsNumberedByTheJournalsLinesNewestFirst) {
  Read(100);
  AppendLine("not a reading");
  AppendLine("");
  Read(200, "Shall I go?");
  AppendLine("{\"cut");
  Read(300);
  const CliRun run = RunCli({"history"});
  ASSERT_EQ(run.code, 0) << run.err;
  const auto lines = LinesOf(run.out);
  ASSERT_EQ(lines.size(), 3u) << run.out;
  // The two blanks after the number are part of the match, so 60 or 61 would not pass for 6.
  EXPECT_THAT(lines[0], testing::StartsWith("6  "));
  EXPECT_THAT(lines[1], testing::StartsWith("4  "));
  EXPECT_THAT(lines[2], testing::StartsWith("1  "));
  EXPECT_THAT(lines[0], HasSubstr("  300  King Cups:")) << "the seed is listed";
  EXPECT_THAT(lines[1], HasSubstr("  200  King Cups  \"Shall I go?\":"));

  const json list = json::parse(RunCli({"history", "-f", "json"}).out);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1]["number"], 4);
  EXPECT_EQ(list[1]["seed"], 200);
  EXPECT_EQ(list[1]["question"], "Shall I go?");
  // A reading without a question has null here, not an empty string.
  EXPECT_EQ(list[2]["question"], nullptr);

  // `show` takes the same numbers.
  const CliRun shown = RunCli({"show", "4", "--format", "json"});
  ASSERT_EQ(shown.code, 0) << shown.err;
  EXPECT_EQ(json::parse(shown.out)["seed"], 200);
  EXPECT_THAT(RunCli({"show", "4"}).out, HasSubstr("Reading 4 of "));
  EXPECT_THAT(RunCli({"show", "4"}).out, HasSubstr("\nQuestion: Shall I go?\n"));
  EXPECT_EQ(json::parse(RunCli({"show", "latest", "-f", "json"}).out)["number"], 6);

  const json two = json::parse(RunCli({"history", "-n", "2", "-f", "json"}).out);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0]["number"], 6);
  EXPECT_EQ(two[1]["number"], 4);
  EXPECT_EQ(LinesOf(RunCli({"history", "-n1"}).out).size(), 1u);
  // Zero means no limit, not an empty list.
  EXPECT_EQ(LinesOf(RunCli({"history", "-n", "0"}).out).size(), 3u);
}

// Past the index's step of kept line starts, with lines appended after it was made and an edit
// before its end that moves every line after it.
TEST_F(CliJournal, LineNumbersHoldInALongJournalAppendedToAndEdited) {
  std::filesystem::create_directories(home.Journal().parent_path());
  Read(7);
  ASSERT_EQ(JournalLines().size(), 1u);
  // One real entry is kept as text and written again below, which spares thousands of runs of the
  // program.
  const std::string reading = JournalLines().front();
  {
    // The block closes the stream, and so flushes it, before the program reads the file.
    std::ofstream out(home.Journal(), std::ios::app);
    for (int k = 2; k <= 2500; ++k)
      out << (k % 1000 == 0 ? reading : "x") << "\n";
  }
  // Each call is a new run of the program, so whatever it knows of earlier line starts has to come
  // from disk.
  const auto numbers = [] {
    std::vector<std::int64_t> seen;
    for (const json& r : json::parse(RunCli({"history", "-f", "json"}).out))
      seen.push_back(r["number"]);
    return seen;
  };
  EXPECT_THAT(numbers(), testing::ElementsAre(2000, 1000, 1));
  EXPECT_EQ(RunCli({"show", "2000"}).code, 0) << "found through the index";
  EXPECT_EQ(RunCli({"show", "1999"}).code, 2);
  AppendLine("x");
  AppendLine(reading);
  EXPECT_THAT(numbers(), testing::ElementsAre(2502, 2000, 1000, 1));
  EXPECT_EQ(json::parse(RunCli({"show", "2502", "-f", "json"}).out)["number"], 2502);

  // The line before 1000 goes: every line after it moves up by one.
  std::vector<std::string> lines = JournalLines();
  lines.erase(lines.begin() + 998);
  // Opening with trunc empties the file, so the lines had to be read into memory first.
  std::ofstream(home.Journal(), std::ios::trunc) << [&] {
    std::string all;
    for (const std::string& line : lines)
      all += line + "\n";
    return all;
  }();
  EXPECT_THAT(numbers(), testing::ElementsAre(2501, 1999, 999, 1));
  // This number was refused before the edit; a line start remembered from then would land in the
  // wrong place.
  EXPECT_EQ(json::parse(RunCli({"show", "1999", "-f", "json"}).out)["number"], 1999);
  // A last line without its line end is a line too.
  std::ofstream(home.Journal(), std::ios::app) << reading;
  EXPECT_THAT(numbers(), testing::ElementsAre(2502, 2501, 1999, 999, 1));
}

TEST_F(CliJournal, HistoryInATerminalIsAScreenOfLinesThatFitIt) {
  // Thirty readings are more than the twelve rows used below. Only the newest has a question, so
  // the first line listed is the long one.
  for (int seed = 1; seed <= 30; ++seed)
    Read(seed, seed == 30 ? "A question long enough to need cutting at forty columns" : "");
  for (const int columns : {40, 80, 120}) {
    const CliRun run = RunCliInTerminal({"history"}, "", columns, 12);
    ASSERT_EQ(run.code, 0) << run.err;
    const auto lines = LinesOf(run.out);
    // Twelve rows less one for the prompt.
    EXPECT_EQ(lines.size(), 11u) << "a screen, with a line left for the prompt";
    EXPECT_THAT(lines.front(), testing::StartsWith("30  "));
    for (const std::string& line : lines)
      EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << line;
    // The newest line is too long for 40 and for 80 columns. At 120 only the width is checked, not
    // whether the line was cut.
    if (columns < 120) {
      EXPECT_THAT(lines.front(), testing::EndsWith("..."));
    }
  }
  // An explicit 0 lifts the limit that the terminal's height sets.
  EXPECT_EQ(LinesOf(RunCliInTerminal({"history", "-n", "0"}, "", 80, 12).out).size(), 30u);
  EXPECT_EQ(LinesOf(RunCli({"history"}).out).size(), 30u) << "a pipe takes them all";
}

TEST_F(CliJournal, TheQuestionIsKeptInTheJournal) {
  Read(5, "Will the harvest be good?");
  ASSERT_EQ(JournalLines().size(), 1u);
  const json line = json::parse(JournalLines().front());
  EXPECT_EQ(line["question"], "Will the harvest be good?");
  EXPECT_EQ(line["schema"], 1);
  EXPECT_THAT(RunCli({"history"}).out, HasSubstr("\"Will the harvest be good?\""));
}

// A clock time deals as its second does, in local time or with an offset.
TEST_F(CliJournal, AtIsTheSeedAsTheClockReadsIt) {
  // EST5 is five hours behind UTC with no summer time, so the result doesn't depend on the zone of
  // the machine. The program inherits it from this process.
  decktest::SetEnvironment("TZ", "EST5");
  // Takes the time as separate arguments, so both `--at VALUE` and `--at=VALUE` can be tried.
  const auto seedOf = [](const std::vector<std::string>& at) {
    std::vector<std::string> args = {"read", "--no-subject", "-f", "json", "--no-journal"};
    args.insert(args.end(), at.begin(), at.end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.code, 0) << run.err;
    return json::parse(run.out, nullptr, false).value("seed", std::int64_t{-1});
  };
  // 2026-12-18 21:05:09 in New York's winter is 2026-12-19 02:05:09 UTC.
  EXPECT_EQ(seedOf({"--at", "2026-12-18 21:05:09"}), 1797645909);
  EXPECT_EQ(seedOf({"--at=2026-12-19T02:05:09Z"}), 1797645909);
  // 03:05:09 at one hour ahead of UTC is 02:05:09 UTC, the same second; the offset overrides TZ.
  EXPECT_EQ(seedOf({"--at", "2026-12-19T03:05:09+01:00"}), 1797645909);
  EXPECT_EQ(seedOf({"--at", "2026-12-18T21:05:09-05:00"}), 1797645909);
  const CliRun seeded = RunCli({"read", "--no-subject", "--seed", "1797645909", "--no-journal"});
  const CliRun at = RunCli({"read", "--no-subject", "--at", "2026-12-18 21:05:09", "--no-journal"});
  EXPECT_EQ(LinesOf(at.out).back(), LinesOf(seeded.out).back());
  // The environment belongs to the whole process, so a zone left set would reach later tests and
  // their runs.
  decktest::SetEnvironment("TZ", std::nullopt);
}

TEST_F(CliJournal, ColourAsAskedAndAsTheEnvironmentSays) {
  const std::vector<std::string> read = {"read", "--no-subject", "--seed", "5", "--no-journal"};
  const auto coloured = [](const CliRun& run) {
    // Looks for the escape sequence that turns bold on, as the sign of any styling.
    return run.out.find("\x1b[1m") != std::string::npos;
  };
  EXPECT_TRUE(coloured(RunCliInTerminal(read, "", 80)));
  EXPECT_FALSE(coloured(RunCliInTerminal(read, "", 80, 24, "NO_COLOR=1")));
  EXPECT_TRUE(coloured(RunCliInTerminal(read, "", 80, 24, "NO_COLOR=")))
      << "an empty NO_COLOR is no NO_COLOR";
  EXPECT_FALSE(coloured(RunCliInTerminal(read, "", 80, 24, "TERM=dumb")));
  std::vector<std::string> never = read;
  // Put before the command and joined by "=", while `always` below goes after the command as two
  // arguments: both places and both forms are covered.
  never.insert(never.begin(), "--color=never");
  EXPECT_FALSE(coloured(RunCliInTerminal(never, "", 80)));
  std::vector<std::string> always = read;
  always.insert(always.begin() + 1, {"--color", "always"});
  EXPECT_TRUE(coloured(RunCli(always))) << "into a pipe, when asked";
  // An option given outright wins over the environment.
  EXPECT_TRUE(coloured(RunCliInTerminal(always, "", 80, 24, "NO_COLOR=1")));
  EXPECT_FALSE(coloured(RunCli(read)));
}

TEST_F(CliJournal, ThePictureGoesToStandardOutputForADash) {
  const auto file = home.Path() / "spread.png";
  // Neither run has --no-journal, so each adds a line; the count of two below rests on that.
  const CliRun toFile = RunCli({"read", "--no-subject", "--seed", "5", "--png", file.string()});
  ASSERT_EQ(toFile.code, 0) << toFile.err;
  const CliRun piped = RunCli({"read", "--no-subject", "--seed", "5", "--png", "-"});
  ASSERT_EQ(piped.code, 0) << piped.err;
  std::ifstream in(file, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(piped.out, written) << "the same picture, and nothing but it";
  // A dash taken for a file name would have left a file in the working directory, which the
  // program shares with the test.
  EXPECT_FALSE(std::filesystem::exists("-"));
  EXPECT_EQ(JournalLines().size(), 2u);
  // The picture drawn again from the journal entry matches the first one byte for byte.
  const CliRun shown = RunCli({"show", "latest", "-p", "-"});
  EXPECT_EQ(shown.out, written);
  const CliRun terminal = RunCliInTerminal({"show", "latest", "--png", "-"}, "", 80);
  // Binary data isn't sent to a terminal; the request is refused as exit code 2.
  EXPECT_EQ(terminal.code, 2);
  EXPECT_THAT(terminal.err, HasSubstr("standard output, which is a terminal"));
}

// The schema names the cards as the journal does: every one of them, and the court cards alone as
// subjects.
TEST(CliSchema, NamesTheCardsAsTheJournalDoes) {
  std::ifstream in(QUORVEL_READING_SCHEMA);
  const json schema = json::parse(in);
  std::vector<std::string> names(catalogue::kCardNames.begin(), catalogue::kCardNames.end());
  EXPECT_EQ(schema["$defs"]["card"]["properties"]["card"]["enum"], json(names));
  std::vector<std::string> courts;
  // A court card's index is 14 * suit + 13 - rank, so counting the rank down gives rising indexes.
  // The order matters, as JSON arrays are equal only when their elements are in the same order.
  for (int suit = 0; suit < catalogue::kSuitCount; ++suit)
    for (int rank = catalogue::kCourtRankCount - 1; rank >= 0; --rank)
      courts.emplace_back(catalogue::kCardNames[catalogue::CourtCard(suit, rank)]);
  EXPECT_EQ(schema["properties"]["subject"]["oneOf"][1]["enum"], json(courts));
  EXPECT_EQ(schema["properties"]["schema"]["const"], journal::kSchema);
}

} // namespace
} // namespace clitest
