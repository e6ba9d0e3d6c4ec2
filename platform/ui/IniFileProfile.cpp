// The per-user profile as an ini file, read within a size limit and written atomically.
#include "platform/ui/IniFileProfile.h"

#include "platform/base/RegularFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace platform {
namespace {

namespace fs = std::filesystem;

using Entry = std::pair<std::string, std::string>;

// Writes all of `text` to `path` and makes sure it reached the disk.
bool WriteWhole(const fs::path& path, const std::string& text) {
  std::FILE* raw = std::fopen(path.string().c_str(), "wb");
  if (!raw) return false;
  File file(raw);
  bool written = std::fwrite(text.data(), 1, text.size(), raw) == text.size();
  written = std::fflush(raw) == 0 && written;
#if !defined(_WIN32)
  written = ::fsync(::fileno(raw)) == 0 && written;
#endif
  return std::fclose(file.release()) == 0 && written;
}

} // namespace

IniFileProfile::IniFileProfile(std::string path) : path_(std::move(path)) {
  readable_ = Read();
  if (!readable_) sections_.clear();
}

bool IniFileProfile::Read() {
  std::error_code error;
  const auto status = fs::status(path_, error);
  // Missing, or a file where its folder should be: nothing to read, and nothing lost by writing.
  if (status.type() == fs::file_type::not_found) return true;
  if (!fs::is_regular_file(status)) return false;
  const auto size = fs::file_size(path_, error);
  if (error || size > kMaxSize) return false;
  const auto opened = OpenRegularFile(path_, FileAccess::Read);
  if (!opened.file) return false;
  std::string text;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, opened.file.get())) {
    text.append(buffer, n);
    if (text.size() > kMaxSize) return false; // it grew since
  }
  if (std::ferror(opened.file.get())) return false;
  auto parsed = ParseIni(text);
  if (!parsed) return false;
  sections_ = std::move(*parsed);
  return true;
}

std::string IniFileProfile::DefaultPath(const std::string& appName) {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home ? home : ".") + "/.config";
  }
  return base + "/" + appName + "/" + appName + ".ini";
}

std::optional<std::string> IniFileProfile::GetString(std::string_view section,
                                                     std::string_view key) const {
  const auto s = std::ranges::find(sections_, section, &IniSection::name);
  if (s == sections_.end()) return std::nullopt;
  const auto e = std::ranges::find(s->entries, key, &Entry::first);
  if (e == s->entries.end()) return std::nullopt;
  return e->second;
}

void IniFileProfile::WriteString(std::string_view section, std::string_view key,
                                 std::string_view value) {
  auto s = std::ranges::find(sections_, section, &IniSection::name);
  if (s == sections_.end()) s = sections_.insert(sections_.end(), {std::string(section), {}});
  const auto e = std::ranges::find(s->entries, key, &Entry::first);
  if (e != s->entries.end()) {
    e->second = value;
  } else {
    s->entries.emplace_back(key, value);
  }
}

void IniFileProfile::Remove(std::string_view section, std::string_view key) {
  const auto s = std::ranges::find(sections_, section, &IniSection::name);
  if (s == sections_.end()) return;
  std::erase_if(s->entries, [key](const Entry& e) { return e.first == key; });
}

bool IniFileProfile::Flush() {
  const fs::path path(path_);
  std::error_code error;
  if (path.has_parent_path()) {
    // A folder made for the profile is its owner's alone.
    if (fs::create_directories(path.parent_path(), error))
      fs::permissions(path.parent_path(), fs::perms::owner_all, error);
    if (error) return false;
  }
  fs::path temporary = path;
  temporary += ".new";
  if (!WriteWhole(temporary, FormatIni(sections_))) {
    fs::remove(temporary, error);
    return false;
  }
  fs::rename(temporary, path, error);
  if (error) {
    fs::remove(temporary, error);
    return false;
  }
  return true;
}

} // namespace platform
