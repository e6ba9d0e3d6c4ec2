// The per-user profile as an ini file, read within a size limit, merged and written atomically.
#include "platform/ui/IniFileProfile.h"

#include "platform/base/FileLock.h"
#include "platform/base/PrivateFolder.h"
#include "platform/base/RegularFile.h"
#include "platform/base/ReplaceFile.h"
#include "platform/base/UserFolders.h"
#include "platform/base/Utf8Path.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

using Entry = std::pair<std::string, std::string>;

} // namespace

// The profile lives in two layers: sections_, the file as last read with this run's edits laid
// over it, and changes_, the log of those edits. Lookups use sections_ alone; WriteString and
// Remove add to both; Refresh and Flush read the file again and replay the log through Take. Edits
// reach the disk in Flush, so those not flushed end with the object.
IniFileProfile::IniFileProfile(std::string path) : path_(std::move(path)) {
  Take(Read());
}

std::optional<IniSections> IniFileProfile::Read() const {
  if (path_.empty()) return IniSections{};
  std::error_code error;
  // A link is not followed here: a path that is itself a symbolic link is no regular file, so it
  // counts as unreadable below.
  const auto status = fs::symlink_status(PathOfUtf8(path_), error);
  // Missing, or a file where its folder should be: nothing to read, and nothing lost by writing.
  if (status.type() == fs::file_type::not_found) return IniSections{};
  // A status that could not be determined ends here too, as unreadable and not as empty, which
  // keeps Flush from writing over the file.
  if (!fs::is_regular_file(status)) return std::nullopt;
  const auto size = fs::file_size(PathOfUtf8(path_), error);
  // The limit is inclusive: 1 << 20, or 1048576 bytes, is still read and one byte more is not.
  if (error || size > kMaxSize) return std::nullopt;
  const auto opened = OpenRegularFile(path_, FileAccess::Read, {.followLinks = false});
  if (!opened.file) return std::nullopt;
  std::string text;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, opened.file.get())) {
    text.append(buffer, n);
    if (text.size() > kMaxSize) return std::nullopt; // it grew since
  }
  // fread returns 0 at the end and on an error alike. Without this test a half-read file would
  // pass for the whole one, and the next Flush would write it back shortened.
  if (std::ferror(opened.file.get())) return std::nullopt;
  return ParseIni(text);
}

void IniFileProfile::Take(std::optional<IniSections> read) {
  readable_ = read.has_value();
  sections_ = read ? std::move(*read) : IniSections{};
  // Replayed in the order they were made, so the later of two changes to one key wins. This also
  // runs after an unreadable read, so GetString still gives this run's values.
  for (const Change& change : changes_)
    Apply(sections_, change);
}

void IniFileProfile::Refresh() {
  Take(Read());
}

std::string IniFileProfile::DefaultPath(const std::string& appName) {
  const fs::path base = XdgFolder("XDG_CONFIG_HOME", ".config");
  // Without this the path below would be relative, and the profile would land in the current
  // directory.
  if (base.empty()) return {};
  return Utf8OfPath(base / appName / (appName + ".ini"));
}

std::optional<std::string> IniFileProfile::GetString(std::string_view section,
                                                     std::string_view key) const {
  const auto s = std::ranges::find(sections_, section, &IniSection::name);
  if (s == sections_.end()) return std::nullopt;
  const auto e = std::ranges::find(s->entries, key, &Entry::first);
  if (e == s->entries.end()) return std::nullopt;
  return e->second;
}

void IniFileProfile::Apply(IniSections& sections, const Change& change) {
  auto s = std::ranges::find(sections, change.section, &IniSection::name);
  if (!change.value) {
    // The section stays even when its last entry goes; FormatIni writes no header for an empty
    // one.
    if (s != sections.end())
      std::erase_if(s->entries, [&](const Entry& e) { return e.first == change.key; });
    return;
  }
  if (s == sections.end()) s = sections.insert(sections.end(), {change.section, {}});
  const auto e = std::ranges::find(s->entries, change.key, &Entry::first);
  if (e != s->entries.end()) {
    e->second = *change.value;
  } else {
    s->entries.emplace_back(change.key, *change.value);
  }
}

void IniFileProfile::WriteString(std::string_view section, std::string_view key,
                                 std::string_view value) {
  // A missing key equals no value, so writing an empty string to an absent key is still logged.
  if (GetString(section, key) == value) return;
  changes_.push_back({std::string(section), std::string(key), std::string(value)});
  Apply(sections_, changes_.back());
}

void IniFileProfile::Remove(std::string_view section, std::string_view key) {
  if (!GetString(section, key)) return;
  changes_.push_back({std::string(section), std::string(key), std::nullopt});
  Apply(sections_, changes_.back());
}

bool IniFileProfile::Flush() {
  // Nothing changed: the file is not touched, whatever the user wrote in it meanwhile.
  if (changes_.empty()) return true;
  // The changes stay in the log and GetString keeps answering with them, but nothing was stored.
  if (path_.empty()) return false;
  const fs::path path = PathOfUtf8(path_);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (const std::string refused = MakePrivateFolder(folder); !refused.empty()) {
    if (!refusalTold_) std::fprintf(stderr, "The profile is not kept: %s\n", refused.c_str());
    refusalTold_ = true;
    return false;
  }
  // Two programs writing at once take turns, each onto what the other wrote.
  const FileLock lock(folder);
  // Read only once the lock is taken: an earlier copy could lack what another program has just
  // written.
  Take(Read());
  // A profile that became unreadable meanwhile is the user's: it is not written over.
  if (!readable_) return false;
  const std::string text = FormatIni(sections_);
  const bool written =
      ReplaceFile(path,
                  [&](std::FILE* out) {
                    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
                  },
                  {.newFileMode = 0600})
          .empty();
  // After a failed write the log is kept, and the next Flush replays it onto a fresh read.
  if (written) changes_.clear();
  return written;
}

} // namespace platform
