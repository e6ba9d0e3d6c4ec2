// Parsing quorvel-cli's command line with CLI11; the values are checked here, in our own words.
#include "cli/Options.h"

#include "cli/ClockTime.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

namespace cli {
namespace {

// Turns the command line into checked Options or a UsageError. CLI11 only collects: all commands
// write their raw text and flags into one Given, where an empty string counts as not given. After
// parsing, leftovers are refused first, then the values of the command that was chosen are
// converted and checked. The two name tables double as numbering: a name's place in its table is
// the suit or rank handed to catalogue::CourtCard, so their order must not change on its own.
constexpr std::array<std::string_view, catalogue::kSuitCount> kSuitNames = {"cups", "wands",
                                                                            "pentacles", "swords"};
// By CourtRank.
constexpr std::array<std::string_view, catalogue::kCourtRankCount> kCourtNames = {"king", "queen",
                                                                                  "knight", "page"};

// The statuses told here are those Run returns, so a change to one needs the other.
constexpr const char* kFooter =
    "Exit status: 0 done, 1 failed (standard output, the journal or the picture\n"
    "could not be read or written), 2 bad input.\n"
    "The journal is $XDG_DATA_HOME/Quorvel/readings.jsonl (else ~/.local/share/...).\n"
    "See quorvel-cli(1).";

std::string Lower(std::string_view text) {
  std::string lower(text);
  // Taken as unsigned char because tolower is undefined for negative values, which a plain char
  // above 127 may be.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// The place of `name` in the table, in any case: "Wands" gives 1. Only the name is lowered, so the
// table entries must be in lower case.
template <std::size_t N>
std::optional<int> IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
  const auto found = std::ranges::find(names, Lower(name));
  if (found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin());
}

// "Queen of Cups" or "The Queen of Cups", in any case; court cards only.
std::optional<catalogue::CardIndex> SubjectNamed(std::string_view name) {
  std::string wanted = Lower(name);
  // Brings both spellings to one form: "Queen of Cups" and "the queen of cups" are both compared
  // as "the queen of cups".
  if (!wanted.starts_with("the ")) wanted = "the " + wanted;
  for (int suit = 0; suit < catalogue::kSuitCount; ++suit) {
    for (int rank = 0; rank < catalogue::kCourtRankCount; ++rank) {
      const catalogue::CardIndex card = catalogue::CourtCard(suit, rank);
      if (Lower(catalogue::kCardNames[card]) == wanted) return card;
    }
  }
  return std::nullopt;
}

// `markdown` says whether the command offers that format; without it the name is refused like an
// unknown one and left out of the list in the message. Unlike suits and courts, format names must
// be in lower case.
Format FormatNamed(std::string_view name, bool markdown) {
  if (name == "text") return Format::Text;
  if (name == "json") return Format::Json;
  if (name == "markdown" && markdown) return Format::Markdown;
  throw UsageError("unknown format \"" + std::string(name) + "\"; the formats are " +
                   (markdown ? "text, json and markdown" : "text and json"));
}

Color ColorNamed(std::string_view name) {
  if (name == "auto") return Color::Auto;
  if (name == "always") return Color::Always;
  if (name == "never") return Color::Never;
  throw UsageError("--color takes auto, always or never, not \"" + std::string(name) + "\"");
}

// The whole text must be one number that fits 64 bits: "12x", " 12", "+12" and an overflowing
// value give none. "-5" does parse, so each caller checks its own range.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
  std::int64_t n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// Text that is no number and a number out of range get the same message, as it states the range.
std::int64_t SeedIn(std::string_view text) {
  const auto seconds = WholeNumber(text);
  if (!seconds || *seconds < 0 || *seconds > kLargestSeed) {
    throw UsageError("--seed takes a whole number of seconds from 0 to " +
                     std::to_string(kLargestSeed) + ", not \"" + std::string(text) + "\"");
  }
  return *seconds;
}

// Gives --at the same range as --seed but with two messages, one for text that is no moment and
// one for a moment the deal can't take.
std::int64_t SeedAt(std::string_view text) {
  const auto seconds = SecondsAt(text);
  if (!seconds) {
    throw UsageError("--at takes a date and time such as \"2026-12-18 21:05:09\" (local) or "
                     "\"2026-12-18T21:05:09+01:00\", not \"" +
                     std::string(text) + "\"");
  }
  // "1969-12-31T23:59:59Z" is a real moment, but it is -1 seconds and so is refused here.
  if (*seconds < 0 || *seconds > kLargestSeed)
    throw UsageError("--at " + std::string(text) + " is outside the clock the deal takes");
  return *seconds;
}

// Journal lines count from 1, so 0 is refused. The word "latest" never gets here when typed
// correctly, as ParseOptions picks it out first.
std::int64_t LineIn(std::string_view which) {
  const auto n = WholeNumber(which);
  if (!n || *n < 1) {
    throw UsageError("show takes a reading's number (1 or more) or latest, not \"" +
                     std::string(which) + "\"");
  }
  return *n;
}

// 0 is allowed and means all, as History's limit takes it.
std::int64_t CountIn(std::string_view text) {
  const auto n = WholeNumber(text);
  if (!n || *n < 0)
    throw UsageError("-n takes a number of readings (0 for all), not \"" + std::string(text) +
                     "\"");
  return *n;
}

// What no option took: a command CLI11 does not know, or an option the command has not.
void RefuseExtras(const CLI::App& app, const CLI::App* command) {
  // Searches the commands' leftovers as well as the program's own, since both are allowed to keep
  // extras.
  const std::vector<std::string> extra = app.remaining(/*recurse=*/true);
  if (extra.empty()) return;
  // Without a command, the first leftover is reported as a mistyped command name.
  if (!command) {
    throw UsageError("unknown command \"" + extra.front() +
                     "\"; the commands are read, history and show");
  }
  throw UsageError("unknown option or argument \"" + extra.front() + "\" for " +
                   command->get_name() + " (try quorvel-cli " + command->get_name() + " --help)");
}

template <std::size_t N> std::string Listed(const std::array<std::string_view, N>& names) {
  std::string list;
  for (std::string_view name : names)
    list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

// What CLI11 collects, as given; turned into Options once it has parsed.
struct Given {
  // The defaults pass through the same checks as typed values, so they must stay valid names.
  std::string color = "auto";
  bool version = false;
  // Shared by all three commands; one default therefore serves them all.
  std::string format = "text";
  std::string subject, suit, court, seed, at, question, png, deck, which;
  bool noSubject = false, noJournal = false, dealAgain = false;
  // Kept as text so that CountIn can word its own error and "-n 0" stays distinct from no -n at
  // all.
  std::string count;
};

// `formats` is help text only. What is accepted is decided by FormatNamed, so the two have to be
// kept in step.
void AddFormat(CLI::App& command, Given& given, const char* formats) {
  command.add_option("-f,--format", given.format, std::string("output as ") + formats)
      ->type_name("FORMAT");
}

// For read and show, the commands that lay a spread; history has no picture.
void AddPicture(CLI::App& command, Given& given) {
  command
      .add_option("-p,--png", given.png,
                  "write the spread as a PNG picture\n(- for standard output)")
      ->type_name("FILE");
  command
      .add_option("--deck", given.deck,
                  "draw the picture with the cards of a deck of\nPNG or JPEG pictures")
      ->type_name("DIR");
}

// The options are bound to the fields of `given` and filled in during parsing, so `given` must
// outlive the parse. Nothing is checked here beyond what CLI11 needs to split the arguments.
CLI::App* AddRead(CLI::App& app, Given& given) {
  CLI::App* read = app.add_subcommand("read", "deal a reading, print it and journal it");
  read->add_option("-s,--subject", given.subject, "the subject card, \"Queen of Cups\"")
      ->type_name("CARD");
  read->add_option("--suit", given.suit, "cups, wands, pentacles or swords")->type_name("SUIT");
  read->add_option("--court", given.court, "page, knight, queen or king")->type_name("COURT");
  read->add_flag("--no-subject", given.noSubject, "deal without a subject card");
  read->add_option("--seed", given.seed,
                   "the clock second the deal is seeded with\n(0 to 4294967295)")
      ->type_name("SECONDS");
  read->add_option("--at", given.at,
                   "the same as a local time, \"2026-12-18 21:05:09\",\nor with "
                   "its offset, \"...T21:05:09+01:00\"")
      ->type_name("TIME");
  read->add_option("-q,--question", given.question, "what the reading asks about; journaled")
      ->type_name("TEXT");
  AddFormat(*read, given, "text, json or markdown");
  AddPicture(*read, given);
  read->add_flag("--no-journal", given.noJournal, "keep no record of this reading");
  read->footer("Without a subject card, one is asked for on a terminal. The program deals the\n"
               "same spread at the same second with the same subject card.");
  return read;
}

CLI::App* AddHistory(CLI::App& app, Given& given) {
  CLI::App* history = app.add_subcommand("history", "list the journal, newest first");
  history
      ->add_option("-n,--count", given.count,
                   "the newest N readings (0: all; default: a\nscreen "
                   "on a terminal, else all)")
      ->type_name("N");
  AddFormat(*history, given, "text or json");
  history->footer("The numbers are the journal's line numbers, as show takes them.");
  return history;
}

CLI::App* AddShow(CLI::App& app, Given& given) {
  CLI::App* show = app.add_subcommand("show", "show a journaled reading as it was recorded");
  // A positional argument kept as text, because it may be a number or the word "latest".
  show->add_option("reading", given.which, "its number from history, or latest")
      ->type_name("N|latest")
      ->required();
  show->add_flag("--deal-again", given.dealAgain,
                 "deal it again from its seed and subject card and\nsay whether the cards agree");
  AddFormat(*show, given, "text, json or markdown");
  AddPicture(*show, given);
  return show;
}

// Settles the subject from three ways of giving it, of which at most one may be used. With none of
// them, both `subject` and `noSubject` stay unset, and the read command then asks on the terminal.
void CheckSubject(const Given& given, Options& options) {
  if (!given.subject.empty()) {
    options.subject = SubjectNamed(given.subject);
    if (!options.subject) {
      throw UsageError("unknown subject card \"" + given.subject + "\"; the subject cards are " +
                       SubjectNames());
    }
  }
  std::optional<int> suit;
  std::optional<int> court;
  // The test is on the optional and not on the number in it, so index 0 (cups, or king below)
  // counts as found.
  if (!given.suit.empty() && !(suit = IndexOf(kSuitNames, given.suit)))
    throw UsageError("unknown suit \"" + given.suit + "\"; the suits are " + Listed(kSuitNames));
  if (!given.court.empty() && !(court = IndexOf(kCourtNames, given.court)))
    throw UsageError("unknown court \"" + given.court +
                     "\"; the courts are page, knight, queen, king");
  // Past this line a set `suit` means `court` is set too, which the dereference of both below
  // relies on.
  if (suit.has_value() != court.has_value()) throw UsageError("--suit and --court go together");
  // `options.subject` can hold only the --subject card at this point. The card from --suit and
  // --court is stored after this test, or that pair would clash with itself.
  if ((options.subject && suit) || (given.noSubject && (options.subject || suit)))
    throw UsageError("give one subject: --subject, --suit with --court, or --no-subject");
  if (suit) options.subject = catalogue::CourtCard(*suit, *court);
  options.noSubject = given.noSubject;
}

// Without --seed or --at the seed stays empty, and Read puts the current second in its place.
void CheckRead(const Given& given, Options& options) {
  CheckSubject(given, options);
  if (!given.seed.empty() && !given.at.empty()) throw UsageError("give --seed or --at, not both");
  if (!given.seed.empty()) options.seed = SeedIn(given.seed);
  if (!given.at.empty()) options.seed = SeedAt(given.at);
  options.question = given.question;
  options.journal = !given.noJournal;
}

// CLI11 takes its arguments last first.
std::vector<std::string> Reversed(std::span<const std::string> args) {
  return {args.rbegin(), args.rend()};
}

} // namespace

std::string SubjectNames() {
  std::string names;
  for (int suit = 0; suit < catalogue::kSuitCount; ++suit) {
    // Runs down the ranks, so each suit is listed from page to king, the order the help gives for
    // --court.
    for (int rank = catalogue::kCourtRankCount - 1; rank >= 0; --rank)
      names += (names.empty() ? "" : ", ") +
               std::string(catalogue::kCardNames[catalogue::CourtCard(suit, rank)]);
  }
  return names;
}

Options ParseOptions(std::span<const std::string> args) {
  CLI::App app("quorvel-cli: tarot readings in a terminal, as the Quorvel program deals them",
               "quorvel-cli");
  app.get_formatter()->column_width(26);
  app.get_formatter()->label("SUBCOMMAND", "COMMAND");
  app.get_formatter()->label("SUBCOMMANDS", "COMMANDS");
  app.set_help_flag("-h,--help", "print this help, or a command's, and end");
  Given given;
  app.add_flag("-V,--version", given.version, "print the version and end");
  app.add_option("--color", given.color,
                 "colour and bold on a terminal: auto, always or\nnever "
                 "(auto heeds NO_COLOR and TERM=dumb)")
      ->type_name("WHEN");
  app.footer(kFooter);
  CLI::App* read = AddRead(app, given);
  CLI::App* history = AddHistory(app, given);
  CLI::App* show = AddShow(app, given);
  // Unknown words are kept and not thrown as CLI11 errors, so that RefuseExtras can word the
  // refusal.
  app.allow_extras();
  for (CLI::App* command : {read, history, show}) {
    // Lets a command pass options it does not know up to the program, so "history --color never"
    // works as well as "--color never history".
    command->fallthrough();
    command->allow_extras();
    command->group("Commands");
  }

  Options options;
  std::vector<std::string> reversed = Reversed(args);
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // CLI11 reports a help request by throwing. app.help() gives the text of the command named, if
    // there was one, and the return skips every check below.
    options.help = app.help();
    return options;
  } catch (const CLI::RequiredError&) {
    // The reading that show takes is the only thing marked required; marking another would make
    // this message wrong.
    throw UsageError("show needs a reading's number or latest");
  } catch (const CLI::ParseError& e) {
    // CLI11's other complaints, such as an option without its value, keep its wording but become
    // bad input like the rest.
    throw UsageError(e.what());
  }
  const std::vector<CLI::App*> parsed = app.get_subcommands();
  // Comes before the other checks, so a mistyped command is named in the error and not hidden
  // behind "no command".
  RefuseExtras(app, parsed.empty() ? nullptr : parsed.front());
  options.color = ColorNamed(given.color);
  // Wins over a command given with it, whose own values are then left unchecked; leftovers and
  // --color have been checked already.
  if (given.version) {
    options.command = Command::Version;
    return options;
  }
  if (read->parsed()) {
    options.command = Command::Read;
    CheckRead(given, options);
  } else if (history->parsed()) {
    options.command = Command::History;
    if (!given.count.empty()) options.count = CountIn(given.count);
  } else if (show->parsed()) {
    options.command = Command::Show;
    // For "latest" the line stays empty, which Recorded takes as the newest reading.
    if (given.which != "latest") options.line = LineIn(given.which);
    options.dealAgain = given.dealAgain;
  } else {
    throw UsageError("no command; the commands are read, history and show (try --help)");
  }
  // Checked after the branches because it depends on the command: markdown is refused for history.
  options.format = FormatNamed(given.format, options.command != Command::History);
  // Left empty when not given, because Print draws a picture whenever this is set.
  if (!given.png.empty()) options.png = given.png;
  if (!given.deck.empty()) options.deck = given.deck;
  return options;
}

} // namespace cli
