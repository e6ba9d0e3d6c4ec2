// The committed artwork: every picture the program uses, at its size and depth, decodable; and the
// same pictures drawn at twice the size in pictures/2x.
#include "deck/Catalogue.h"
#include "platform/gdi/BmpDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const fs::path kRes = QUORVEL_RES_DIR;

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// scale 1 is the set at 1:1, 2 the one at twice the size.
fs::path PictureFolder(int scale) {
  return scale == 1 ? kRes / "pictures" : kRes / "pictures" / (std::to_string(scale) + "x");
}

Bytes Picture(int number, int scale = 1) {
  return ReadFile(PictureFolder(scale) / (std::to_string(number) + ".bmp"));
}

std::uint32_t U32(const Bytes& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}
std::uint32_t U16(const Bytes& b, std::size_t at) {
  return b[at] | b[at + 1] << 8;
}

struct Expected {
  int number;
  int minWidth, maxWidth, minHeight, maxHeight;
  int bits;
  int scale = 1;
};

std::ostream& operator<<(std::ostream& os, const Expected& e) {
  return os << "picture " << e.number << " at " << e.scale << "x";
}

std::vector<Expected> EveryPicture() {
  std::vector<Expected> all;
  for (const int face : catalogue::kCardBitmap)
    all.push_back({face, 120, 121, 200, 203, 8});
  all.insert(all.end(), {
                            {catalogue::IDB_BLANK_SLOT, 120, 120, 200, 200, 4},
                            {catalogue::IDB_CARD_BACK, 120, 120, 200, 200, 8},
                            {249, 201, 201, 121, 121, 4},
                            {142, 37, 37, 70, 70, 24},
                            {143, 35, 35, 35, 35, 24},
                            {144, 160, 160, 32, 32, 8},
                            {145, 175, 175, 25, 25, 24},
                            {102, 520, 520, 317, 317, 24},
                            {130, 119, 119, 177, 177, 8},
                            {129, 32, 32, 15, 15, 4},
                        });
  // The large set: each picture at twice the size, in the same depth.
  const std::size_t oneToOne = all.size();
  for (std::size_t i = 0; i < oneToOne; ++i) {
    Expected e = all[i];
    e.minWidth *= 2, e.maxWidth *= 2, e.minHeight *= 2, e.maxHeight *= 2, e.scale = 2;
    all.push_back(e);
  }
  return all;
}

Surface Decoded(int number, int scale = 1) {
  const auto surface = platform::DecodeBmp(Picture(number, scale));
  if (!surface)
    throw std::runtime_error("picture " + std::to_string(number) + " at " + std::to_string(scale) +
                             "x does not decode");
  return *surface;
}

std::uint32_t Rgb(int r, int g, int b) {
  return std::uint32_t(r) << 16 | g << 8 | b;
}

class PictureFile : public testing::TestWithParam<Expected> {};

TEST_P(PictureFile, IsAnUncompressedBottomUpBmpOfItsSizeAndDepth) {
  const Expected e = GetParam();
  const Bytes b = Picture(e.number, e.scale);
  ASSERT_GE(b.size(), 54u) << "missing or truncated";
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(U32(b, 2), b.size());
  EXPECT_EQ(U32(b, 14), 40u) << "BITMAPINFOHEADER";
  const int width = int(U32(b, 18)), height = int(U32(b, 22));
  EXPECT_GE(width, e.minWidth);
  EXPECT_LE(width, e.maxWidth);
  EXPECT_GE(height, e.minHeight) << "a positive height: rows bottom-up";
  EXPECT_LE(height, e.maxHeight);
  EXPECT_EQ(U16(b, 26), 1u) << "planes";
  EXPECT_EQ(int(U16(b, 28)), e.bits);
  EXPECT_EQ(U32(b, 30), 0u) << "BI_RGB";
  const std::uint32_t palette = e.bits <= 8 ? 4u << e.bits : 0;
  EXPECT_EQ(U32(b, 10), 54 + palette) << "pixels right after the palette";
  const std::uint32_t stride = (std::uint32_t(width) * e.bits + 31) / 32 * 4;
  EXPECT_EQ(b.size(), 54 + palette + stride * std::uint32_t(height));

  const auto surface = platform::DecodeBmp(b);
  ASSERT_TRUE(surface.has_value());
  EXPECT_EQ(surface->width, width);
  EXPECT_EQ(surface->height, height);
}

