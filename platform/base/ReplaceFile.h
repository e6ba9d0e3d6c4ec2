// Writing a whole file safely: into a new file of its own in the target's folder, which takes the
// target's place only once it is whole. What is in the target's place is never destroyed: a
// FIFO, a device, a folder or a link there is refused and left as it was, a file the user may
// not write is refused, and a failed write leaves the old file whole.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

struct ReplaceRules {
  // The mode of a file made new (before the umask); a file replaced keeps its own.
  unsigned newFileMode = 0666;
};

// `write` fills the new file and says whether it could. Empty when the file is in place, else a
// sentence that says why not.
std::string ReplaceFile(const std::filesystem::path& target,
                        const std::function<bool(std::FILE*)>& write, ReplaceRules rules = {});

} // namespace platform
