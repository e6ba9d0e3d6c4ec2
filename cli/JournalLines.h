// The journal read from its end, by line number: the newest readings, or the one on a line, at a
// cost that does not grow with the journal. Line numbers are the file's own (as sed counts them),
// so a line that can't be read keeps its number and shifts no other.
#pragma once

#include "deck/Journal.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace cli {

struct Entry {
  std::int64_t line = 0; // from 1
  journal::Reading reading;
  friend bool operator==(const Entry&, const Entry&) = default;
};

// Why the journal could not be read; empty when it was. A missing journal is an empty one.
using Trouble = std::string;

// Hands `take` each reading from the newest to the oldest, skipping lines that can't be read,
// until it returns false.
Trouble EachNewest(const std::filesystem::path& file, const std::function<bool(Entry)>& take);

// The reading on line `line`, none when there is no such line or it holds no reading.
Trouble ReadingOnLine(const std::filesystem::path& file, std::int64_t line,
                      std::optional<Entry>& found);

} // namespace cli
