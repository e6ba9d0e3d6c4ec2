// The program's icons, a green and yellow five-pointed star: inside the program and for the
// desktop.
#pragma once

#include <array>
#include <filesystem>

namespace artwork {

// Writes <folder>/<number>-<size>.png for both sizes, 32 and 16, drawn at scale times the size.
void WriteStarIcons(const std::filesystem::path& folder, int number, int scale);

// The sizes of the icon theme's folders the desktop icon comes in, besides the vector.
inline constexpr std::array kDesktopIconSizes = {16, 24, 32, 48, 64, 128, 256, 512};

// Writes <folder>/<size>.png for each of kDesktopIconSizes and <folder>/scalable.svg.
void WriteDesktopIcons(const std::filesystem::path& folder);

} // namespace artwork
