// A build without a PNG codec says so.
#include "view/SpreadFiles.h"

namespace spread {

std::string PngBytes(const Surface&) {
  return {};
}

std::string WritePng(const Surface&, const std::filesystem::path&) {
  return "this build of Quorvel has no PNG encoder yet.";
}

} // namespace spread