INSTANTIATE_TEST_SUITE_P(Artwork, PictureFile, testing::ValuesIn(EveryPicture()));

TEST(Artwork, TheFacesArePairwiseDifferent) {
  std::vector<Surface> faces;
  for (const int number : catalogue::kCardBitmap)
    faces.push_back(Decoded(number));
  for (std::size_t i = 0; i < faces.size(); ++i)
    for (std::size_t j = i + 1; j < faces.size(); ++j)
      EXPECT_NE(faces[i], faces[j]) << "cards " << i << " and " << j << " look alike";
}

// A court face with its suit's colour taken away: grey levels inside the frame and above the name
// strip, shifted and scaled to mean 0 and spread 1, so a figure recoloured for another suit (or
// drawn lighter or darker) comes out as the same figure.
std::vector<double> FigureInGrey(const Surface& face) {
  constexpr int left = 7, right = 113, top = 7, nameStrip = 170;
  std::vector<double> grey;
  for (int y = top; y < nameStrip; ++y)
    for (int x = left; x < right; ++x) {
      const std::uint32_t p = face.at(x, y);
      grey.push_back(0.299 * (p >> 16 & 0xFF) + 0.587 * (p >> 8 & 0xFF) + 0.114 * (p & 0xFF));
    }
  double mean = 0, spread = 0;
  for (const double g : grey)
    mean += g;
  mean /= double(grey.size());
  for (const double g : grey)
    spread += (g - mean) * (g - mean);
  spread = std::sqrt(spread / double(grey.size()));
  for (double& g : grey)
    g = (g - mean) / std::max(spread, 1.0);
  return grey;
}

double MeanDistance(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    sum += std::abs(a[i] - b[i]);
  return sum / double(a.size());
}

// Sixteen figures, not one figure dressed sixteen ways: every pair of court faces, the four ranks
// of a suit among them, differs in grey by a clear margin.
TEST(Artwork, NoTwoCourtCardsShareTheirFigure) {
  // One figure recoloured for each suit measures about 0.1 to 0.35 here; figures drawn apart,
  // even on a suit's shared background, come out well above the margin.
  constexpr double kClearMargin = 0.42;
  const char* ranks[] = {"Page", "Knight", "Queen", "King"};
  struct Court {
    int suit, rank;
    std::vector<double> grey;
  };
  std::vector<Court> courts;
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 0; rank < 4; ++rank)
      courts.push_back(
          {suit, rank, FigureInGrey(Decoded(catalogue::kCardBitmap[suit * 14 + 10 + rank]))});
  for (std::size_t i = 0; i < courts.size(); ++i)
    for (std::size_t j = i + 1; j < courts.size(); ++j) {
      const Court &a = courts[i], &b = courts[j];
      EXPECT_GT(MeanDistance(a.grey, b.grey), kClearMargin)
          << ranks[a.rank] << " of suit " << a.suit << " and " << ranks[b.rank] << " of suit "
          << b.suit << (a.suit == b.suit ? ", the same suit," : "") << " share a figure";
    }
}

// What each set must hold exactly, at 1:1 and at twice the size alike.
class PictureSet : public testing::TestWithParam<int> {};

TEST_P(PictureSet, TheBackIsTheSameAfterAHalfTurn) {
  const Surface back = Decoded(catalogue::IDB_CARD_BACK, GetParam());
  for (int y = 0; y < back.height; ++y)
    for (int x = 0; x < back.width; ++x)
      ASSERT_EQ(back.at(x, y), back.at(back.width - 1 - x, back.height - 1 - y))
          << "at " << x << ", " << y;
}

