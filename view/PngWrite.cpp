// A picture written as PNG by the safe replace, through whichever encoder the build has.
#include "platform/base/ReplaceFile.h"
#include "view/SpreadFiles.h"

#include <cstdio>

namespace spread {

std::string WritePng(const Surface& picture, const std::filesystem::path& file) {
  const std::string bytes = PngBytes(picture);
  return platform::ReplaceFile(file, [&](std::FILE* out) {
    return !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  });
}

} // namespace spread
