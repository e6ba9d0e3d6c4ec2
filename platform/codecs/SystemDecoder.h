// The system's own decoder of a picture file's format: libpng and libjpeg-turbo on Linux, WIC on
// Windows. Behind the front door (PictureFile.h), which knows the format first.
#pragma once

#include "platform/gdi/Surface.h"

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

enum class PictureFormat { Png, Jpeg };

// As DecodePictureFile, for bytes that begin as a file of that format does.
std::optional<Surface> DecodeWithSystem(std::span<const std::uint8_t> bytes, PictureFormat format,
                                        std::uint32_t background);

// Whether a picture of this size may be decoded at all.
bool SensiblePictureSize(long long width, long long height);

} // namespace platform