TEST_P(PictureSet, TheCrossingCanvasIsPureRed) {
  const Surface canvas = Decoded(249, GetParam());
  for (const std::uint32_t p : canvas.pixels)
    ASSERT_EQ(p, Rgb(255, 0, 0));
}

TEST_P(PictureSet, TheBlankSlotIsWhiteInsideABlackOutline) {
  const int s = GetParam();
  const Surface slot = Decoded(catalogue::IDB_BLANK_SLOT, s);
  const int right = 120 * s - 1, bottom = 200 * s - 1;
  for (const auto& [x, y] :
       {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}, {60 * s, 0}, {0, 100 * s}})
    EXPECT_EQ(slot.at(x, y), Rgb(0, 0, 0)) << x << ", " << y;
  for (int y = 3 * s; y <= bottom - 3 * s; ++y)
    for (int x = 3 * s; x <= right - 3 * s; ++x)
      ASSERT_EQ(slot.at(x, y), Rgb(255, 255, 255)) << x << ", " << y;
}

// The dialog's pictures sit on its flat grey, so their corners must be that grey exactly.
TEST_P(PictureSet, DialogAndToolBarPicturesStandOnTheFlatGrey) {
  for (const int number : {142, 143, 144, 145, 129}) {
    const Surface s = Decoded(number, GetParam());
    for (const auto& [x, y] :
         {std::pair{0, 0}, {s.width - 1, 0}, {0, s.height - 1}, {s.width - 1, s.height - 1}})
      EXPECT_EQ(s.at(x, y), Rgb(192, 192, 192)) << "picture " << number << " at " << x << ", " << y;
  }
}

// Each 2x2 block of the large picture averaged, channel by channel: the large set brought down to
// the size of the 1:1 one.
Surface Halved(const Surface& large) {
  Surface half(large.width / 2, large.height / 2);
  for (int y = 0; y < half.height; ++y)
    for (int x = 0; x < half.width; ++x) {
      std::uint32_t pixel = 0;
      for (const int shift : {16, 8, 0}) {
        std::uint32_t sum = 0;
        for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
          sum += large.at(2 * x + dx, 2 * y + dy) >> shift & 0xFF;
        pixel |= (sum + 2) / 4 << shift;
      }
      half.at(x, y) = pixel;
    }
  return half;
}

// Each pixel the mean of its 3x3 neighbourhood (edges clamped), so an edge a pixel off its place
// counts little.
Surface Blurred(const Surface& s) {
  Surface out(s.width, s.height);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      std::uint32_t pixel = 0;
      for (const int shift : {16, 8, 0}) {
        std::uint32_t sum = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            sum += s.at(std::clamp(x + dx, 0, s.width - 1), std::clamp(y + dy, 0, s.height - 1)) >>
                       shift &
                   0xFF;
        pixel |= (sum + 4) / 9 << shift;
      }
      out.at(x, y) = pixel;
    }
  return out;
}

// Mean difference per channel, 0 to 255.
double MeanChannelDistance(const Surface& a, const Surface& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i)
    for (const int shift : {16, 8, 0})
      sum += std::abs(int(a.pixels[i] >> shift & 0xFF) - int(b.pixels[i] >> shift & 0xFF));
  return sum / (3.0 * double(a.pixels.size()));
}

