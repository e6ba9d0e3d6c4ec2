// Parsing quorvel-cli's command line.
#include "cli/Options.h"

#include "deck/Journal.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <string_view>

namespace cli {
namespace {

constexpr std::array<std::string_view, catalogue::kSuitCount> kSuitNames = {"cups", "wands",
                                                                            "pentacles", "swords"};
// By CourtRank.
constexpr std::array<std::string_view, catalogue::kCourtRankCount> kCourtNames = {"king", "queen",
                                                                                  "knight", "page"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

template <std::size_t N>
std::optional<int> IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
  const auto found = std::ranges::find(names, Lower(name));
  if (found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin());
}

// "Queen of Cups" or "The Queen of Cups", in any case; court cards only.
std::optional<catalogue::CardIndex> SubjectNamed(std::string_view name) {
  std::string wanted = Lower(name);
  if (!wanted.starts_with("the ")) wanted = "the " + wanted;
  for (int suit = 0; suit < catalogue::kSuitCount; ++suit) {
    for (int rank = 0; rank < catalogue::kCourtRankCount; ++rank) {
      const catalogue::CardIndex card = catalogue::CourtCard(suit, rank);
      if (Lower(catalogue::kCardNames[card]) == wanted) return card;
    }
  }
  return std::nullopt;
}

Format FormatNamed(std::string_view name) {
  if (name == "text") return Format::Text;
  if (name == "json") return Format::Json;
  if (name == "markdown") return Format::Markdown;
  throw UsageError("unknown format \"" + std::string(name) +
                   "\"; the formats are text, json and markdown");
}

std::int64_t SecondsIn(std::string_view text) {
  std::int64_t seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The deal takes the clock second as srand does: the journal keeps the same range.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || seconds < 0 ||
      seconds > std::numeric_limits<journal::Seed>::max()) {
    throw UsageError("--seed takes a whole number of seconds from 0 to 4294967295, not \"" +
                     std::string(text) + "\"");
  }
  return seconds;
}

template <std::size_t N> std::string Listed(const std::array<std::string_view, N>& names) {
  std::string list;
  for (std::string_view name : names)
    list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

class Reader {
public:
  explicit Reader(std::span<const std::string> args) : args_(args) {}
  bool Done() const { return next_ >= args_.size(); }
  const std::string& Next() { return args_[next_++]; }
  const std::string& ValueOf(const std::string& option) {
    if (Done()) throw UsageError(option + " needs a value");
    return Next();
  }

private:
  std::span<const std::string> args_;
  std::size_t next_ = 0;
};

} // namespace

const char* const kUsage =
    "Usage: quorvel-cli read [--subject \"Queen of Cups\" | --suit SUIT --court COURT | "
    "--no-subject]\n"
    "                        [--seed SECONDS] [--format text|json|markdown] [--png FILE]\n"
    "                        [--no-journal]\n"
    "       quorvel-cli history [--format text|json]\n"
    "       quorvel-cli show N|latest [--format text|json|markdown] [--png FILE]\n"
    "       quorvel-cli --help | --version\n"
    "\n"
    "read     deals a reading and prints the ten positions with their meanings; it is kept in\n"
    "         the journal unless --no-journal. --seed is the clock second the deal is seeded\n"
    "         with: the program deals the same spread at that second with the same subject.\n"
    "history  lists the journal, newest first.\n"
    "show     deals a journaled reading again from its seed and subject.\n"
    "--png    writes the whole spread as the program's window paints it.\n"
    "\n"
    "Suits: cups, wands, pentacles, swords. Courts: page, knight, queen, king.\n"
    "The journal is $XDG_DATA_HOME/Quorvel/readings.jsonl (else ~/.local/share/Quorvel/).\n";

std::string SubjectNames() {
  std::string names;
  for (int suit = 0; suit < catalogue::kSuitCount; ++suit) {
    for (int rank = catalogue::kCourtRankCount - 1; rank >= 0; --rank)
      names += (names.empty() ? "" : ", ") +
               std::string(catalogue::kCardNames[catalogue::CourtCard(suit, rank)]);
  }
  return names;
}

Options ParseOptions(std::span<const std::string> args) {
  Options options;
  Reader in(args);
  if (in.Done()) throw UsageError("no command; try quorvel-cli --help");
  const std::string& command = in.Next();
  if (command == "--help" || command == "-h" || command == "help") return options;
  if (command == "--version") {
    options.command = Command::Version;
    return options;
  }
  if (command == "read") {
    options.command = Command::Read;
  } else if (command == "history") {
    options.command = Command::History;
  } else if (command == "show") {
    options.command = Command::Show;
    if (in.Done()) throw UsageError("show needs a reading's number or latest");
    const std::string& which = in.Next();
    if (which != "latest") {
      int n = 0;
      const auto [end, error] = std::from_chars(which.data(), which.data() + which.size(), n);
      if (error != std::errc() || end != which.data() + which.size() || n < 1) {
        throw UsageError("show takes a reading's number (1 or more) or latest, not \"" + which +
                         "\"");
      }
      options.number = n;
    }
  } else {
    throw UsageError("unknown command \"" + command +
                     "\"; the commands are read, history and show");
  }

  std::optional<int> suit;
  std::optional<int> court;
  while (!in.Done()) {
    const std::string& option = in.Next();
    const bool reading = options.command == Command::Read;
    const bool picture = options.command != Command::History;
    if (option == "--help" || option == "-h") {
      options = Options{};
      return options;
    } else if (option == "--format") {
      options.format = FormatNamed(in.ValueOf(option));
      if (options.command == Command::History && options.format == Format::Markdown)
        throw UsageError("history is listed as text or json");
    } else if (option == "--png" && picture) {
      options.png = in.ValueOf(option);
    } else if (option == "--subject" && reading) {
      const std::string& name = in.ValueOf(option);
      options.subject = SubjectNamed(name);
      if (!options.subject) {
        throw UsageError("unknown subject card \"" + name + "\"; the subject cards are " +
                         SubjectNames());
      }
    } else if (option == "--suit" && reading) {
      const std::string& name = in.ValueOf(option);
      suit = IndexOf(kSuitNames, name);
      if (!suit)
        throw UsageError("unknown suit \"" + name + "\"; the suits are " + Listed(kSuitNames));
    } else if (option == "--court" && reading) {
      const std::string& name = in.ValueOf(option);
      court = IndexOf(kCourtNames, name);
      if (!court) {
        throw UsageError("unknown court \"" + name +
                         "\"; the courts are page, knight, queen, king");
      }
    } else if (option == "--no-subject" && reading) {
      options.noSubject = true;
    } else if (option == "--seed" && reading) {
      options.seed = SecondsIn(in.ValueOf(option));
    } else if (option == "--no-journal" && reading) {
      options.journal = false;
    } else {
      throw UsageError("unknown option \"" + option + "\" for " + command);
    }
  }
  if (suit.has_value() != court.has_value()) throw UsageError("--suit and --court go together");
  if ((options.subject && suit) || (options.noSubject && (options.subject || suit)))
    throw UsageError("give one subject: --subject, --suit with --court, or --no-subject");
  if (suit) options.subject = catalogue::CourtCard(*suit, *court);
  return options;
}

} // namespace cli
