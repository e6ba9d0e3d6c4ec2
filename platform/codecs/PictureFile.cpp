// The front door of the picture files: the format told by the file's first bytes, the size
// limits shared by every decoder.
#include "platform/codecs/PictureFile.h"

#include "platform/codecs/SystemDecoder.h"

#include <algorithm>

namespace platform {

bool SensiblePictureSize(long long width, long long height) {
  return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

std::optional<Surface> DecodePictureFile(std::span<const std::uint8_t> bytes,
                                         std::uint32_t background) {
  static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  static constexpr std::uint8_t kJpeg[] = {0xFF, 0xD8, 0xFF};
  auto startsWith = [&](std::span<const std::uint8_t> magic) {
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
  };
  // Only the formats a deck is made of, whatever else a system's decoder could read.
  if (startsWith(kPng)) return DecodeWithSystem(bytes, PictureFormat::Png, background);
  if (startsWith(kJpeg)) return DecodeWithSystem(bytes, PictureFormat::Jpeg, background);
  return {};
}

} // namespace platform
