// An advisory lock (flock) held for as long as the object lives: programs that take it around
// a look at a file and a write to it never see each other's half-done work.
#pragma once

#include <cstdio>
#include <filesystem>

namespace platform {

class FileLock {
public:
  // On an open file: the lock goes with the file, whatever its name becomes.
  explicit FileLock(std::FILE* file);
  // On a folder: for files that are replaced by renaming, whose own lock would go with the old.
  explicit FileLock(const std::filesystem::path& folder);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return held_; }

private:
  int fd_ = -1;
  bool ownFd_ = false;
  bool held_ = false;
};

} // namespace platform
