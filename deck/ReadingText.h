// A reading of the journal in words: each position's text, card and meaning from the catalogue
// (never from theDeck), as Markdown and as plain text.
#pragma once

#include "deck/Journal.h"

#include <optional>
#include <string>

namespace journal {

struct PositionWords {
  std::string position; // "3. This card crowns the subject, ..."
  std::string card;     // the meaning text's first line: "The Hierophant, reversed."
  std::string meaning;  // what follows it
};

// Position 1 to 10 of the reading.
PositionWords WordsOf(const Reading& reading, int position);

// A position as a list shows it: "3. The Hierophant, reversed. This card crowns ..." on its
// first line, the meaning after a blank line.
std::string ListEntry(const Reading& reading, int position);

// "Reading 3 of <time>, seed N" (`line`: its line in the journal), else "Reading of ...".
std::string Heading(const Reading& reading, std::optional<std::int64_t> line);

// The subject card's name, "none" when there is none.
std::string SubjectName(const Reading& reading);

// A heading, the subject, the question (if any) and a section per position.
std::string Markdown(const Reading& reading, std::optional<std::int64_t> line);

// For the clipboard: the date, the subject, the question (if any), then each position with its
// card and meaning, a blank line between positions.
std::string PlainText(const Reading& reading);

} // namespace journal
