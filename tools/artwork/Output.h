// Writes a picture as res/pictures/<number>.bmp at a given colour depth.
#pragma once

#include "tools/artwork/Image.h"

#include <filesystem>

namespace artwork {

// bitsPerPixel 24 writes the colours as they are; 8 and 4 quantise to 256 or 16 colours. Empties
// cairo's caches afterwards, so it must not be called while a cairo surface is alive.
void SavePicture(const std::filesystem::path& folder, int number, const Image& image,
                 int bitsPerPixel);

} // namespace artwork
