// Saving a reading: its picture as PNG (libpng on Linux, WIC on Windows) and its text, each through
// the safe replace, which refuses what is not a regular file the user may write and leaves a file
// whole when a write fails.
#pragma once

#include "platform/gdi/Surface.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace spread {

// The picture as the bytes of a PNG file; empty when it could not be encoded.
std::string PngBytes(const Surface& picture);

// Empty when written, else the sentence that says why not.
std::string WritePng(const Surface& picture, const std::filesystem::path& file);
std::string WriteText(std::string_view text, const std::filesystem::path& file);

} // namespace spread
