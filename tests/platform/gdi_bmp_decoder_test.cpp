// The BMP decoder: every depth and row order against a known picture, and malformed files refused.
#include "platform/gdi/BmpDecoder.h"
#include "tests/platform/gdi_test_pictures.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <string>

namespace {

using testpictures::BmpOptions;
using testpictures::EncodeBmp;
using testpictures::PutU16;
using testpictures::PutU32;

// Colours picked so that a swapped channel or a shifted index shows.
Surface Patterned(int width, int height, int colourCount) {
  Surface picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto n = static_cast<std::uint32_t>((3 * x + 5 * y) % colourCount);
      picture.at(x, y) = ((0x102030u * (n + 1)) ^ (n << 20)) & 0xFFFFFFu;
    }
  return picture;
}

struct DepthCase {
  int bits;
  bool topDown;
  bool shortTable;
  int colours;
};

std::ostream& operator<<(std::ostream& os, const DepthCase& c) {
  return os << c.bits << " bits" << (c.topDown ? ", top-down" : ", bottom-up")
            << (c.shortTable ? ", short table" : "");
}

class BmpDepthTest : public testing::TestWithParam<DepthCase> {};

TEST_P(BmpDepthTest, DecodesTheWrittenPicture) {
  const DepthCase c = GetParam();
  // 37 wide: rows decoded sixteen pixels at a time and a rest, and no depth fills its rows
  // exactly, so row padding is always exercised.
  const Surface picture = Patterned(37, 5, c.colours);
  const auto decoded = platform::DecodeBmp(EncodeBmp(picture, {c.bits, c.topDown, c.shortTable}));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, picture);
}

INSTANTIATE_TEST_SUITE_P(
    AllDepths, BmpDepthTest,
    testing::Values(DepthCase{1, false, false, 2}, DepthCase{1, true, false, 2},
                    DepthCase{4, false, false, 16}, DepthCase{4, true, false, 16},
                    DepthCase{4, false, true, 5}, DepthCase{8, false, false, 60},
                    DepthCase{8, true, true, 60}, DepthCase{24, false, false, 200},
                    DepthCase{24, true, false, 200}));

// Written by hand, so that the writer above cannot share a mistake with the decoder: a 3 x 2
// picture at 1 bit, bottom-up; top row white, black, white; bottom row black, black, white.
TEST(BmpDecoderTest, ReadsBitsFromTheHighEndAndRowsFromTheBottom) {
  const std::vector<std::uint8_t> file = {
      'B',  'M',  70,   0, 0,    0,    0,    0, 0, 0, 62, 0, 0, 0, // file header
      40,   0,    0,    0, 3,    0,    0,    0, 2, 0, 0,  0, 1, 0,
      1,    0,    0,    0, 0,    0, // size, 3 x 2, 1 bit
      8,    0,    0,    0, 0,    0,    0,    0, 0, 0, 0,  0, 0, 0,
      0,    0,    0,    0, 0,    0,             // image size, counts
      0x00, 0x00, 0x00, 0, 0xFF, 0xFF, 0xFF, 0, // black, white
      0x20, 0,    0,    0,                      // bottom row: 001
      0xA0, 0,    0,    0,                      // top row: 101
  };
  const auto decoded = platform::DecodeBmp(file);
  ASSERT_TRUE(decoded);
  const Pixels expected = {0xFFFFFF, 0, 0xFFFFFF, 0, 0, 0xFFFFFF};
  EXPECT_EQ(decoded->width, 3);
  EXPECT_EQ(decoded->height, 2);
  EXPECT_EQ(decoded->pixels, expected);
}

// By hand as well: 3 x 1 at 4 bits, top-down; the colour table stores blue, green, red.
TEST(BmpDecoderTest, ReadsNibblesHighFirstAndTableEntriesAsBlueGreenRed) {
  const std::vector<std::uint8_t> file = {
      'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 66, 0, 0, 0,                // file header
      40, 0, 0, 0, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 4, 0,   // 3 x -1, 4
                                                                     // bits
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0,    // 3 colours used
      0, 0, 0, 0,                                                    // important
      0x11, 0x22, 0x33, 0, 0x44, 0x55, 0x66, 0, 0x77, 0x88, 0x99, 0, // the table
      0x21, 0x00, 0, 0,                                              // indexes 2, 1, 0
  };
  const auto decoded = platform::DecodeBmp(file);
  ASSERT_TRUE(decoded);
  const Pixels expected = {0x998877, 0x665544, 0x332211};
  EXPECT_EQ(decoded->pixels, expected);
}

