// Fuzzes DecodeBmp: any bytes either decode into a consistent picture or are refused.
#include "platform/gdi/BmpDecoder.h"

#include <cstdlib>

// Runs one input through DecodeBmp and checks what comes back. A refusal is an ordinary run and
// returns 0, while a picture whose sides, pixel count or colours break the rules aborts, which
// libFuzzer records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto picture = platform::DecodeBmp({data, size});
  if (!picture) return 0;
  const bool consistent = picture->width >= 1 && picture->height >= 1 &&
                          picture->width <= platform::kMaxBmpSide &&
                          picture->height <= platform::kMaxBmpSide &&
                          picture->pixels.size() == static_cast<std::size_t>(picture->width) *
                                                        static_cast<std::size_t>(picture->height);
  if (!consistent) std::abort();
  for (const auto pixel : picture->pixels)
    if (pixel > 0xFFFFFF) std::abort();
  return 0;
}
