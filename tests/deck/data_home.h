// A data folder of the test's own for the journal: XDG_DATA_HOME (on Windows APPDATA) points
// into a fresh temporary folder while the object lives, so no test writes to the user's journal;
// and the same for any other base folder (the profile's).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

namespace decktest {

inline void SetEnvironment(const char* name, const std::optional<std::string>& value) {
#ifdef _WIN32
  _putenv_s(name, value ? value->c_str() : "");
#else
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
#endif
}

#ifdef _WIN32
inline constexpr char kDataHome[] = "APPDATA";
#else
inline constexpr char kDataHome[] = "XDG_DATA_HOME";
#endif

// A base folder variable (XDG_DATA_HOME, XDG_CONFIG_HOME) pointing into a fresh temporary folder
// while the object lives; the old value comes back after.
class ScopedFolderVariable {
public:
  explicit ScopedFolderVariable(const char* variable)
      : variable_(variable), path_(std::filesystem::temp_directory_path() /
                                   ("quorvel-home-" + std::to_string(std::random_device{}()))) {
    if (const char* old = std::getenv(variable_)) previous_ = old;
    std::filesystem::create_directories(path_);
    SetEnvironment(variable_, path_.string());
  }
  ~ScopedFolderVariable() {
    SetEnvironment(variable_, previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScopedFolderVariable(const ScopedFolderVariable&) = delete;
  ScopedFolderVariable& operator=(const ScopedFolderVariable&) = delete;

  const std::filesystem::path& Path() const { return path_; }

private:
  const char* variable_;
  std::filesystem::path path_;
  std::optional<std::string> previous_;
};

class ScopedDataHome : public ScopedFolderVariable {
public:
  ScopedDataHome() : ScopedFolderVariable(kDataHome) {}
  std::filesystem::path Journal() const { return Path() / "Quorvel" / "readings.jsonl"; }
};

} // namespace decktest