// An index the short table does not hold is refused wherever it stands in a long row: inside a
// group of sixteen, at a group's edge, or in the rest.
TEST(BmpDecoderTest, RefusesAnIndexBeyondTheTableAnywhereInTheRow) {
  for (const int bits : {1, 4, 8})
    for (const int x : {0, 7, 15, 16, 33, 39}) {
      const int colours = bits == 1 ? 1 : 5;
      auto file = EncodeBmp(Patterned(40, 2, colours), {.bits = bits, .shortTable = true});
      ASSERT_TRUE(platform::DecodeBmp(file));
      const std::size_t pixelsAt = 14 + 40 + 4 * static_cast<std::size_t>(colours);
      const int perByte = 8 / bits;
      const int shift = 8 - bits * (x % perByte + 1);
      file[pixelsAt + static_cast<std::size_t>(x / perByte)] |=
          static_cast<std::uint8_t>(((1 << bits) - 1) << shift);
      EXPECT_FALSE(platform::DecodeBmp(file)) << bits << " bits, x = " << x;
    }
}

TEST(BmpDecoderTest, RefusesEveryTruncation) {
  const auto file = EncodeBmp(Patterned(7, 3, 16), {.bits = 4});
  ASSERT_TRUE(platform::DecodeBmp(file));
  for (std::size_t size = 0; size < file.size(); ++size)
    EXPECT_FALSE(platform::DecodeBmp(std::span(file).first(size))) << size << " bytes";
}

struct Malformation {
  std::string name;
  BmpOptions options;
  std::function<void(std::vector<std::uint8_t>&)> spoil;
};

std::ostream& operator<<(std::ostream& os, const Malformation& m) {
  return os << m.name;
}

class BmpMalformedTest : public testing::TestWithParam<Malformation> {};

TEST_P(BmpMalformedTest, IsRefused) {
  const Malformation& m = GetParam();
  auto file = EncodeBmp(Patterned(5, 3, m.options.bits == 1 ? 2 : 3), m.options);
  ASSERT_TRUE(platform::DecodeBmp(file)) << "the unspoilt file must decode";
  m.spoil(file);
  EXPECT_FALSE(platform::DecodeBmp(file));
}

auto U16At(std::size_t at, std::uint32_t value) {
  return [=](std::vector<std::uint8_t>& f) { PutU16(f, at, value); };
}
auto U32At(std::size_t at, std::uint32_t value) {
  return [=](std::vector<std::uint8_t>& f) { PutU32(f, at, value); };
}

constexpr BmpOptions k8{.bits = 8};
constexpr BmpOptions k4Short{.bits = 4, .shortTable = true};
constexpr BmpOptions k24{.bits = 24};

INSTANTIATE_TEST_SUITE_P(
    Files, BmpMalformedTest,
    testing::Values(
        Malformation{"NotBM", k8, [](auto& f) { f[1] = 'A'; }},
        Malformation{"FileSizeBeyondTheBytes", k8,
                     [](auto& f) { PutU32(f, 2, static_cast<std::uint32_t>(f.size() + 1)); }},
        Malformation{"FileSizeBeforeThePixelsEnd", k8,
                     [](auto& f) { PutU32(f, 2, static_cast<std::uint32_t>(f.size() - 1)); }},
        Malformation{"PixelsBeyondTheEnd", k24, U32At(10, 0xFFFFFFF0)},
        Malformation{"PixelsInsideTheTable", k8, U32At(10, 54 + 4 * 255)},
        Malformation{"CoreHeader", k8, U32At(14, 12)},
        Malformation{"UnknownHeaderSize", k8, U32At(14, 64)},
        Malformation{"HeaderLongerThanTheFile", k24, U32At(14, 124)},
        Malformation{"ZeroWidth", k8, U32At(18, 0)},
        Malformation{"NegativeWidth", k8, U32At(18, static_cast<std::uint32_t>(-5))},
        Malformation{"ZeroHeight", k8, U32At(22, 0)},
        Malformation{"LowestHeight", k8, U32At(22, static_cast<std::uint32_t>(INT_MIN))},
        Malformation{"AbsurdWidth", k24, U32At(18, platform::kMaxBmpSide + 1)},
        Malformation{"AbsurdArea", k24,
                     [](auto& f) {
                       PutU32(f, 18, 10000);
                       PutU32(f, 22, 10000);
                     }},
        Malformation{"TwoPlanes", k8, U16At(26, 2)},
        Malformation{"SixteenBits", k24, U16At(28, 16)},
        Malformation{"ThirtyTwoBits", k24, U16At(28, 32)},
        Malformation{"TwoBits", k8, U16At(28, 2)}, Malformation{"ZeroBits", k8, U16At(28, 0)},
        Malformation{"RunLengthEncoded", k8, U32At(30, 1)},
        Malformation{"BitFields", k24, U32At(30, 3)}, Malformation{"Png", k24, U32At(30, 5)},
        Malformation{"ImageSizeTooSmall", k24, U32At(34, 4)},
        Malformation{"TableLargerThanTheDepth", k4Short, U32At(46, 17)},
        Malformation{"HugeTable", k24, U32At(46, 0x40000000)},
        Malformation{"IndexBeyondTheTable", k4Short, [](auto& f) { f[f.size() - 8] = 0xFF; }}),
    [](const testing::TestParamInfo<Malformation>& info) { return info.param.name; });

} // namespace
