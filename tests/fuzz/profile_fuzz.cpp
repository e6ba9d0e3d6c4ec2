// Fuzzes the profile reader: any file either reads as a profile whose values survive a write and a
// reopen byte for byte, or is refused as unreadable; neither way may the reader crash.
#include "platform/ui/IniFileProfile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using platform::IniFileProfile;

// A name in bytes that are not UTF-8, with the characters the file's syntax gives a meaning to.
const std::string kName = "/tmp/a \xff\xfe = [reading]\n; \\x41 \"";

const std::string& ProfilePath() {
  static const std::string path = [] {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/quorvel-profile-fuzz-" +
           std::to_string(::getpid()) + ".ini";
  }();
  return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = ProfilePath();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    IniFileProfile store(path);
    (void)store.GetString("Recent File List", "File1");
    (void)store.GetString("Settings", "PreviewPages");
    if (!store.Readable()) return 0;
    store.WriteString("Recent File List", "File1", kName);
    if (!store.Flush()) return 0;
  }
  const IniFileProfile again(path);
  if (!again.Readable() || again.GetString("Recent File List", "File1") != kName) std::abort();
  std::remove(path.c_str());
  return 0;
}
