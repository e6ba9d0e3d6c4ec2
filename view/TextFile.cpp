// A reading's text written whole through the safe replace.
#include "platform/base/ReplaceFile.h"
#include "view/SpreadFiles.h"

#include <cstdio>

namespace spread {

std::string WriteText(std::string_view text, const std::filesystem::path& file) {
  return platform::ReplaceFile(file, [&](std::FILE* out) {
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
  });
}

} // namespace spread
