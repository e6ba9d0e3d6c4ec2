// The profile's text: sections of named values, read from and written to ini lines. Values are
// bytes: what can't stand in the text as it is (line breaks, control bytes, bytes that are not
// UTF-8) is escaped, so every value reads back byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct IniSection {
  std::string name;
  std::vector<std::pair<std::string, std::string>> entries; // in the file's order
  friend bool operator==(const IniSection&, const IniSection&) = default;
};
using IniSections = std::vector<IniSection>;

// Nothing when the text is not an ini file: a line that is neither blank, a comment, a
// "[section]" nor "name=value" with a name, or a NUL byte anywhere.
std::optional<IniSections> ParseIni(std::string_view text);
std::string FormatIni(const IniSections& sections);

} // namespace platform
