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
  Read,          // an existing file, from its start
  Append,        // an existing file, or a new empty one; nothing already there is touched
  ReadAndAppend, // as Append, and what is there may be read ("a+")
};

struct FileRules {
  // A symbolic link in the name's place is refused rather than followed: where a folder is
  // shared, another user could have put it there.
  bool followLinks = true;
  // A file of the user's alone (a journal): made 0600, an existing one narrowed to 0600, and one
  // that belongs to another user refused.
  bool privateFile = false;
};

struct OpenedFile {
  File file;            // empty when the file could not be opened
  std::string reason;   // a sentence for what is refused, empty for the platform's own failure
  bool missing = false; // it does not exist (and the access does not make it)
};

// A FIFO, a socket, a device or a folder is refused before anything is opened, and again if it
// took the name's place in the meantime; the opening itself never blocks.
OpenedFile OpenRegularFile(const std::string& path, FileAccess access, FileRules rules = {});

} // namespace platform
