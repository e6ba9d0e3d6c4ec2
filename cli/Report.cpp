// Printing readings and the journal. The texts are the catalogue's own, looked up by the cards
// the reading holds, so a recorded reading is shown as it was dealt.
#include "cli/Report.h"

#include "cli/Printable.h"
#include "deck/JournalJson.h"

#include <algorithm>

namespace cli {
namespace {

using nlohmann::json;

constexpr int kIndent = 3;

struct Meaning {
  std::string name; // "The Hierophant, reversed."
  std::string text; // what follows it
};

std::string MeaningOf(const journal::DealtCard& card) {
  return std::string(card.reversed ? catalogue::kReversedMeanings[card.card]
                                   : catalogue::kUprightMeanings[card.card]);
}

std::string PositionText(int position) {
  return std::string(catalogue::kPositionTexts[static_cast<std::size_t>(position - 1)]);
}

// A meaning text is the card's name, a line feed, and the meanings.
Meaning Split(const std::string& meaning) {
  const std::size_t feed = meaning.find('\n');
  Meaning m{meaning.substr(0, feed), feed == std::string::npos ? "" : meaning.substr(feed + 1)};
  m.name.erase(m.name.find_last_not_of(' ') + 1);
  m.text.erase(0, m.text.find_first_not_of(' '));
  return m;
}

std::string SubjectName(const journal::Reading& r) {
  return r.subject ? std::string(catalogue::kCardNames[*r.subject]) : "none";
}

std::string Heading(const journal::Reading& r, std::optional<std::int64_t> line) {
  return (line ? "Reading " + std::to_string(*line) + " of " : std::string("Reading of ")) +
         Printable(r.time) + ", seed " + std::to_string(r.seed);
}

// Emphasis ends before the line end, so a line that follows starts plain.
std::string Bold(std::string text, const Terminal& terminal) {
  if (!terminal.color) return text;
  const bool ended = text.ends_with('\n');
  if (ended) text.pop_back();
  return "\x1b[1m" + text + "\x1b[0m" + (ended ? "\n" : "");
}

// Text under a position: indented, and wrapped to the terminal when there is one.
std::string Indented(const std::string& text, const Terminal& terminal) {
  const std::string margin(kIndent, ' ');
  if (!terminal.output) return margin + text + "\n";
  std::string out;
  const std::string wrapped = Wrap(text, terminal.width - kIndent, 0);
  for (std::size_t at = 0; at < wrapped.size();) {
    const std::size_t end = wrapped.find('\n', at);
    out += margin + wrapped.substr(at, end - at + 1);
    at = end + 1;
  }
  return out;
}

std::string Paragraph(const std::string& text, const Terminal& terminal) {
  return terminal.output ? Wrap(text, terminal.width, 0) : text + "\n";
}

std::string Text(const journal::Reading& r, std::optional<std::int64_t> line,
                 const Terminal& terminal) {
  std::string out = Bold(Paragraph(Heading(r, line), terminal), terminal);
  out += "Subject: " + SubjectName(r) + "\n";
  if (!r.question.empty()) out += Paragraph("Question: " + Printable(r.question), terminal);
  for (int p = 1; p <= catalogue::kPositionCount; ++p) {
    const Meaning m = Split(MeaningOf(r.cards[static_cast<std::size_t>(p - 1)]));
    const std::string position = std::to_string(p) + ". " + PositionText(p);
    out += "\n";
    out +=
        Bold(terminal.output ? Wrap(position, terminal.width, kIndent) : position + "\n", terminal);
    out += Indented(m.name, terminal);
    if (!m.text.empty()) out += Indented(m.text, terminal);
  }
  return out;
}

std::string Markdown(const journal::Reading& r, std::optional<std::int64_t> line) {
  std::string out = "# " + Heading(r, line) + "\n\nSubject: " + SubjectName(r) + "\n";
  if (!r.question.empty()) out += "\nQuestion: " + Printable(r.question) + "\n";
  for (int p = 1; p <= catalogue::kPositionCount; ++p) {
    const Meaning m = Split(MeaningOf(r.cards[static_cast<std::size_t>(p - 1)]));
    out += "\n## " + std::to_string(p) + ". " + PositionText(p) + "\n\n";
    out += "**" + m.name + "** " + m.text + "\n";
  }
  return out;
}

// The journal's record, numbered by its line when it has one.
json Numbered(const journal::Reading& r, std::optional<std::int64_t> line) {
  json out = journal::ToJson(r);
  if (line) out["number"] = *line;
  return out;
}

json WithTexts(const journal::Reading& r, std::optional<std::int64_t> line) {
  json out = Numbered(r, line);
  for (int p = 1; p <= catalogue::kPositionCount; ++p) {
    json& card = out["cards"][static_cast<std::size_t>(p - 1)];
    card["text"] = PositionText(p);
    card["meaning"] = MeaningOf(r.cards[static_cast<std::size_t>(p - 1)]);
  }
  return out;
}

std::string Dumped(const json& j, int indent) {
  return j.dump(indent, ' ', false, json::error_handler_t::replace);
}

// Characters as a terminal counts them: UTF-8 continuation bytes take no column.
std::size_t Columns(std::string_view text) {
  return static_cast<std::size_t>(
      std::ranges::count_if(text, [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

// Cut to `width` columns with "..." at the end, never inside a character.
std::string FittedTo(std::string text, int width) {
  const auto room = static_cast<std::size_t>(std::max(width, 4));
  if (Columns(text) <= room) return text;
  std::size_t keep = 0;
  for (std::size_t columns = 0; keep < text.size(); ++keep) {
    if ((static_cast<unsigned char>(text[keep]) & 0xC0) != 0x80 && columns++ == room - 3) break;
  }
  text.resize(keep);
  return text + "...";
}

} // namespace

std::string ShortName(const journal::DealtCard& card) {
  std::string name(catalogue::kCardNames[card.card]);
  if (name.starts_with("The ")) name.erase(0, 4);
  if (card.card < catalogue::kFirstMajor) {
    // " of " loses "of ": an erase, as a replace trips GCC 12's false -Wrestrict at -O3.
    if (const std::size_t of = name.find(" of "); of != std::string::npos) name.erase(of + 1, 3);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  }
  return card.reversed ? name + "(r)" : name;
}

std::string ReadingReport(const journal::Reading& reading, std::optional<std::int64_t> line,
                          Format format, const Terminal& terminal) {
  switch (format) {
  case Format::Json:
    return Dumped(WithTexts(reading, line), 2) + "\n";
  case Format::Markdown:
    return Markdown(reading, line);
  case Format::Text:
    break;
  }
  return Text(reading, line, terminal);
}

std::string HistoryLine(const journal::Reading& r, std::int64_t line, Format format,
                        const Terminal& terminal) {
  if (format == Format::Json) return Dumped(Numbered(r, line), -1);
  // "2026-12-18T21:05:09+01:00" reads as "2026-12-18 21:05".
  std::string when = Printable(r.time).substr(0, 16);
  if (when.size() > 10) when[10] = ' ';
  std::string text = std::to_string(line) + "  " + when + "  " + std::to_string(r.seed) + "  " +
                     (r.subject ? ShortName({*r.subject, false}) : std::string("no subject"));
  if (!r.question.empty()) {
    std::string question = r.question;
    std::ranges::replace_if(
        question, [](char c) { return c == '\n' || c == '\t'; }, ' ');
    text += "  \"" + question + "\"";
  }
  text += ":";
  for (std::size_t k = 0; k < r.cards.size(); ++k)
    text += (k == 0 ? " " : ", ") + ShortName(r.cards[k]);
  return terminal.output ? FittedTo(std::move(text), terminal.width) : text;
}

} // namespace cli
