// The home folder from the environment or the password database, and the XDG folders under it.
#include "platform/base/UserFolders.h"

#include "platform/base/Utf8Path.h"

#include <cstdlib>
#include <vector>

#if !defined(_WIN32)
#include <pwd.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

// Resolves folders from environment variables, where an unset, empty or relative value counts as
// absent and gives an empty path. Callers test for that empty path to move on to their fallback:
// the password database for the home folder, a folder under home for the XDG ones.
std::filesystem::path AbsoluteIn(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !*value) return {};
  std::filesystem::path path = PathOfUtf8(value);
  return path.is_absolute() ? path : std::filesystem::path();
}

} // namespace

std::filesystem::path HomeFolder() {
  if (auto home = AbsoluteIn("HOME"); !home.empty()) return home;
#if !defined(_WIN32)
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it knows no limit, hence the fixed size.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry also returns 0, with `found` null. The entry's strings lie in
  // `buffer`, so the path copies them out.
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir) {
    std::filesystem::path home(found->pw_dir);
    if (home.is_absolute()) return home;
  }
#endif
  return {};
}

std::filesystem::path XdgFolder(const char* variable, std::string_view underHome) {
  if (auto base = AbsoluteIn(variable); !base.empty()) return base;
  const std::filesystem::path home = HomeFolder();
  // `underHome` must be relative, as an absolute right side of / would replace the home.
  return home.empty() ? home : home / underHome;
}

std::filesystem::path AppDataFolder() {
  return AbsoluteIn("APPDATA");
}

} // namespace platform
