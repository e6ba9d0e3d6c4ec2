// Decoding of the picture files a user's own deck is made of: PNG and JPEG, through the
// system's own decoders (libpng and libjpeg-turbo; WIC on Windows).
#pragma once

#include "platform/gdi/Surface.h"

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// Anything larger is refused before it is decoded: a photograph comes nowhere near it.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 26;

// The picture in 0x00RRGGBB pixels, top row first, what is transparent laid on `background`
// (0x00RRGGBB); nothing for bytes that are not a whole PNG or JPEG file, or too large a one.
std::optional<Surface> DecodePictureFile(std::span<const std::uint8_t> bytes,
                                         std::uint32_t background);

} // namespace platform
