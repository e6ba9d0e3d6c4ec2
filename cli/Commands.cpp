// read, history and show: dealing, journaling, printing and drawing.
#include "cli/Commands.h"

#include "cli/Options.h"
#include "cli/Prompt.h"
#include "cli/Report.h"
#include "cli/SpreadDeal.h"
#include "cli/SpreadPicture.h"
#include "platform/base/Resources.h"

#include <ctime>

namespace cli {
namespace {

// A file that could not be read or kept: one line, exit 1.
class FileTrouble : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

std::optional<catalogue::CardIndex> Subject(const Options& options, const Terminal& terminal,
                                            std::istream& in, std::ostream& err) {
  if (options.subject || options.noSubject) return options.subject;
  if (!terminal.input) {
    throw UsageError("no subject card and no terminal to ask on: give --subject, --suit with "
                     "--court, or --no-subject");
  }
  const auto asked = AskSubject(in, err);
  if (!asked) throw UsageError("no subject card was chosen");
  err << "\n";
  return asked;
}

void DrawIfAsked(const Options& options) {
  if (!options.png) return;
  if (const std::string trouble = WritePng(PaintSpread(), *options.png); !trouble.empty())
    throw FileTrouble("the picture " + *options.png + " was not written. " + trouble);
}

std::vector<journal::Reading> Journal() {
  const std::filesystem::path file = journal::DefaultPath();
  if (file.empty()) throw FileTrouble("there is no journal: this user has no home folder");
  auto contents = journal::ReadAll(file);
  if (!contents.trouble.empty())
    throw FileTrouble("the journal " + file.string() + " can't be read. " + contents.trouble);
  if (contents.missing) throw UsageError("there is no journal at " + file.string());
  return std::move(contents.readings);
}

int Read(const Options& options, const Terminal& terminal, std::istream& in, std::ostream& out,
         std::ostream& err) {
  const auto subject = Subject(options, terminal, in, err);
  const std::time_t now = std::time(nullptr);
  const journal::Reading reading = DealSpread(options.seed.value_or(now), subject, now);
  DrawIfAsked(options);
  out << ReadingReport(reading, std::nullopt, options.format, terminal);
  if (!options.journal) return 0;
  const std::filesystem::path file = journal::DefaultPath();
  if (file.empty()) {
    err << "quorvel-cli: this reading could not be kept: there is no home folder for the journal\n";
    return 1;
  }
  if (const std::string trouble = journal::Append(file, reading); !trouble.empty()) {
    err << "quorvel-cli: this reading could not be kept in the journal " << file.string() << ". "
        << trouble << "\n";
    return 1;
  }
  return 0;
}

int Show(const Options& options, const Terminal& terminal, std::ostream& out, std::ostream& err) {
  const std::vector<journal::Reading> readings = Journal();
  const std::size_t count = readings.size();
  const std::size_t number = options.number ? static_cast<std::size_t>(*options.number) : count;
  if (number == 0 || number > count) {
    throw UsageError("the journal " + journal::DefaultPath().string() + " holds " +
                     std::to_string(count) + (count == 1 ? " reading" : " readings") +
                     (number == 0 ? "" : "; there is no reading " + std::to_string(number)));
  }
  const journal::Reading& kept = readings[number - 1];
  journal::Reading dealt = DealSpread(kept.seed, kept.subject, std::time(nullptr));
  dealt.time = kept.time;
  dealt.version = kept.version;
  std::string differ;
  for (std::size_t k = 0; k < dealt.cards.size(); ++k) {
    if (dealt.cards[k] != kept.cards[k])
      differ += (differ.empty() ? "" : ", ") + std::to_string(k + 1);
  }
  if (!differ.empty()) {
    err << "quorvel-cli: dealt again from its seed, reading " << number
        << " differs from the journal at positions " << differ
        << " (it was dealt by another C library's random numbers); shown as dealt now\n";
  }
  DrawIfAsked(options);
  out << ReadingReport(dealt, static_cast<int>(number), options.format, terminal);
  return 0;
}

} // namespace

int Run(std::span<const std::string> args, const Terminal& terminal, std::istream& in,
        std::ostream& out, std::ostream& err) {
  try {
    const Options options = ParseOptions(args);
    switch (options.command) {
    case Command::Help:
      out << kUsage;
      return 0;
    case Command::Version:
      out << "quorvel-cli " << platform::AfxGetProductVersion() << "\n";
      return 0;
    case Command::Read:
      return Read(options, terminal, in, out, err);
    case Command::History:
      out << HistoryReport(Journal(), options.format);
      return 0;
    case Command::Show:
      return Show(options, terminal, out, err);
    }
  } catch (const UsageError& e) {
    err << "quorvel-cli: " << e.what() << "\n";
  } catch (const FileTrouble& e) {
    err << "quorvel-cli: " << e.what() << "\n";
    return 1;
  }
  return 2;
}

} // namespace cli
