// flock on a file or a folder; on Windows, where there is no flock, nothing is locked.
#include "platform/base/FileLock.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace platform {

#if defined(_WIN32)

FileLock::FileLock(std::FILE*) {}
FileLock::FileLock(const std::filesystem::path&) {}
FileLock::~FileLock() = default;

#else

FileLock::FileLock(std::FILE* file) : fd_(file ? ::fileno(file) : -1) {
  held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
}

FileLock::FileLock(const std::filesystem::path& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), ownFd_(true) {
  held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
}

FileLock::~FileLock() {
  if (held_) ::flock(fd_, LOCK_UN);
  if (ownFd_ && fd_ >= 0) ::close(fd_);
}

#endif

} // namespace platform
