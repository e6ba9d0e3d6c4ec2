// File names as the program holds them, UTF-8 in a std::string on every system, and as
// std::filesystem holds them. On Windows a narrow std::filesystem name is read in a code page of
// the C library's, not as UTF-8 (which the manifest makes the ANSI code page of the Win32 calls).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

std::filesystem::path PathOfUtf8(std::string_view name);
std::string Utf8OfPath(const std::filesystem::path& path);

} // namespace platform
