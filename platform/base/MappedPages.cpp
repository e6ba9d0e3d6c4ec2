// ReleaseMappedPages: madvise's MADV_DONTNEED, which for a private file mapping drops the pages
// from the process and leaves the file (and the system's cache of it) as it was.
#include "platform/base/MappedPages.h"

#ifndef _WIN32
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

void ReleaseMappedPages(std::span<const std::uint8_t> bytes) {
#ifndef _WIN32
  if (bytes.empty()) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<std::uintptr_t>(bytes.data());
  const std::uintptr_t begin = (first + page - 1) / page * page;
  const std::uintptr_t end = (first + bytes.size()) / page * page;
  if (begin < end) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
#else
  (void)bytes;
#endif
}

} // namespace platform
