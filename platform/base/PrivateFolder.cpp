// A folder for the user's own files: made 0700, checked for its owner.
#include "platform/base/PrivateFolder.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

#if defined(_WIN32)

// A folder under %APPDATA% is the user's own; Windows keeps no POSIX modes to narrow.
std::string MakePrivateFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder, error))
    return "The folder " + folder.string() + " can't be made.";
  return {};
}

#else

std::string MakePrivateFolder(const std::filesystem::path& folder) {
  // Made one step at a time, so that every folder this makes is 0700 whatever the umask says.
  std::filesystem::path made;
  for (const auto& part : folder) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) == 0) {
      ::chmod(made.c_str(), 0700);
    } else if (errno != EEXIST) {
      return "The folder " + made.string() + " can't be made (" + std::strerror(errno) + ").";
    }
  }
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return "The folder " + folder.string() + " is not a folder.";
  if (st.st_uid != ::geteuid())
    return "The folder " + folder.string() + " belongs to another user.";
  if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0)
    return "The folder " + folder.string() + " can't be made private.";
  return {};
}

#endif

} // namespace platform
