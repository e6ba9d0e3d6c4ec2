// The per-user profile as an ini file. A missing file is an empty profile; one that is not a
// regular file, can't be read, is larger than any profile this program writes, or is no ini
// file at all is unreadable, and so is never written over. Each write takes the file as it is
// on disk at that moment and makes only this run's changes to it, so that two programs sharing
// it and the user's own edits lose nothing; it goes to a new file of its own that then takes the
// old one's place, so a failed write (a full disk) leaves the old profile whole.
#pragma once

#include "platform/ui/Host.h"
#include "platform/ui/IniText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class IniFileProfile final : public ProfileStore {
public:
  // Far above the few hundred bytes of a real profile, far below what would slow a start.
  static constexpr std::uintmax_t kMaxSize = 1 << 20;

  // An empty path is a profile kept in memory only (there is no home to keep it in).
  explicit IniFileProfile(std::string path);

  // $XDG_CONFIG_HOME/<app>/<app>.ini, or ~/.config/<app>/<app>.ini; empty without a home.
  static std::string DefaultPath(const std::string& appName);

  std::optional<std::string> GetString(std::string_view section,
                                       std::string_view key) const override;
  void WriteString(std::string_view section, std::string_view key, std::string_view value) override;
  void Remove(std::string_view section, std::string_view key) override;
  bool Flush() override;
  void Refresh() override;
  bool Readable() const override { return readable_; }

private:
  struct Change {
    std::string section;
    std::string key;
    std::optional<std::string> value; // none: removed
  };

  // The file's sections, or none when it is unreadable.
  std::optional<IniSections> Read() const;
  void Take(std::optional<IniSections> read);
  static void Apply(IniSections& sections, const Change& change);

  std::string path_;
  IniSections sections_;        // the file as last read, with the changes made
  std::vector<Change> changes_; // this run's, not yet written
  bool readable_ = true;
  bool refusalTold_ = false; // a folder that is not the user's is told of once
};

} // namespace platform
