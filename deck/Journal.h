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

struct Reading {
  std::string time;      // local, ISO 8601 with its offset: "2026-12-18T21:05:09+01:00"
  std::int64_t seed = 0; // the clock second the deal was seeded with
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

// $XDG_DATA_HOME/Quorvel/readings.jsonl, else ~/.local/share/Quorvel/readings.jsonl; empty when
// there is no home to put it in.
std::filesystem::path DefaultPath();

// Appends the reading as one line in one write and flushes it to the disk, making the folder
// first if need be. False when it could not; the lines before it stay as they were.
bool Append(const std::filesystem::path& file, const Reading& reading);

// The readings, oldest first, skipping lines that can't be read; none when the file can't be
// opened.
std::optional<std::vector<Reading>> ReadAll(const std::filesystem::path& file);

} // namespace journal
