// Drawing at a device scale: logical pixels become blocks of device pixels, pictures come from
// their twice-size drawings, and resampling keeps what a picture shows.
#include "platform/gdi/DC.h"
#include "platform/gdi/ReplacedPictures.h"
#include "platform/gdi/Resample.h"
#include "tests/platform/gdi_test_pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using testpictures::EncodeBmp;
using testpictures::PositionPicture;

constexpr std::uint32_t kBackground = 0x5A5A5A;

Surface Dense(int w, int h, double scale, std::uint32_t colour = kBackground) {
  Surface s(w, h, colour);
  s.scale = scale;
  return s;
}

// The device pixels of a logical rectangle on a surface of scale 2 all hold the colour, and
// the pixels just outside it do not.
void ExpectBlock(const Surface& s, CRect logical, std::uint32_t colour) {
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      const bool inside = x / 2 >= logical.left && x / 2 < logical.right && y / 2 >= logical.top &&
                          y / 2 < logical.bottom;
      if (inside)
        EXPECT_EQ(s.at(x, y), colour) << x << "," << y;
      else
        EXPECT_NE(s.at(x, y), colour) << x << "," << y;
    }
}

TEST(DeviceScaleTest, LogicalPixelsAreBlocksOfDevicePixels) {
  Surface page = Dense(20, 16, 2.0);
  CDC dc(page);
  EXPECT_EQ(dc.GetDeviceScale(), 2.0);
  dc.SetViewportOrg(-2, 1);
  dc.FillSolidRect(CRect(3, 1, 6, 4), RGB(0, 0, 255)); // logical (1, 2) to (4, 5) on the page
  ExpectBlock(page, CRect(1, 2, 4, 5), 0x0000FF);
  EXPECT_EQ(dc.GetPixel(3, 1), RGB(0, 0, 255));
  EXPECT_EQ(dc.GetPixel(6, 1), ColorFromPixel(kBackground));
  EXPECT_EQ(dc.GetPixel(12, 0), CLR_INVALID) << "logical 10 is past 20 device pixels";

  Surface dot = Dense(8, 8, 2.0);
  CDC small(dot);
  EXPECT_EQ(small.SetPixel(1, 2, RGB(255, 0, 0)), RGB(255, 0, 0));
  ExpectBlock(dot, CRect(1, 2, 2, 3), 0xFF0000);
}

TEST(DeviceScaleTest, BlocksCopyAtTheDensityOfBothSurfaces) {
  // One density: device pixel for device pixel, at twice the logical offsets.
  Surface from = PositionPicture(8, 6);
  from.scale = 2.0;
  Surface to = Dense(12, 10, 2.0);
  CDC source(from);
  CDC target(to);
  ASSERT_TRUE(target.BitBlt(1, 1, 3, 2, &source, 1, 0, SRCCOPY));
  for (int y = 0; y < to.height; ++y)
    for (int x = 0; x < to.width; ++x) {
      const bool inside = x >= 2 && x < 8 && y >= 2 && y < 6;
      EXPECT_EQ(to.at(x, y), inside ? from.at(x, y - 2) : kBackground) << x << "," << y;
    }

  // A plain picture onto a denser surface: each of its pixels fills a block.
  const Surface plain = PositionPicture(3, 2);
  Surface dense = Dense(8, 6, 2.0);
  CDC plainDc(const_cast<Surface&>(plain));
  CDC denseDc(dense);
  ASSERT_TRUE(denseDc.BitBlt(0, 0, 3, 2, &plainDc, 0, 0, SRCCOPY));
  EXPECT_EQ(dense.at(0, 0), plain.at(0, 0));
  EXPECT_EQ(dense.at(5, 3), plain.at(2, 1));
  EXPECT_EQ(dense.at(6, 0), kBackground);
  EXPECT_EQ(dense.at(0, 4), kBackground);
}

