// The command line of quorvel-cli: what to do and how, or the one line that says what is wrong.
#pragma once

#include "deck/Catalogue.h"
#include "deck/Journal.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace cli {

enum class Format { Text, Json, Markdown };

enum class Command { Help, Version, Read, History, Show };

enum class Color { Auto, Always, Never };

struct Options {
  Command command = Command::Help;
  std::string help; // Help: the text asked for, the whole or a command's
  Format format = Format::Text;
  Color color = Color::Auto;
  std::optional<catalogue::CardIndex> subject; // read: the subject card given
  bool noSubject = false;                      // read: none wanted
  std::optional<std::int64_t> seed;            // read: from --seed or --at, else now
  std::string question;                        // read: what it is asked about
  std::optional<std::string> png;              // read, show: the picture to write; "-": stdout
  std::optional<std::string> deck;             // read, show: the user's deck the picture shows
  bool journal = true;                         // read: keep it
  std::optional<std::int64_t> line;            // show: the reading's line, none: the latest
  bool dealAgain = false;                      // show: deal from the seed and compare
  std::optional<std::int64_t> count;           // history: how many, 0 for all
};

// Bad input: the message is the whole line the user is told.
class UsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The largest seed the deal takes from the clock, as the journal keeps it.
inline constexpr std::int64_t kLargestSeed = std::numeric_limits<journal::Seed>::max();

// Throws UsageError for anything it can't take.
Options ParseOptions(std::span<const std::string> args);

// The subject cards' names, for messages: "The Page of Cups, ..., The King of Swords".
std::string SubjectNames();

} // namespace cli
