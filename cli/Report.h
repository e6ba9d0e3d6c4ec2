// Readings and the journal as quorvel-cli prints them: text, JSON or Markdown.
#pragma once

#include "cli/Options.h"
#include "cli/Terminal.h"
#include "deck/Journal.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

// The reading theDeck holds, dealt for `reading`: each position's text and card meaning as the
// interpretation box shows them. `number`: its place in the journal, if it has one.
std::string ReadingReport(const journal::Reading& reading, std::optional<int> number, Format format,
                          const Terminal& terminal);

// One line per reading, newest first, numbered as `show` takes them (the oldest is 1).
std::string HistoryReport(const std::vector<journal::Reading>& readings, Format format);

// A card's name in short: "Hierophant", "Queen Cups"; reversed cards carry "(r)".
std::string ShortName(const journal::DealtCard& card);

} // namespace cli
