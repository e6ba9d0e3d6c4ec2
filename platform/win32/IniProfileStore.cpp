// The per-user profile as an ini file.
#include "platform/win32/IniProfileStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform::win32 {
namespace {

// Keeps the profile in memory as a map of sections, each a map of keys to values. The constructor
// parses the file once; GetString, WriteString and Remove then work on the maps alone, and nothing
// reaches the disk until Flush writes them all out. A file that can't be opened or parsed clears
// readable_, which leaves the store empty at the start and makes Flush refuse, so that the file
// stays as it was.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

} // namespace

IniProfileStore::IniProfileStore(std::string path) : path_(std::move(path)) {
  std::error_code error;
  if (!std::filesystem::exists(path_, error)) return; // nothing yet: readable and empty
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    readable_ = false;
    return;
  }
  std::string line;
  // Points into sections_, whose map nodes stay in place as later sections are added.
  Section* section = nullptr;
  while (std::getline(in, line)) {
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() == ';') continue;
    if (text.front() == '[') {
      // The shortest header is three characters, as in [a]; an empty [] counts as unreadable.
      if (text.back() != ']' || text.size() < 3) {
        readable_ = false;
        break;
      }
      // A section name met again goes on filling the same section, and a repeated key takes the
      // last value.
      section = &sections_[std::string(text.substr(1, text.size() - 2))];
      continue;
    }
    // Splits at the first equals sign: "a = b=c" gives the key "a" and the value " b=c", its
    // leading blank kept.
    const auto equals = text.find('=');
    if (!section || equals == std::string_view::npos || equals == 0) {
      readable_ = false; // not ours: never written over
      break;
    }
    (*section)[std::string(Trim(text.substr(0, equals)))] = std::string(text.substr(equals + 1));
  }
  // Entries read before the bad line go too, so callers never see half a profile.
  if (!readable_) sections_.clear();
}

std::string IniProfileStore::DefaultPath() {
  const char* appData = std::getenv("APPDATA");
  if (!appData || !*appData) return "Quorvel.ini";
  return std::string(appData) + "\\Quorvel\\Quorvel.ini";
}

std::optional<std::string> IniProfileStore::GetString(std::string_view section,
                                                      std::string_view key) const {
  const auto s = sections_.find(section);
  if (s == sections_.end()) return std::nullopt;
  const auto k = s->second.find(key);
  if (k == s->second.end()) return std::nullopt;
  return k->second;
}

void IniProfileStore::WriteString(std::string_view section, std::string_view key,
                                  std::string_view value) {
  // A line break would end the value early and start a line that is no entry.
  if (value.find_first_of("\r\n") != std::string_view::npos) return;
  sections_[std::string(section)][std::string(key)] = std::string(value);
}

void IniProfileStore::Remove(std::string_view section, std::string_view key) {
  const auto s = sections_.find(section);
  if (s == sections_.end()) return;
  const auto k = s->second.find(key);
  if (k != s->second.end()) s->second.erase(k);
  // A section goes with its last entry, so Flush writes no bare header for it.
  if (s->second.empty()) sections_.erase(s);
}

bool IniProfileStore::Flush() {
  if (!readable_) return false;
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path target(path_);
  // The result isn't looked at here: without the folder, opening the new file fails below.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
  std::ostringstream text;
  for (const auto& [name, entries] : sections_) {
    text << '[' << name << "]\r\n";
    for (const auto& [key, value] : entries)
      text << key << '=' << value << "\r\n";
    text << "\r\n";
  }
  // Whole or not at all: a new file beside the old, then put in its place.
  const fs::path written = target.string() + ".new";
  {
    // The block closes the stream before the rename, as Windows won't rename a file still held
    // open this way.
    std::ofstream out(written, std::ios::binary | std::ios::trunc);
    out << text.str();
    out.flush();
    // One test covers a failed open, write or flush.
    if (!out) {
      fs::remove(written, error);
      return false;
    }
  }
  fs::rename(written, target, error);
  if (!error) return true;
  fs::remove(written, error);
  return false;
}

} // namespace platform::win32
