// The profile's text: sections of named values, read from and written to ini lines.
#include "platform/ui/IniText.h"

#include "platform/base/Utf8.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// Turns ini text into sections of named values and back. ParseIni takes the text line by line,
// trims each line and passes keys and values through Unescape; FormatIni sends them out through
// Escape. The two are a pair: Unescape has to read back whatever Escape writes, so a new escape
// needs both. Nothing is kept between calls.
constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  // Text that is all blanks ends here; substr would throw on npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A name also keeps its '=' and a first '[', ';' or '#' escaped: the line would read otherwise.
std::string Escape(std::string_view value, bool name = false) {
  static constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  std::string out;
  // Blanks at either end, or a quote first, would be lost or misread without quotes around.
  const bool quoted = !value.empty() && (kBlanks.find(value.front()) != std::string_view::npos ||
                                         kBlanks.find(value.back()) != std::string_view::npos ||
                                         value.front() == '"');
  if (quoted) out += '"';
  for (std::size_t i = 0; i < value.size();) {
    const char c = value[i];
    const auto byte = static_cast<unsigned char>(c);
    const bool special = name && (c == '=' || (i == 0 && (c == '[' || c == ';' || c == '#')));
    // Inside quotes a quote is escaped as well: the value "hi" with its own quotes goes out as
    // "\"hi\"", and Unescape strips just the outer pair.
    if (c == '\\' || (quoted && c == '"')) {
      out += {'\\', c};
    } else if (special) {
      // ParseIni splits at the first '=' before it unescapes, so a plain backslash before '='
      // would not protect it. The key a=b goes out as a\x3Db, 0x3D giving kHex[3] and kHex[13].
      out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    } else if (byte >= 0x80) {
      const std::size_t length = Utf8SequenceLength(value.substr(i));
      // A byte that starts no sequence is escaped alone and the loop moves on by one; a sequence
      // is copied whole, and the continue skips the ++i that would drop the character after it.
      if (length == 0) {
        out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
      } else {
        out += value.substr(i, length);
        i += length;
        continue;
      }
    } else {
      out += c;
    }
    ++i;
  }
  if (quoted) out += '"';
  return out;
}

std::string Unescape(std::string_view text) {
  // The size test keeps a lone quote from counting as both the opening and the closing one.
  const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
  if (quoted) text = text.substr(1, text.size() - 2);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash that ends the text has nothing to escape and stays as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    if (next == 'n') {
      out += '\n';
    } else if (next == 'r') {
      out += '\r';
    } else if (next == 't') {
      out += '\t';
    } else if (next == 'x' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
               HexDigit(text[i + 2]) >= 0) {
      // For \x3D this is 3 * 16 + 13 = 61, the '='. An x without two hex digits after it falls to
      // the last branch and gives a plain x.
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += next; // "\\", "\"" and anything else stand for themselves
    }
  }
  return out;
}

} // namespace

// One bad line refuses the whole text: a header without its ']', an entry without '=' or an empty
// key, as does a zero byte anywhere. IniFileProfile then treats the file as unreadable.
std::optional<IniSections> ParseIni(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  IniSections sections;
  // This also means sections.back() exists for an entry on the very first line.
  sections.push_back({}); // entries before the first section
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack its newline: npos + 1 would wrap to 0, remove nothing and loop
    // forever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Trim(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      // This also stops a lone "[", for which size() - 2 below would wrap around.
      if (line.back() != ']') return std::nullopt;
      const std::string name(Trim(line.substr(1, line.size() - 2)));
      // Entries go to sections.back(), so a section met again is moved to the end: with A and B
      // read, a second [A] leaves the order B, A.
      const auto known = std::ranges::find(sections, name, &IniSection::name);
      if (known == sections.end()) {
        sections.push_back({name, {}});
      } else {
        // A section named twice continues where it was.
        std::rotate(known, known + 1, sections.end());
      }
      continue;
    }
    // Only the first '=' splits: a=b=c is the key a with the value b=c.
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    // Trimmed before unescaping, so blanks kept by quotes or escapes survive.
    const std::string key = Unescape(Trim(line.substr(0, equals)));
    if (key.empty()) return std::nullopt;
    auto& entries = sections.back().entries;
    std::string value = Unescape(Trim(line.substr(equals + 1)));
    const auto known = std::ranges::find(entries, key, &std::pair<std::string, std::string>::first);
    if (known != entries.end()) {
      known->second = std::move(value); // the last one counts
    } else {
      entries.emplace_back(key, std::move(value));
    }
  }
  // Drops the nameless section if nothing was put in it; named sections stay even when empty.
  std::erase_if(sections, [](const IniSection& s) { return s.name.empty() && s.entries.empty(); });
  return sections;
}

std::string FormatIni(const IniSections& sections) {
  std::string text;
  const auto write = [&text](const IniSection& section) {
    // A section whose entries were all removed thus vanishes from the file, header included.
    if (section.entries.empty()) return;
    if (!section.name.empty()) {
      if (!text.empty()) text += '\n';
      text += "[" + section.name + "]\n";
    }
    for (const auto& [key, value] : section.entries)
      text += Escape(key, true) + "=" + Escape(value) + "\n";
  };
  // The nameless section has no header to stand under, so it goes first wherever "[]" put it:
  // after another section its entries would read as that section's.
  for (const auto& section : sections)
    if (section.name.empty()) write(section);
  for (const auto& section : sections)
    if (!section.name.empty()) write(section);
  return text;
}

} // namespace platform
