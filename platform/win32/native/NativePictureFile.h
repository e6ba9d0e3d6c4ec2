// Decoding a picture file through the Windows Imaging Component, in plain types: the native side
// includes windows.h and so none of the framework's headers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace native {

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels; // 0x00RRGGBB, top row first
};

// Nothing for bytes WIC can't decode, or a picture for which `sensible(width, height)` is false;
// what is transparent laid on `background` (0x00RRGGBB).
std::optional<DecodedPicture> DecodeWithWic(std::span<const std::uint8_t> bytes,
                                            std::uint32_t background,
                                            bool (*sensible)(long long width, long long height));

} // namespace native
