// Files opened only when they are regular files, and never by waiting on a pipe or a device.
#include "platform/base/RegularFile.h"

#include "platform/base/Utf8Path.h"

#include <cerrno>
#include <filesystem>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

// Opens a file by name and hands back either an owned stream or the reason for refusing it. Each
// platform's OpenRegularFile first looks at what bears the name, then opens it; the POSIX one also
// examines the open descriptor, because the name may point elsewhere by then. Refused carries a
// sentence of its own, Failed leaves the reason empty and tells whether the file was missing.
constexpr const char* kNotRegular = "It is not a regular file.";
constexpr const char* kLink = "It is a symbolic link.";
constexpr const char* kForeign = "It belongs to another user.";

OpenedFile Refused(std::string reason) {
  return {File{}, std::move(reason)};
}

// A missing or forbidden file needs no reason beyond the platform's message.
OpenedFile Failed(bool missing = false) {
  OpenedFile failed = Refused({});
  failed.missing = missing;
  return failed;
}

const char* ModeOf(FileAccess access) {
  switch (access) {
  case FileAccess::Read:
    return "rb";
  case FileAccess::Append:
    return "ab";
  case FileAccess::ReadAndAppend:
    return "a+b";
  }
  return "rb";
}

} // namespace

#if defined(_WIN32)

OpenedFile OpenRegularFile(const std::string& path, FileAccess access, FileRules rules) {
  const std::filesystem::path name = PathOfUtf8(path);
  std::error_code error;
  const auto status = std::filesystem::symlink_status(name, error);
  const bool exists = std::filesystem::exists(status);
  if (exists && std::filesystem::is_symlink(status) && !rules.followLinks) return Refused(kLink);
  const auto target = std::filesystem::status(name, error);
  // A followed link whose target is gone is refused here too, since the link exists but its target
  // has no regular type.
  if (exists && !std::filesystem::is_regular_file(target)) return Refused(kNotRegular);
  if (!exists && access == FileAccess::Read) return Failed(true);
  const std::string_view mode = ModeOf(access);
  File file(_wfopen(name.c_str(), std::wstring(mode.begin(), mode.end()).c_str()));
  if (!file) return Failed(errno == ENOENT);
  return {std::move(file), {}};
}

#else

OpenedFile OpenRegularFile(const std::string& path, FileAccess access, FileRules rules) {
  struct stat before {};
  const int looked =
      rules.followLinks ? ::stat(path.c_str(), &before) : ::lstat(path.c_str(), &before);
  if (looked == 0) {
    // Only lstat can report a link; with followLinks, stat has already described the target.
    if (S_ISLNK(before.st_mode)) return Refused(kLink);
    if (!S_ISREG(before.st_mode)) return Refused(kNotRegular);
  } else if (errno != ENOENT) {
    // A missing file goes on to the open when appending, where O_CREAT makes it; other errors end
    // here.
    return Failed();
  } else if (access == FileAccess::Read) {
    return Failed(true);
  }
  // Without O_NONBLOCK a FIFO that took the name's place would wait for a writer or a reader.
  int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  if (!rules.followLinks) flags |= O_NOFOLLOW;
  switch (access) {
  case FileAccess::Read:
    flags |= O_RDONLY;
    break;
  case FileAccess::Append:
    flags |= O_WRONLY | O_APPEND | O_CREAT;
    break;
  case FileAccess::ReadAndAppend:
    flags |= O_RDWR | O_APPEND | O_CREAT;
    break;
  }
  const int fd = ::open(path.c_str(), flags, rules.privateFile ? 0600 : 0666);
  if (fd < 0) {
    // A link that took the name's place since the look.
    if (errno == ELOOP && !rules.followLinks) return Refused(kLink);
    return Failed(errno == ENOENT);
  }
  struct stat opened {};
  // Asked of the descriptor, not the name, so the answer holds for the very file that will be
  // used.
  const bool regular = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
  const bool foreign = rules.privateFile && regular && opened.st_uid != ::geteuid();
  if (!regular || foreign) {
    ::close(fd);
    return Refused(regular ? kForeign : kNotRegular);
  }
  // The mode given to open counts only for a new file, so an existing one is narrowed here: 0644 &
  // 077 is 044, which is not zero.
  if (rules.privateFile && (opened.st_mode & 077) != 0) ::fchmod(fd, 0600);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // On success the stream owns the descriptor and closes it; on failure the descriptor is still
  // ours to close.
  File file(::fdopen(fd, ModeOf(access)));
  if (!file) {
    ::close(fd);
    return Failed();
  }
  return {std::move(file), {}};
}

#endif

} // namespace platform
