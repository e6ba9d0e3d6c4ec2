// Icons 128 (main frame) and 129 (spread windows), each at 16 and 32 pixels, from res/icons.
#include "res/ResourceTables.h"
#include "res/resource.h"

#include <cstdint>

namespace res::embedded {
// Written at build time from res/icons/<number>-<size>.png.
extern const std::uint8_t kBitmap128_16[];
extern const std::uint8_t kBitmap128_16End[];
extern const std::uint8_t kBitmap128_32[];
extern const std::uint8_t kBitmap128_32End[];
extern const std::uint8_t kBitmap129_16[];
extern const std::uint8_t kBitmap129_16End[];
extern const std::uint8_t kBitmap129_32[];
extern const std::uint8_t kBitmap129_32End[];
} // namespace res::embedded

namespace res {

std::span<const platform::IconResource> Icons() {
  using namespace embedded;
  static const platform::IconResource icons[] = {
      {IDR_MAINFRAME, 16, {kBitmap128_16, kBitmap128_16End}},
      {IDR_MAINFRAME, 32, {kBitmap128_32, kBitmap128_32End}},
      {IDR_QUORVETYPE, 16, {kBitmap129_16, kBitmap129_16End}},
      {IDR_QUORVETYPE, 32, {kBitmap129_32, kBitmap129_32End}},
  };
  return icons;
}

} // namespace res
