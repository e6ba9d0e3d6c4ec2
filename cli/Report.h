// Readings and the journal as quorvel-cli prints them: text, JSON or Markdown.
#pragma once

#include "cli/Options.h"
#include "cli/Terminal.h"
#include "deck/Journal.h"

#include <cstdint>
#include <optional>
#include <string>

namespace cli {

// The reading with each position's text and card meaning, as the interpretation box shows them.
// `line`: its place in the journal, if it has one.
std::string ReadingReport(const journal::Reading& reading, std::optional<std::int64_t> line,
                          Format format, const Terminal& terminal);

// One reading of the history: a line of text that fits the terminal, or a JSON object on a line.
std::string HistoryLine(const journal::Reading& reading, std::int64_t line, Format format,
                        const Terminal& terminal);

// A card's name in short: "Hierophant", "Queen Cups"; reversed cards carry "(r)".
std::string ShortName(const journal::DealtCard& card);

} // namespace cli
