// Printing readings and the journal.
#include "cli/Report.h"

#include "cli/Printable.h"
#include "deck/CardDeck.h"

#include <nlohmann/json.hpp>

namespace cli {
namespace {

using nlohmann::json;

constexpr int kIndent = 3;

struct Meaning {
  std::string name; // "The Hierophant, reversed."
  std::string text; // what follows it
};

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

std::string Heading(const journal::Reading& r, std::optional<int> number) {
  return (number ? "Reading " + std::to_string(*number) + " of " : std::string("Reading of ")) +
         Printable(r.time) + ", seed " + std::to_string(r.seed);
}

std::string Bold(const std::string& text, const Terminal& terminal) {
  return terminal.output ? "\x1b[1m" + text + "\x1b[0m" : text;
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

std::string Text(const journal::Reading& r, std::optional<int> number, const Terminal& terminal) {
  std::string out = Bold(Heading(r, number), terminal) + "\n";
  out += "Subject: " + SubjectName(r) + "\n";
  for (int p = 1; p <= catalogue::kPositionCount; ++p) {
    const Meaning m = Split(theDeck.GetDealtMeaning(p - 1).str());
    const std::string position = std::to_string(p) + ". " + theDeck.GetPositionText(p - 1).str();
    out += "\n";
    if (terminal.output) {
      std::string wrapped = Wrap(position, terminal.width, kIndent);
      wrapped.pop_back(); // the emphasis ends before the line does
      out += Bold(wrapped, terminal) + "\n";
    } else {
      out += position + "\n";
    }
    out += Indented(m.name, terminal);
    if (!m.text.empty()) out += Indented(m.text, terminal);
  }
  return out;
}

std::string Markdown(const journal::Reading& r, std::optional<int> number) {
  std::string out = "# " + Heading(r, number) + "\n\nSubject: " + SubjectName(r) + "\n";
  for (int p = 1; p <= catalogue::kPositionCount; ++p) {
    const Meaning m = Split(theDeck.GetDealtMeaning(p - 1).str());
    out += "\n## " + std::to_string(p) + ". " + theDeck.GetPositionText(p - 1).str() + "\n\n";
    out += "**" + m.name + "** " + m.text + "\n";
  }
  return out;
}

json Json(const journal::Reading& r, std::optional<int> number) {
  json positions = json::array();
  for (int p = 1; p <= catalogue::kPositionCount; ++p) {
    const journal::DealtCard& c = r.cards[static_cast<std::size_t>(p - 1)];
    positions.push_back({{"position", p},
                         {"text", theDeck.GetPositionText(p - 1).str()},
                         {"card", catalogue::kCardNames[c.card]},
                         {"reversed", c.reversed},
                         {"meaning", theDeck.GetDealtMeaning(p - 1).str()}});
  }
  json out = {{"time", r.time},
              {"seed", r.seed},
              {"subject", r.subject ? json(catalogue::kCardNames[*r.subject]) : json(nullptr)},
              {"version", r.version},
              {"positions", std::move(positions)}};
  if (number) out["number"] = *number;
  return out;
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

std::string ReadingReport(const journal::Reading& reading, std::optional<int> number, Format format,
                          const Terminal& terminal) {
  switch (format) {
  case Format::Json:
    return Json(reading, number).dump(2) + "\n";
  case Format::Markdown:
    return Markdown(reading, number);
  case Format::Text:
    break;
  }
  return Text(reading, number, terminal);
}

std::string HistoryReport(const std::vector<journal::Reading>& readings, Format format) {
  if (format == Format::Json) {
    json list = json::array();
    for (std::size_t i = readings.size(); i-- > 0;) {
      const journal::Reading& r = readings[i];
      json cards = json::array();
      for (const journal::DealtCard& c : r.cards)
        cards.push_back({{"card", catalogue::kCardNames[c.card]}, {"reversed", c.reversed}});
      list.push_back(
          {{"number", i + 1},
           {"time", r.time},
           {"seed", r.seed},
           {"subject", r.subject ? json(catalogue::kCardNames[*r.subject]) : json(nullptr)},
           {"cards", std::move(cards)}});
    }
    return list.dump(2) + "\n";
  }
  std::string out;
  for (std::size_t i = readings.size(); i-- > 0;) {
    const journal::Reading& r = readings[i];
    // "2026-12-18T21:05:09+01:00" reads as "2026-12-18 21:05".
    std::string when = Printable(r.time).substr(0, 16);
    if (when.size() > 10) when[10] = ' ';
    std::string line = std::to_string(i + 1) + "  " + when + "  " +
                       (r.subject ? ShortName({*r.subject, false}) : std::string("no subject")) +
                       ":";
    for (std::size_t k = 0; k < r.cards.size(); ++k)
      line += (k == 0 ? " " : ", ") + ShortName(r.cards[k]);
    out += line + "\n";
  }
  return out;
}

} // namespace cli