TEST(DeviceScaleTest, APictureByNumberDrawsFromItsTwiceSizeDrawing) {
  testpictures::PictureSet pictures;
  pictures.Add(5, EncodeBmp(Surface(6, 4, 0x0000FF)));
  pictures.AddDouble(5, EncodeBmp(PositionPicture(12, 8)));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadBitmap(5));
  BITMAP size;
  bitmap.GetBitmap(&size);
  EXPECT_EQ(CSize(size.bmWidth, size.bmHeight), CSize(6, 4));

  EXPECT_EQ(bitmap.PictureAt(1.0), bitmap.GetSurface()) << "its own scale: itself";
  const Surface* twice = bitmap.PictureAt(2.0);
  ASSERT_NE(twice, nullptr);
  Surface expected = PositionPicture(12, 8);
  expected.scale = 2.0;
  EXPECT_EQ(*twice, expected);

  // Between: the twice-size drawing reduced, not the plain one enlarged.
  const Surface* between = bitmap.PictureAt(1.5);
  ASSERT_NE(between, nullptr);
  EXPECT_EQ(between->width, 9);
  EXPECT_EQ(between->height, 6);
  EXPECT_EQ(between->scale, 1.5);
  EXPECT_EQ(between->at(0, 0) & 0xFF0000u, 0u) << "no trace of the plain picture's blue";
  EXPECT_NE(between->at(8, 5) & 0x00FF00u, 0u) << "the far corner's green";

  // Drawn through a memory context onto a window of scale 2.
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  memory.SelectObject(&bitmap);
  Surface window = Dense(16, 10, 2.0);
  CDC windowDc(window);
  windowDc.BitBlt(1, 0, 6, 4, &memory, 0, 0, SRCCOPY);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x)
      EXPECT_EQ(window.at(x + 2, y), expected.at(x, y)) << x << "," << y;

  // Without a twice-size drawing: the plain picture, enlarged.
  pictures.Add(6, EncodeBmp(Surface(3, 3, 0x00FF00)));
  CBitmap plain;
  ASSERT_TRUE(plain.LoadBitmap(6));
  EXPECT_EQ(*plain.PictureAt(2.0), Dense(6, 6, 2.0, 0x00FF00));
}

TEST(DeviceScaleTest, AReplacedPictureStandsForItsNumberAtBothSizes) {
  testpictures::PictureSet pictures;
  pictures.Add(5, EncodeBmp(Surface(6, 4, 0x0000FF)));
  pictures.AddDouble(5, EncodeBmp(Surface(12, 8, 0x0000FF)));
  std::map<int, platform::ReplacedPicture> replaced;
  replaced[5] = {Surface(6, 4, 0x00FF00), Dense(12, 8, 2.0, 0xFF0000)};
  platform::AfxReplacePictures(std::move(replaced));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadBitmap(5));
  EXPECT_EQ(*bitmap.GetSurface(), Surface(6, 4, 0x00FF00));
  EXPECT_EQ(*bitmap.PictureAt(2.0), Dense(12, 8, 2.0, 0xFF0000));

  platform::AfxReplacePictures({});
  ASSERT_TRUE(bitmap.LoadBitmap(5));
  EXPECT_EQ(*bitmap.GetSurface(), Surface(6, 4, 0x0000FF)) << "our own again";
}

TEST(ResampleTest, KeepsWhatThePictureShows) {
  // A plain colour stays that colour at any size.
  for (const CSize size : {CSize(1, 1), CSize(7, 3), CSize(40, 90), CSize(13, 13)})
    EXPECT_EQ(Resample(Surface(13, 13, 0x336699), size.cx, size.cy),
              Surface(size.cx, size.cy, 0x336699))
        << size;
  // The same size is the same picture.
  EXPECT_EQ(Resample(PositionPicture(9, 5), 9, 5), PositionPicture(9, 5));

  // Halving averages each 2 x 2 block: black and white stripes become grey.
  Surface stripes(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      stripes.at(x, y) = x % 2 ? 0xFFFFFF : 0x000000;
  const Surface half = Resample(stripes, 4, 4);
  for (const std::uint32_t p : half.pixels)
    EXPECT_EQ(p, 0x808080u);

  // Reduced by a ratio that is no whole number, the left half stays dark and the right light,
  // with one pixel between them.
  Surface halves(20, 4, 0x000000);
  for (int y = 0; y < 4; ++y)
    for (int x = 10; x < 20; ++x)
      halves.at(x, y) = 0xFFFFFF;
  const Surface reduced = Resample(halves, 15, 3);
  EXPECT_EQ(reduced.at(6, 1), 0x000000u);
  EXPECT_EQ(reduced.at(8, 1), 0xFFFFFFu);
  EXPECT_EQ(reduced.at(7, 1), 0x808080u) << "the pixel that covers both halves equally";

  // Enlarged, the corners keep their colours.
  const Surface big = Resample(PositionPicture(3, 3), 9, 9);
  EXPECT_EQ(big.at(0, 0), PositionPicture(3, 3).at(0, 0));
  EXPECT_EQ(big.at(8, 8), PositionPicture(3, 3).at(2, 2));
  EXPECT_EQ(Resample(Surface(), 4, 4), Surface()) << "nothing from nothing";
}

} // namespace
