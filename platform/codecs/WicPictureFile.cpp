// The system's decoder on Windows: WIC, through the Win32 host's native side.
#include "platform/codecs/SystemDecoder.h"
#include "platform/win32/native/NativePictureFile.h"

#include <algorithm>

namespace platform {

std::optional<Surface> DecodeWithSystem(std::span<const std::uint8_t> bytes, PictureFormat,
                                        std::uint32_t background) {
  auto decoded = native::DecodeWithWic(bytes, background, &SensiblePictureSize);
  if (!decoded) return {};
  Surface picture(decoded->width, decoded->height, Surface::Unfilled{});
  std::copy(decoded->pixels.begin(), decoded->pixels.end(), picture.pixels.begin());
  return picture;
}

} // namespace platform
