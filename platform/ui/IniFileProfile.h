// The per-user profile as an ini file. A missing file is an empty profile; one that is not a
// regular file, can't be read, is larger than any profile this program writes, or is no ini
// file at all is unreadable, and so is never written over. Writing goes to a new file that then
// takes the old one's place, so a failed write (a full disk) leaves the old profile whole.
#pragma once

#include "platform/ui/Host.h"
#include "platform/ui/IniText.h"

#include <cstdint>
#include <string>

namespace platform {

class IniFileProfile final : public ProfileStore {
public:
  // Far above the few hundred bytes of a real profile, far below what would slow a start.
  static constexpr std::uintmax_t kMaxSize = 1 << 20;

  explicit IniFileProfile(std::string path);

  // $XDG_CONFIG_HOME/<app>/<app>.ini, or ~/.config/<app>/<app>.ini.
  static std::string DefaultPath(const std::string& appName);

  std::optional<std::string> GetString(std::string_view section,
                                       std::string_view key) const override;
  void WriteString(std::string_view section, std::string_view key, std::string_view value) override;
  void Remove(std::string_view section, std::string_view key) override;
  bool Flush() override;
  bool Readable() const override { return readable_; }

private:
  bool Read();

  std::string path_;
  IniSections sections_;
  bool readable_ = true;
};

} // namespace platform
