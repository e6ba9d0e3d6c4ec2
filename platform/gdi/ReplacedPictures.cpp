// The replaced pictures, kept for the program's life.
#include "platform/gdi/ReplacedPictures.h"

#include "platform/base/Resources.h"

#include <utility>

namespace platform {
namespace {

// Made on the first call, so a caller running during static initialisation still finds a map.
std::map<int, ReplacedPicture>& replaced() {
  static std::map<int, ReplacedPicture> pictures;
  return pictures;
}

} // namespace

void AfxReplacePictures(std::map<int, ReplacedPicture> pictures) {
  // The old map goes here, so pointers from earlier AfxFindReplacedPicture calls must not be kept
  // across this.
  replaced() = std::move(pictures);
  AfxNotePicturesChanged();
}

const ReplacedPicture* AfxFindReplacedPicture(int id) {
  const auto found = replaced().find(id);
  return found == replaced().end() ? nullptr : &found->second;
}

} // namespace platform
