// Files opened only when they are regular files, and never by waiting on a pipe or a device.
#include "platform/base/RegularFile.h"

#include <cerrno>
#include <filesystem>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

constexpr const char* kNotRegular = "It is not a regular file.";

OpenedFile Refused(std::string reason) {
  return {File{}, std::move(reason)};
}

// A missing or forbidden file needs no reason beyond the platform's message.
OpenedFile Failed() {
  return Refused({});
}

} // namespace

#if defined(_WIN32)

OpenedFile OpenRegularFile(const std::string& path, FileAccess access) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  const bool exists = std::filesystem::exists(status);
  if (exists && !std::filesystem::is_regular_file(status)) return Refused(kNotRegular);
  if (!exists && access == FileAccess::Read) return Failed();
  File file(std::fopen(path.c_str(), access == FileAccess::Read ? "rb" : "ab"));
  if (!file) return Failed();
  return {std::move(file), {}};
}

#else

OpenedFile OpenRegularFile(const std::string& path, FileAccess access) {
  struct stat before {};
  if (::stat(path.c_str(), &before) == 0) {
    if (!S_ISREG(before.st_mode)) return Refused(kNotRegular);
  } else if (errno != ENOENT || access == FileAccess::Read) {
    return Failed();
  }
  // Without O_NONBLOCK a FIFO that took the name's place would wait for a writer or a reader.
  const int flags = access == FileAccess::Read ? O_RDONLY : O_WRONLY | O_APPEND | O_CREAT;
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return Failed();
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    return Refused(kNotRegular);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  File file(::fdopen(fd, access == FileAccess::Read ? "rb" : "ab"));
  if (!file) {
    ::close(fd);
    return Failed();
  }
  return {std::move(file), {}};
}

#endif

} // namespace platform
