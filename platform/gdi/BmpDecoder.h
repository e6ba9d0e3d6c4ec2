// Decoding of BMP files, the only bytes the program parses: uncompressed, 1, 4, 8 or 24 bits.
#pragma once

#include "platform/gdi/Surface.h"

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// Anything larger is refused as absurd: no picture of ours comes near it.
inline constexpr int kMaxBmpSide = 16384;
inline constexpr std::int64_t kMaxBmpPixels = std::int64_t{1} << 24;

// The picture in 0x00RRGGBB pixels, top row first; nothing for anything malformed, truncated,
// compressed or of a depth other than 1, 4, 8 and 24 bits per pixel.
std::optional<Surface> DecodeBmp(std::span<const std::uint8_t> bytes);

} // namespace platform
