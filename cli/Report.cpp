// Printing readings and the journal. The texts are the catalogue's own, looked up by the cards
// the reading holds, so a recorded reading is shown as it was dealt.
#include "cli/Report.h"

#include "cli/Printable.h"
#include "deck/JournalJson.h"
#include "deck/ReadingText.h"

#include <algorithm>

namespace cli {
namespace {

using nlohmann::json;

constexpr int kIndent = 3;

std::string MeaningOf(const journal::DealtCard& card) {
  return std::string(card.reversed ? catalogue::kReversedMeanings[card.card]
                                   : catalogue::kUprightMeanings[card.card]);
}

std::string PositionText(int position) {
  return std::string(catalogue::kPositionTexts[static_cast<std::size_t>(position - 1)]);
}

// What the journal's file gave, made safe for a terminal: what the file holds as it stands.
journal::Reading Shown(journal::Reading r) {
  r.time = Printable(r.time);
  r.question = Printable(r.question);
  return r;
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
  std::string out = Bold(Paragraph(journal::Heading(r, line), terminal), terminal);
  out += "Subject: " + journal::SubjectName(r) + "\n";
  if (!r.question.empty()) out += Paragraph("Question: " + r.question, terminal);
  for (int p = 1; p <= catalogue::kPositionCount; ++p) {
    const journal::PositionWords words = journal::WordsOf(r, p);
    out += "\n";
    out += Bold(terminal.output ? Wrap(words.position, terminal.width, kIndent)
                                : words.position + "\n",
                terminal);
    out += Indented(words.card, terminal);
    if (!words.meaning.empty()) out += Indented(words.meaning, terminal);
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
    return journal::Markdown(Shown(reading), line);
  case Format::Text:
    break;
  }
  return Text(Shown(reading), line, terminal);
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
