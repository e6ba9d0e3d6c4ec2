// Pictures shown instead of the program's own under the same numbers (a user's own deck): each
// at the program's size, and at twice the size where it was made for a denser screen.
#pragma once

#include "platform/gdi/Surface.h"

#include <map>
#include <optional>

namespace platform {

struct ReplacedPicture {
  Surface single;               // the size of the picture it stands for
  std::optional<Surface> twice; // twice that size, scale 2
};

// From now on these stand for the program's pictures of their numbers; an empty map gives the
// program its own again. Every loaded picture's cached drawings go out of date.
void AfxReplacePictures(std::map<int, ReplacedPicture> pictures);
const ReplacedPicture* AfxFindReplacedPicture(int id);

} // namespace platform
