// read, history and show: dealing, journaling, printing and drawing.
#include "cli/Commands.h"

#include "cli/JournalLines.h"
#include "cli/Options.h"
#include "cli/Prompt.h"
#include "cli/Report.h"
#include "cli/SpreadDeal.h"
#include "platform/base/Resources.h"
#include "platform/ui/IniFileProfile.h"
#include "view/SpreadFiles.h"
#include "view/SpreadPicture.h"
#include "view/UserDeck.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace cli {
namespace {

// Something that could not be read or written: exit 1.
class Failure : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Written and flushed at once, so that what follows (the journal) knows it went out.
void Emit(std::ostream& out, std::string_view text) {
  // Cleared first so that the reason reported below can't be left over from an earlier call; a
  // stream may also fail without setting it.
  errno = 0;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  if (!out) {
    throw Failure(std::string("can't write standard output: ") +
                  (errno ? std::strerror(errno) : "the write failed"));
  }
}

std::optional<catalogue::CardIndex> Subject(const Options& options, const Terminal& terminal,
                                            std::istream& in, std::ostream& err) {
  // With --no-subject the empty value is itself the answer, a deal without a subject card, and not
  // a failure to find one.
  if (options.subject || options.noSubject) return options.subject;
  // Piped input is never read as an answer to the prompt; the caller has to name the subject in
  // the options instead.
  if (!terminal.input) {
    throw UsageError("no subject card and no terminal to ask on: give --subject, --suit with "
                     "--court, or --no-subject");
  }
  const auto asked = AskSubject(in, err, terminal.width);
  if (!asked) throw UsageError("no subject card was chosen");
  err << "\n";
  return asked;
}

bool PictureToOutput(const Options& options) {
  return options.png && *options.png == "-";
}

// Read and Show call this first, so the refusal comes before a prompt, a deal, any output or a
// journal line.
void RefusePictureOnATerminal(const Options& options, const Terminal& terminal) {
  if (PictureToOutput(options) && terminal.output)
    throw UsageError("--png - writes the picture to standard output, which is a terminal here");
}

// The spread theDeck holds, to its file or to standard output.
void Draw(const Options& options, std::ostream& out) {
  // Needs options.png to be set, which Print checks; the other branch dereferences it.
  if (PictureToOutput(options)) {
    // Made whole in memory before anything is written, so a picture that can't be made puts no
    // bytes on standard output.
    const std::string bytes = spread::PngBytes(spread::Picture());
    if (bytes.empty()) throw Failure("the picture could not be made");
    Emit(out, bytes);
  } else if (const std::string trouble = spread::WritePng(spread::Picture(), *options.png);
             !trouble.empty()) {
    throw Failure("the picture " + *options.png + " was not written. " + trouble);
  }
}

// --deck, else the deck the program keeps for its next runs, in the profile it reads.
std::string DeckFolder(const Options& options) {
  if (options.deck) return *options.deck;
  const platform::IniFileProfile profile(platform::IniFileProfile::DefaultPath("Quorvel"));
  // A profile without the entry gives "", which UseDeck takes as no deck chosen.
  return profile.GetString(userdeck::kProfileSection, userdeck::kProfileFolder).value_or("");
}

// The user's deck in place of ours, what it lacks told in a line.
void UseDeck(const Options& options, std::ostream& err) {
  const std::string folder = DeckFolder(options);
  if (folder.empty()) return;
  if (const std::string told = userdeck::UseDeck(folder, 1.0); !told.empty())
    err << "quorvel-cli: " << told << "\n";
}

// With the picture on standard output, the picture is all that goes there.
void Print(const Options& options, std::ostream& out, std::ostream& err,
           const std::string& report) {
  // The deck has to be in place before the drawing. Drawing comes before the report, so a picture
  // that fails throws with no report printed and, in Read, nothing journaled.
  if (options.png) {
    UseDeck(options, err);
    Draw(options, out);
  }
  if (!PictureToOutput(options)) Emit(out, report);
}

// For the commands that read the journal. Read asks for the path itself, since there the missing
// folder means a reading that can't be kept.
std::filesystem::path JournalFile() {
  const std::filesystem::path file = journal::DefaultPath();
  if (file.empty()) throw Failure("there is no journal: this user has no home folder");
  return file;
}

// Turns the journal reader's non-empty explanation into the exception that Run answers with exit
// 1.
void Check(const Trouble& trouble) {
  if (!trouble.empty()) throw Failure(trouble);
}

// Deals, prints, then journals, in that order: a failed write to standard output throws before the
// journal is touched, while a failed journal leaves a reading that was already printed and still
// exits 1.
int Read(const Options& options, const Terminal& terminal, std::istream& in, std::ostream& out,
         std::ostream& err) {
  RefusePictureOnATerminal(options, terminal);
  const auto subject = Subject(options, terminal, in, err);
  const std::time_t now = std::time(nullptr);
  // The clock is read once and serves both as the default seed and as the deal's last argument.
  // With --seed 5 the seed is 5 and the last argument is still the present time.
  journal::Reading reading = DealSpread(options.seed.value_or(now), subject, now);
  reading.question = options.question;
  Print(options, out, err, ReadingReport(reading, std::nullopt, options.format, terminal));
  if (!options.journal) return 0;
  // Looked up only now, so a user without a home folder still gets the reading on the screen
  // before the failure.
  const std::filesystem::path file = journal::DefaultPath();
  if (file.empty())
    throw Failure("this reading could not be kept: there is no home folder for the journal");
  if (const std::string trouble = journal::Append(file, reading); !trouble.empty())
    throw Failure("this reading could not be kept in the journal " + file.string() + ". " +
                  trouble);
  return 0;
}

// How many readings History lists, where 0 means no limit. A text listing on a terminal 24 lines
// high gets 23; the lower bound of 1 keeps a height of 1 or 0 from turning into "all".
std::int64_t Screenful(const Options& options, const Terminal& terminal) {
  if (options.count) return *options.count;
  if (terminal.output && options.format == Format::Text) return std::max(terminal.height - 1, 1);
  return 0;
}

int History(const Options& options, const Terminal& terminal, std::ostream& out) {
  const std::int64_t limit = Screenful(options, terminal);
  const bool json = options.format == Format::Json;
  std::int64_t listed = 0;
  std::string pending; // written a block at a time: a long journal is not a write a line
  Check(EachNewest(JournalFile(), [&](cli::Entry entry) {
    // The separator goes before each entry, so no comma trails the last one: two readings give
    // "[", A, ",", B and the closing "]" added after the loop.
    pending += listed == 0 ? (json ? "[\n  " : "") : (json ? ",\n  " : "");
    pending += HistoryLine(entry.reading, entry.line, options.format, terminal);
    if (!json) pending += '\n';
    // A terminal gets each line at once; other output waits until 65536 bytes are gathered.
    if (pending.size() >= 1 << 16 || terminal.output) {
      Emit(out, pending);
      pending.clear();
    }
    // Counts first, then compares: limit 3 stops after the third reading, and limit 0 is never met
    // because the count is already 1 here.
    return ++listed != limit;
  }));
  // With no readings the opening bracket was never written, so the whole empty array is written
  // here.
  if (json) pending += listed == 0 ? "[]\n" : "\n]\n";
  if (!json && listed == 0) pending += "no readings yet\n";
  Emit(out, pending);
  return 0;
}

// The entry Show works on: the one on the line asked for, or the newest. Asking for a reading that
// isn't there is bad input (exit 2), while a journal that can't be read is a failure (exit 1), so
// Check runs before `found` is tested.
cli::Entry Recorded(const Options& options) {
  const std::filesystem::path file = JournalFile();
  std::optional<cli::Entry> found;
  if (options.line) {
    Check(ReadingOnLine(file, *options.line, found));
    if (!found) {
      throw UsageError("there is no reading on line " + std::to_string(*options.line) +
                       " of the journal " + file.string());
    }
  } else {
    Check(EachNewest(file, [&](cli::Entry entry) {
      found = std::move(entry);
      // Stops at the first entry offered. Lines that can't be decoded are not offered, so the
      // newest reading need not be on the last line.
      return false;
    }));
    if (!found) throw UsageError("there are no readings yet in the journal " + file.string());
  }
  return std::move(*found);
}

// The positions where the deal from the seed and subject differs from the record, or none.
std::string Differences(const journal::Reading& dealt, const journal::Reading& kept) {
  std::string differ;
  for (std::size_t k = 0; k < dealt.cards.size(); ++k) {
    // Positions are told from 1: cards that differ at k = 0 and k = 3 give "1, 4".
    if (dealt.cards[k] != kept.cards[k])
      differ += (differ.empty() ? "" : ", ") + std::to_string(k + 1);
  }
  return differ;
}

// Prints a journaled reading, and with --deal-again also compares it with a new deal. The spread
// has to be dealt or laid before Print, because Draw takes the current spread and is handed no
// cards.
int Show(const Options& options, const Terminal& terminal, std::ostream& out, std::ostream& err) {
  RefusePictureOnATerminal(options, terminal);
  const cli::Entry kept = Recorded(options);
  journal::Reading shown = kept.reading;
  std::string differ;
  if (options.dealAgain) {
    const journal::Reading dealt = DealSpread(kept.reading.seed, kept.reading.subject, 0);
    differ = Differences(dealt, kept.reading);
    // Only the cards are replaced; the question and the rest of the reading stay as recorded.
    shown.cards = dealt.cards;
  } else {
    LaySpread(kept.reading);
  }
  Print(options, out, err, ReadingReport(shown, kept.line, options.format, terminal));
  if (!options.dealAgain) return 0;
  // The verdict goes to `err`, so standard output holds just the report or the picture.
  if (differ.empty()) {
    err << "quorvel-cli: dealt again from its seed and subject card, reading " << kept.line
        << " agrees with the journal\n";
    return 0;
  }
  err << "quorvel-cli: dealt again from its seed and subject card, reading " << kept.line
      << " differs from the journal at positions " << differ << "\n";
  // A difference gives exit 1 after the full report, so a script can test for it.
  return 1;
}

int Dispatch(const Options& options, Terminal terminal, std::istream& in, std::ostream& out,
             std::ostream& err) {
  // Settled once in this function's own copy, so the report code below sees one final answer on
  // colour.
  terminal.color = WantsColor(options.color, terminal.output);
  switch (options.command) {
  case Command::Help:
    Emit(out, options.help);
    return 0;
  case Command::Version:
    Emit(out, "quorvel-cli " + platform::AfxGetProductVersion() + "\n");
    return 0;
  case Command::Read:
    return Read(options, terminal, in, out, err);
  case Command::History:
    return History(options, terminal, out);
  case Command::Show:
    return Show(options, terminal, out, err);
  }
  // Each case above returns, so this is reached only by a value outside them.
  return 2;
}

} // namespace

int Run(std::span<const std::string> args, const Terminal& terminal, std::istream& in,
        std::ostream& out, std::ostream& err) {
  try {
    // Parsing is inside the try as well, so a bad option and a bad request found later end the
    // same way, with one line on `err` and exit 2.
    return Dispatch(ParseOptions(args), terminal, in, out, err);
  } catch (const UsageError& e) {
    err << "quorvel-cli: " << e.what() << "\n";
    return 2;
  } catch (const Failure& e) {
    err << "quorvel-cli: " << e.what() << "\n";
  }
  return 1;
}

} // namespace cli