// The large picture is the same drawing, not another one or one drawn off its place: brought down
// to 1:1 it differs from the 1:1 picture only by its finer edges and its own palette, far less
// than from any neighbour in the deck.
TEST(Artwork, EachLargePictureIsTheSameDrawingAtTwiceTheSize) {
  // Brought down and both softened, a picture at twice the size measures about 1 against its own
  // 1:1 picture (7 for the tool bar's lettering, hinted to other pixels), and 22 and more against
  // even the nearest other face.
  constexpr double kSameDrawing = 10;
  std::vector<int> numbers(std::begin(catalogue::kCardBitmap), std::end(catalogue::kCardBitmap));
  numbers.insert(numbers.end(), {catalogue::IDB_BLANK_SLOT, catalogue::IDB_CARD_BACK, 249, 142, 143,
                                 144, 145, 102, 130, 129});
  for (const int number : numbers) {
    const Surface small = Decoded(number), large = Decoded(number, 2);
    ASSERT_EQ(large.width, 2 * small.width) << "picture " << number;
    ASSERT_EQ(large.height, 2 * small.height) << "picture " << number;
    EXPECT_LT(MeanChannelDistance(Blurred(Halved(large)), Blurred(small)), kSameDrawing)
        << "picture " << number;
  }
}

// Both sizes of each icon, and in icons/2x the same names at twice as many pixels.
TEST_P(PictureSet, IconsExistAtBothSizesAsPngWithAlpha) {
  const int scale = GetParam();
  const fs::path folder = scale == 1 ? kRes / "icons" : kRes / "icons" / "2x";
  for (const int number : {128, 129})
    for (const std::uint32_t size : {32u, 16u}) {
      const Bytes b =
          ReadFile(folder / (std::to_string(number) + "-" + std::to_string(size) + ".png"));
      ASSERT_GE(b.size(), 33u) << number << "-" << size;
      EXPECT_EQ(Bytes(b.begin(), b.begin() + 8),
                (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
      auto be32 = [&](std::size_t at) {
        return std::uint32_t(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
      };
      EXPECT_EQ(be32(16), size * scale) << "width";
      EXPECT_EQ(be32(20), size * scale) << "height";
      EXPECT_EQ(b[25], 6) << "RGBA, so the star stands on a transparent background";
    }
}

// The top of the first letter in a face's name band, light paper-coloured ink on the band's
// colour: the first row where the letter's leftmost columns are half inked or more, measured
// against the band's own colour, so each picture's palette cannot tip a faint edge either way.
int TopOfName(const Surface& face, int scale) {
  const double band = face.at(7 * scale, 185 * scale) >> 8 & 0xFF, paper = 244;
  auto inked = [&](int x, int y) {
    return ((face.at(x, y) >> 8 & 0xFF) - band) / (paper - band) >= 0.5;
  };
  const int top = 173 * scale, bottom = 195 * scale;
  for (int x0 = 8 * scale; x0 < 112 * scale; ++x0)
    for (int y = top; y < bottom; ++y)
      if (inked(x0, y)) {
        for (int row = top; row < bottom; ++row)
          for (int x = x0; x < x0 + 3 * scale; ++x)
            if (inked(x, row)) return row;
      }
  return -1;
}

// One size for every name, so names side by side in a spread match. The names that begin "The"
// (every suit card's, and most trumps', set in capitals) begin with the same letters on one
// baseline, so in one size their lettering starts on the same row; a long name set smaller
// would start lower.
TEST_P(PictureSet, EveryNameIsSetInOneSize) {
  const int scale = GetParam();
  std::set<int> suitTops, trumpTops;
  for (int i = 0; i < catalogue::kCardCount; ++i) {
    const std::string_view name = catalogue::kCardNames[std::size_t(i)];
    if (!name.starts_with("The ")) continue;
    const int top = TopOfName(Decoded(catalogue::kCardBitmap[std::size_t(i)], scale), scale);
    ASSERT_GE(top, 0) << name << " has no name on its face";
    (i >= catalogue::kFirstMajor ? trumpTops : suitTops).insert(top);
  }
  EXPECT_EQ(suitTops.size(), 1u) << "the suit cards' names start on rows "
                                 << ::testing::PrintToString(suitTops);
  EXPECT_EQ(trumpTops.size(), 1u) << "the trumps' names start on rows "
                                  << ::testing::PrintToString(trumpTops);
}

INSTANTIATE_TEST_SUITE_P(Artwork, PictureSet, testing::Values(1, 2));

} // namespace
