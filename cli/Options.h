// The command line of quorvel-cli: what to do and how, or the one line that says what is wrong.
#pragma once

#include "deck/Catalogue.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace cli {

enum class Format { Text, Json, Markdown };

enum class Command { Help, Version, Read, History, Show };

struct Options {
  Command command = Command::Help;
  Format format = Format::Text;
  std::optional<catalogue::CardIndex> subject; // read: the subject card given
  bool noSubject = false;                      // read: none wanted
  std::optional<std::int64_t> seed;            // read: the clock second, else now
  std::optional<std::string> png;              // read, show: the picture to write
  bool journal = true;                         // read: keep it
  std::optional<int> number;                   // show: the reading's number, none: the latest
};

// Bad input: the message is the whole line the user is told.
class UsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Throws UsageError for anything it can't take.
Options ParseOptions(std::span<const std::string> args);

// The subject cards' names, for messages: "The Page of Cups, ..., The King of Swords".
std::string SubjectNames();

extern const char* const kUsage;

} // namespace cli
