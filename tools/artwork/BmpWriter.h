// Encodes pictures as uncompressed BMP files (BITMAPINFOHEADER, BI_RGB, bottom-up rows).
#pragma once

#include "tools/artwork/Image.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace artwork {

std::vector<std::uint8_t> EncodeBmp24(const Image& image);
// bitsPerPixel 4 or 8; the palette is padded to 1 << bitsPerPixel entries.
std::vector<std::uint8_t> EncodeBmpIndexed(const IndexedImage& image, int bitsPerPixel);

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace artwork
