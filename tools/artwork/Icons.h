// The program's icons: a green and yellow five-pointed star, written as PNG with transparency.
#pragma once

#include <filesystem>

namespace artwork {

// Writes <folder>/<number>-<size>.png for both sizes, 32 and 16.
void WriteStarIcons(const std::filesystem::path& folder, int number);

} // namespace artwork
