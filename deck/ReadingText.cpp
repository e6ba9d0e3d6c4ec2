// A reading in words, from the catalogue's texts.
#include "deck/ReadingText.h"

namespace journal {

// Turns a dealt reading into text by looking up its card, orientation and position in the
// catalogue. WordsOf splits one meaning text into card and meaning. ListEntry, Markdown and
// PlainText each call it and differ only in layout, while the last two also share SubjectName and
// walk the positions in order.
PositionWords WordsOf(const Reading& reading, int position) {
  // Positions count from 1 and the tables from 0, so position 3 reads cards[2]; nothing here
  // checks the range.
  const DealtCard& dealt = reading.cards[static_cast<std::size_t>(position - 1)];
  const std::string_view text = dealt.reversed ? catalogue::kReversedMeanings[dealt.card]
                                               : catalogue::kUprightMeanings[dealt.card];
  // A meaning text is the card's name, a line feed, and the meanings.
  const std::size_t feed = text.find('\n');
  // Without a line feed the whole text becomes the card, since substr takes npos as "to the end",
  // and the meaning stays empty.
  PositionWords words{
      std::to_string(position) + ". " + std::string(catalogue::kPositionTexts[position - 1]),
      std::string(text.substr(0, feed)),
      feed == std::string_view::npos ? std::string() : std::string(text.substr(feed + 1))};
  // On an empty or all-blank card the search gives npos, and npos + 1 wraps to 0, so everything is
  // erased.
  words.card.erase(words.card.find_last_not_of(' ') + 1);
  words.meaning.erase(0, words.meaning.find_first_not_of(' '));
  return words;
}

std::string ListEntry(const Reading& reading, int position) {
  const PositionWords words = WordsOf(reading, position);
  return std::to_string(position) + ". " + words.card + " " +
         std::string(catalogue::kPositionTexts[position - 1]) + "\n\n" + words.meaning;
}

std::string Heading(const Reading& reading, std::optional<std::int64_t> line) {
  return (line ? "Reading " + std::to_string(*line) + " of " : std::string("Reading of ")) +
         reading.time + ", seed " + std::to_string(reading.seed);
}

std::string SubjectName(const Reading& reading) {
  return reading.subject ? std::string(catalogue::kCardNames[*reading.subject]) : "none";
}

std::string Markdown(const Reading& reading, std::optional<std::int64_t> line) {
  std::string out = "# " + Heading(reading, line) + "\n\nSubject: " + SubjectName(reading) + "\n";
  if (!reading.question.empty()) out += "\nQuestion: " + reading.question + "\n";
  for (int p = 1; p <= catalogue::kPositionCount; ++p) {
    const PositionWords words = WordsOf(reading, p);
    out += "\n## " + words.position + "\n\n";
    out += "**" + words.card + "** " + words.meaning + "\n";
  }
  return out;
}

std::string PlainText(const Reading& reading) {
  std::string out = "Reading of " + reading.time + "\n";
  out += "Subject: " + SubjectName(reading) + "\n";
  if (!reading.question.empty()) out += "Question: " + reading.question + "\n";
  for (int p = 1; p <= catalogue::kPositionCount; ++p) {
    const PositionWords words = WordsOf(reading, p);
    out += "\n" + words.position + "\n" + words.card + "\n";
    // An empty meaning adds no line, which keeps a single blank line before the next position.
    if (!words.meaning.empty()) out += words.meaning + "\n";
  }
  return out;
}

} // namespace journal
