// UTF-8 names to std::filesystem and back: the bytes themselves, except on Windows.
#include "platform/base/Utf8Path.h"

namespace platform {

std::filesystem::path PathOfUtf8(std::string_view name) {
#if defined(_WIN32)
  return std::u8string(name.begin(), name.end());
#else
  return std::string(name);
#endif
}

std::string Utf8OfPath(const std::filesystem::path& path) {
#if defined(_WIN32)
  const std::u8string name = path.u8string();
  return {name.begin(), name.end()};
#else
  return path.string();
#endif
}

} // namespace platform
