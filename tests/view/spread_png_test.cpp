// The saved picture's PNG, through the build's encoder (libpng on Linux, WIC on Windows), read
// back by the system's decoder pixel for pixel.
#include "platform/codecs/PictureFile.h"
#include "view/SpreadFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

namespace {

struct Case {
  const char* name;
  int width;
  int height;
};

// Every channel differs from its neighbours and from the other channels, so a swapped red and
// blue, a row shifted by a stride's padding or a lost row all show.
Surface Pattern(int width, int height) {
  Surface picture(width, height, Surface::Unfilled{});
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto r = static_cast<std::uint32_t>(x * 37 + y * 11) & 0xFF;
      const auto g = static_cast<std::uint32_t>(x * 5 + y * 53 + 90) & 0xFF;
      const auto b = static_cast<std::uint32_t>(x * y + 17) & 0xFF;
      picture.pixels[static_cast<std::size_t>(y) * width + x] = (r << 16) | (g << 8) | b;
    }
  }
  return picture;
}

class SpreadPng : public testing::TestWithParam<Case> {};

TEST_P(SpreadPng, DecodesToThePixelsItWasMadeOf) {
  const Surface picture = Pattern(GetParam().width, GetParam().height);
  const std::string bytes = spread::PngBytes(picture);
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  const auto decoded = platform::DecodePictureFile(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0xFF00FF);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->width, picture.width);
  EXPECT_EQ(decoded->height, picture.height);
  EXPECT_EQ(decoded->pixels, picture.pixels);
}

// A width whose rows of three bytes a pixel are no multiple of four, a single pixel, a tall strip.
INSTANTIATE_TEST_SUITE_P(Sizes, SpreadPng,
                         testing::Values(Case{"odd", 37, 23}, Case{"one", 1, 1},
                                         Case{"strip", 3, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpreadPngEmpty, NoPictureIsNoFile) {
  EXPECT_TRUE(spread::PngBytes(Surface(0, 0, Surface::Unfilled{})).empty());
}

} // namespace
