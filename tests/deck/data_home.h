// A data folder of the test's own for the journal: XDG_DATA_HOME (on Windows APPDATA) points
// into a fresh temporary folder while the object lives, so no test writes to the user's journal.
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

class ScopedDataHome {
public:
  ScopedDataHome()
      : path_(std::filesystem::temp_directory_path() /
              ("quorvel-data-" + std::to_string(std::random_device{}()))) {
    if (const char* old = std::getenv(kDataHome)) previous_ = old;
    std::filesystem::create_directories(path_);
    SetEnvironment(kDataHome, path_.string());
  }
  ~ScopedDataHome() {
    SetEnvironment(kDataHome, previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScopedDataHome(const ScopedDataHome&) = delete;
  ScopedDataHome& operator=(const ScopedDataHome&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path Journal() const { return path_ / "Quorvel" / "readings.jsonl"; }

private:
  std::filesystem::path path_;
  std::optional<std::string> previous_;
};

} // namespace decktest
