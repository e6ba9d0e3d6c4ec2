// Fuzzes the profile reader: any file either reads as a profile whose values survive a write and a
// reopen, or is refused as unreadable; neither way may the toolkit assert or the reader crash.
#include "platform/wx/FileProfileStore.h"
#include "platform/wx/WxLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include <wx/debug.h>

namespace {

using platform::wx::FileProfileStore;

void AbortOnAssert(const wxString&, int, const wxString&, const wxString&, const wxString&) {
  std::abort();
}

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
  static platform::wx::WxLibrary wx;
  wxSetAssertHandler(AbortOnAssert);
  const std::string& path = ProfilePath();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    FileProfileStore store(path);
    (void)store.GetString("Recent File List", "File1");
    (void)store.GetString("Settings", "PreviewPages");
    if (!store.Readable()) return 0;
    store.WriteString("Recent File List", "File1", "/tmp/a reading");
    if (!store.Flush()) return 0;
  }
  const FileProfileStore again(path);
  if (!again.Readable() || again.GetString("Recent File List", "File1") != "/tmp/a reading")
    std::abort();
  std::remove(path.c_str());
  return 0;
}
