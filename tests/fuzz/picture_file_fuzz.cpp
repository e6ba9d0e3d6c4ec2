// Fuzzes DecodePictureFile: any bytes either decode into a consistent picture or are refused.
#include "platform/codecs/PictureFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto picture = platform::DecodePictureFile({data, size}, 0xFAF4E4);
  if (!picture) return 0;
  // The area is multiplied in 64 bits, so two int sides cannot overflow before the product is
  // compared with the limit on pixels.
  const bool consistent =
      picture->width >= 1 && picture->height >= 1 && picture->width <= platform::kMaxPictureSide &&
      picture->height <= platform::kMaxPictureSide &&
      static_cast<std::int64_t>(picture->width) * picture->height <= platform::kMaxPicturePixels &&
      picture->pixels.size() ==
          static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height);
  if (!consistent) std::abort();
  // Colours must fit in 24 bits whatever the input held, so anything left in the top byte counts
  // as a failure.
  for (const auto pixel : picture->pixels)
    if (pixel > 0xFFFFFF) std::abort();
  return 0;
}
