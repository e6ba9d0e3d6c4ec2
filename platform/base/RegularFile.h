// Files opened only when they are regular files, and never by waiting on a pipe or a device.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace platform {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

enum class FileAccess {
  Read,   // an existing file, from its start
  Append, // an existing file, or a new empty one; nothing already there is touched
};

struct OpenedFile {
  File file;          // empty when the file could not be opened
  std::string reason; // for a file that is not a regular one, "It is not a regular file."
};

// A FIFO, a socket, a device or a folder is refused before anything is opened, and again if it
// took the name's place in the meantime; the opening itself never blocks.
OpenedFile OpenRegularFile(const std::string& path, FileAccess access);

} // namespace platform
