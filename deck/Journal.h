// The journal of readings: one JSON line per finished reading, appended whole, read back with
// the lines that can't be understood skipped.
#pragma once

#include "deck/Catalogue.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CCardDeck;

namespace journal {

struct DealtCard {
  catalogue::CardIndex card = 0;
  bool reversed = false;
  friend bool operator==(const DealtCard&, const DealtCard&) = default;
};

// What a deal takes from the clock: the second as srand takes it, 0 to 4294967295.
using Seed = std::uint32_t;

struct Reading {
  std::string time; // local, ISO 8601 with its offset: "2026-12-18T21:05:09+01:00"
  Seed seed = 0;    // the clock second the deal was seeded with
  std::optional<catalogue::CardIndex> subject;              // none when no subject card was chosen
  std::array<DealtCard, catalogue::kPositionCount> cards{}; // positions 1 to 10
  std::string version;                                      // of the program that dealt it
  std::string question; // what the reading was asked about; empty when nothing was asked
  friend bool operator==(const Reading&, const Reading&) = default;
};

// The version of the record's shape, its "schema" field; a line of a later shape is not read.
inline constexpr int kSchema = 1;

// The reading the deck holds after its deal, journaled at `now`, asked about `question`.
Reading FromDeck(const CCardDeck& deck, std::time_t now, std::string version,
                 std::string question = {});

// A moment as local time with its offset from UTC.
std::string LocalTime(std::time_t when);

// One line of JSON, without its line end. Text that is not UTF-8 is kept with U+FFFD in its place.
std::string Encode(const Reading& reading);
// None for a line that is not a whole, well-formed reading. Lines written before the schema and
// the question were recorded read as schema 1 without a question.
std::optional<Reading> Decode(std::string_view line);

// $XDG_DATA_HOME/Quorvel/readings.jsonl, else ~/.local/share/Quorvel/readings.jsonl (on Windows
// %APPDATA%\Quorvel\readings.jsonl); empty when there is no home to put it in.
std::filesystem::path DefaultPath();

// The journal is private and only ever a regular file of its own: its folder is made 0700 and
// the file 0600; a folder of another user's, a link, a FIFO or a device in its place is refused,
// and nothing waits on one.

// Appends the reading as one line in one write under an advisory lock and flushes it to the
// disk, making the folder first if need be. Empty when it was kept, else the sentence that says
// why not ("It is not a regular file."); the lines before it stay as they were.
std::string Append(const std::filesystem::path& file, const Reading& reading);

struct Contents {
  std::vector<Reading> readings; // oldest first, the lines that can't be read skipped
  bool missing = false;          // there is no journal yet
  std::string trouble;           // why it could not be read; empty when it was (or is missing)
};
Contents ReadAll(const std::filesystem::path& file);

} // namespace journal
