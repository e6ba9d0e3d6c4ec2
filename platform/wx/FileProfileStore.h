// The per-user profile as an ini file through wxFileConfig (written to a new file, then renamed
// over the old one). A missing, corrupt or unwritable file never stops the program: a corrupt or
// unreadable one says so through Readable, a failed write through Flush.
#pragma once

#include "platform/ui/Host.h"

#include <memory>
#include <string>

class wxFileConfig;

namespace platform::wx {

class FileProfileStore : public ProfileStore {
public:
  explicit FileProfileStore(std::string path);
  ~FileProfileStore() override;

  // $XDG_CONFIG_HOME/Quorvel/Quorvel.ini, or ~/.config/Quorvel/Quorvel.ini.
  static std::string DefaultPath();

  std::optional<std::string> GetString(std::string_view section,
                                       std::string_view key) const override;
  void WriteString(std::string_view section, std::string_view key, std::string_view value) override;
  void Remove(std::string_view section, std::string_view key) override;
  bool Flush() override;
  bool Readable() const override { return readable_; }

private:
  std::string path_;
  std::unique_ptr<wxFileConfig> config_;
  bool readable_ = true;
};

} // namespace platform::wx
