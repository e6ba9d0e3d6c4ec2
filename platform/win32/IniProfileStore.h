// The per-user profile as an ini file of sections and named values, written whole on Flush.
#pragma once

#include "platform/ui/Host.h"

#include <map>
#include <string>

namespace platform::win32 {

class IniProfileStore final : public ProfileStore {
public:
  explicit IniProfileStore(std::string path); // reads the file if there is one
  // %APPDATA%\Quorvel\Quorvel.ini, or Quorvel.ini in the working folder without %APPDATA%.
  static std::string DefaultPath();

  std::optional<std::string> GetString(std::string_view section,
                                       std::string_view key) const override;
  void WriteString(std::string_view section, std::string_view key, std::string_view value) override;
  void Remove(std::string_view section, std::string_view key) override;
  bool Flush() override;
  bool Readable() const override { return readable_; }

private:
  using Section = std::map<std::string, std::string, std::less<>>;
  std::string path_;
  std::map<std::string, Section, std::less<>> sections_;
  bool readable_ = true;
};

} // namespace platform::win32
