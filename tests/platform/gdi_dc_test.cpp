// CDC: memory contexts, pixel access at the edges, block transfer, filling and the origin.
#include "platform/gdi/DC.h"
#include "tests/platform/gdi_test_pictures.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using testpictures::PositionPicture;

// All three channels are equal, so the value reads the same in red-first and blue-first order.
constexpr std::uint32_t kBackground = 0x5A5A5A;

TEST(CDCTest, SelectObjectGivesBackWhatWasSelected) {
  CDC screen;
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
  CBitmap first(PositionPicture(3, 2));
  CBitmap second(PositionPicture(5, 4));
  // The stock picture is the one a memory context starts with. SelectObject returns the previous
  // selection, and keeping that pointer is what allows it to be put back later.
  CBitmap* stock = memory.SelectObject(&first);
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(memory.GetSurface(), first.GetSurface());
  EXPECT_EQ(memory.SelectObject(&second), &first);
  EXPECT_EQ(memory.SelectObject(stock), &second);
  EXPECT_EQ(memory.GetSurface(), stock->GetSurface());

  CBitmap empty;
  EXPECT_EQ(memory.SelectObject(&empty), nullptr) << "no picture to select";
  EXPECT_EQ(memory.SelectObject(nullptr), nullptr);
  Surface page(4, 4);
  // A context made on a surface draws straight onto it. The refused selection must leave that
  // surface in place.
  CDC window(page);
  EXPECT_EQ(window.SelectObject(&first), nullptr) << "only memory contexts take pictures";
  EXPECT_EQ(window.GetSurface(), &page);
}

TEST(CDCTest, PixelsOutsideThePictureReadInvalidAndStayUnwritten) {
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  CBitmap bitmap(Surface(3, 2, kBackground));
  memory.SelectObject(&bitmap);

  EXPECT_EQ(memory.SetPixel(2, 1, RGB(1, 2, 3)), RGB(1, 2, 3));
  // RGB(1, 2, 3) is 0x030201 as a colour value, with red lowest, while the pixel is 0x010203.
  // SetPixel and GetPixel each have to swap red and blue.
  EXPECT_EQ(bitmap.GetSurface()->at(2, 1), 0x010203u) << "the surface holds 0x00RRGGBB";
  EXPECT_EQ(memory.GetPixel(2, 1), RGB(1, 2, 3));
  EXPECT_EQ(memory.GetPixel(CPoint(0, 0)), ColorFromPixel(kBackground));

  // Kept to catch stray writes. In a picture 3 wide, an unchecked x of 3 in row 0 would land on
  // pixel (0, 1).
  const Surface before = *bitmap.GetSurface();
  for (const CPoint p : {CPoint(-1, 0), CPoint(0, -1), CPoint(3, 0), CPoint(0, 2),
                         CPoint(INT_MIN, INT_MIN), CPoint(INT_MAX, 1), CPoint(1, INT_MAX)}) {
    EXPECT_EQ(memory.GetPixel(p), CLR_INVALID) << p;
    EXPECT_EQ(memory.SetPixel(p, RGB(9, 9, 9)), CLR_INVALID) << p;
  }
  EXPECT_EQ(*bitmap.GetSurface(), before);

  // No surface was ever attached, so even (0, 0) lies outside.
  CDC nothing;
  EXPECT_EQ(nothing.GetPixel(0, 0), CLR_INVALID);
  EXPECT_EQ(nothing.SetPixel(0, 0, 0), CLR_INVALID);
}

// One block transfer onto a 7 x 5 page from a 4 x 3 picture. Positions may be negative or huge,
// and sizes may be zero or negative.
struct BlitCase {
  const char* name;
  CPoint origin; // the target's viewport origin
  int x, y, width, height, xSrc, ySrc;
};

// Lets a failing test print the case's name.
std::ostream& operator<<(std::ostream& os, const BlitCase& c) {
  return os << c.name;
}

// What a clipped, unscaled copy leaves on the target, one pixel at a time.
Surface Expected(const Surface& target, const Surface& source, const BlitCase& c) {
  // Works on a copy, so it has to be called before the transfer changes the target.
  Surface expected = target;
  auto inside = [](long long x, long long y, const Surface& s) {
    return x >= 0 && y >= 0 && x < s.width && y < s.height;
  };
  // A zero or negative size never enters the loops, so the target is expected to stay as it was.
  for (long long j = 0; j < c.height; ++j)
    for (long long i = 0; i < c.width; ++i) {
      // The sum is made in 64 bits because FarOutside starts at INT_MAX - 1, where adding 2 would
      // overflow an int.
      const long long tx = static_cast<long long>(c.x) + c.origin.x + i;
      const long long ty = static_cast<long long>(c.y) + c.origin.y + j;
      // A pixel is copied only if both of its ends are inside. For SourceOffTheLeft the first such
      // step is i = 2, j = 1, which takes source (0, 0) to target (3, 2).
      if (inside(tx, ty, expected) && inside(c.xSrc + i, c.ySrc + j, source))
        expected.at(int(tx), int(ty)) = source.at(int(c.xSrc + i), int(c.ySrc + j));
    }
  return expected;
}

class BitBltTest : public testing::TestWithParam<BlitCase> {};

TEST_P(BitBltTest, CopiesTheClippedBlock) {
  const BlitCase& c = GetParam();
  Surface page(7, 5, kBackground);
  CDC target(page);
  // Only the target's origin moves; the source coordinates stay unshifted.
  target.SetViewportOrg(c.origin);
  CDC memory;
  memory.CreateCompatibleDC(&target);
  CBitmap picture(PositionPicture(4, 3));
  memory.SelectObject(&picture);

  const Surface expected = Expected(page, *picture.GetSurface(), c);
  // Succeeds even when clipping leaves nothing to copy, as in EntirelyOutside and EmptyBlock.
  EXPECT_TRUE(target.BitBlt(c.x, c.y, c.width, c.height, &memory, c.xSrc, c.ySrc, SRCCOPY));
  EXPECT_EQ(page.pixels, expected.pixels);
}

// OriginBackIntoView starts at 11 - 10 = 1 and 12 - 10 = 2, so the whole block is visible. The
// names become test names and must therefore be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Blocks, BitBltTest,
    testing::Values(BlitCase{"Inside", {}, 1, 1, 4, 3, 0, 0},
                    BlitCase{"PartOfTheSource", {}, 2, 0, 2, 2, 1, 1},
                    BlitCase{"OverTheLeftTop", {}, -2, -1, 4, 3, 0, 0},
                    BlitCase{"OverTheRightBottom", {}, 5, 3, 4, 3, 0, 0},
                    BlitCase{"WiderThanTheSource", {}, 0, 0, 9, 9, 0, 0},
                    BlitCase{"SourceOffTheLeft", {}, 1, 1, 4, 3, -2, -1},
                    BlitCase{"EntirelyOutside", {}, 7, 0, 4, 3, 0, 0},
                    BlitCase{"FarOutside", {}, INT_MAX - 1, INT_MIN, 4, 3, 0, 0},
                    BlitCase{"ShiftedByTheOrigin", {2, 1}, 0, 0, 4, 3, 0, 0},
                    BlitCase{"OriginBackIntoView", {-10, -10}, 11, 12, 4, 3, 0, 0},
                    BlitCase{"EmptyBlock", {}, 0, 0, 0, 3, 0, 0},
                    BlitCase{"NegativeBlock", {}, 3, 3, -2, -2, 0, 0}),
    [](const testing::TestParamInfo<BlitCase>& info) { return info.param.name; });

TEST(CDCTest, BitBltWithinOneSurfaceMovesTheBlockIntact) {
  // Source and target overlap in all four diagonal directions, so no single fixed copying order
  // works. Moving to (1, 1) from the top left would overwrite pixel (2, 2) before it is read. The
  // block has a border of one pixel, so nothing is clipped.
  for (const CPoint to : {CPoint(1, 1), CPoint(-1, -1), CPoint(1, -1), CPoint(-1, 1)}) {
    Surface page = PositionPicture(6, 5);
    const Surface original = page;
    CDC dc(page);
    EXPECT_TRUE(dc.BitBlt(1 + to.x, 1 + to.y, 4, 3, &dc, 1, 1, SRCCOPY));
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ(page.at(1 + to.x + i, 1 + to.y + j), original.at(1 + i, 1 + j)) << to;
  }
}

TEST(CDCTest, BitBltRefusesOtherOperationsAndMissingSurfaces) {
  Surface page(3, 3, kBackground);
  CDC target(page);
  CDC memory;
  memory.CreateCompatibleDC(&target);
  CBitmap picture(Surface(3, 3, 0x00FF00));
  memory.SelectObject(&picture);
  // Any operation code other than SRCCOPY is refused, even though both surfaces are valid.
  EXPECT_FALSE(target.BitBlt(0, 0, 3, 3, &memory, 0, 0, 0x00EE0086));
  EXPECT_FALSE(target.BitBlt(0, 0, 3, 3, nullptr, 0, 0, SRCCOPY));
  CDC nothing;
  EXPECT_FALSE(target.BitBlt(0, 0, 3, 3, &nothing, 0, 0, SRCCOPY));
  EXPECT_FALSE(nothing.BitBlt(0, 0, 3, 3, &memory, 0, 0, SRCCOPY));
  // A refused transfer must not have written anything.
  EXPECT_EQ(page, Surface(3, 3, kBackground));
}

TEST(CDCTest, FillSolidRectIsClippedAndShiftedByTheOrigin) {
  Surface page(5, 4, kBackground);
  CDC dc(page);
  dc.SetViewportOrg(-1, 1);
  // The origin (-1, 1) turns this into x from -1 to 2 and y from -4 to 2, ends excluded. Clipping
  // leaves the 2 x 2 corner that the loop expects.
  dc.FillSolidRect(CRect(0, -5, 3, 1), RGB(0xFF, 0, 0));
  dc.FillSolidRect(CRect(4, 2, 3, 9), RGB(0, 0xFF, 0)); // upside down: nothing
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(page.at(x, y), x < 2 && y < 2 ? 0xFF0000u : kBackground) << x << ", " << y;
}

TEST(CDCTest, StretchBltScalesTheBlockOntoTheTargetAtItsOrigin) {
  // A 4 x 2 source of two 2 x 2 blocks: one of two colours that average to a known one, one red.
  Surface source(4, 2);
  for (int y = 0; y < 2; ++y) {
    // Black and 0x204060 average to exactly 0x102030 in each channel, so the result does not
    // depend on rounding.
    source.at(0, y) = 0x000000;
    source.at(1, y) = 0x204060;
    source.at(2, y) = 0xFF0000;
    source.at(3, y) = 0xFF0000;
  }
  CDC from(source);
  Surface half(3, 2, kBackground);
  CDC to(half);
  to.SetViewportOrg(1, 0);
  // Scaling 4 x 2 down to 2 x 1 makes each target pixel cover a 2 x 2 block. The origin then moves
  // the result to columns 1 and 2.
  ASSERT_TRUE(to.StretchBlt(0, 0, 2, 1, &from, 0, 0, 4, 2, SRCCOPY));
  EXPECT_EQ(half.at(0, 0), kBackground) << "left of the origin";
  EXPECT_EQ(half.at(1, 0), 0x102030u) << "the average of the four pixels it covers";
  EXPECT_EQ(half.at(2, 0), 0xFF0000u);
  EXPECT_EQ(half.at(1, 1), kBackground) << "below the block";

  // The red half, four times as large, clipped where the target ends.
  Surface big(6, 5, kBackground);
  CDC large(big);
  // The 8 x 8 target block runs from (2, 1) to (10, 9) on a 6 x 5 surface. Clipping must cut it
  // without changing the scale.
  ASSERT_TRUE(large.StretchBlt(2, 1, 8, 8, &from, 2, 0, 2, 2, SRCCOPY));
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(big.at(x, y), x >= 2 && y >= 1 ? 0xFF0000u : kBackground) << x << ", " << y;

  // Columns 3 and 4 are asked of a source 4 wide. StretchBlt refuses this, whereas BitBlt clips
  // such a block and succeeds.
  EXPECT_FALSE(large.StretchBlt(0, 0, 2, 2, &from, 3, 0, 2, 2, SRCCOPY)) << "past the source";
  EXPECT_FALSE(large.StretchBlt(0, 0, 2, 2, &from, 0, 0, 1, 1, 0)) << "another operation";
}

TEST(CDCTest, MapsInTextModeWithAViewportOrigin) {
  Surface page(4, 4, kBackground);
  CDC dc(page);
  EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
  EXPECT_EQ(dc.SetMapMode(MM_TEXT), MM_TEXT);
  // A refused mode returns 0 and leaves the current one in force.
  EXPECT_EQ(dc.SetMapMode(MM_TEXT + 1), 0) << "no other mapping mode";
  EXPECT_EQ(dc.GetMapMode(), MM_TEXT);

  // Returns the previous origin, here the initial (0, 0).
  EXPECT_EQ(dc.SetViewportOrg(-750, -900), CPoint(0, 0));
  EXPECT_EQ(dc.GetViewportOrg(), CPoint(-750, -900));
  // The origin is added to the logical position: 752 - 750 = 2 and 903 - 900 = 3.
  dc.SetPixel(752, 903, RGB(0, 0, 0xFF));
  EXPECT_EQ(page.at(2, 3), 0x0000FFu);
  EXPECT_EQ(dc.GetPixel(752, 903), RGB(0, 0, 0xFF));
  EXPECT_FALSE(dc.IsPrinting());
  dc.m_bPrinting = TRUE;
  EXPECT_TRUE(dc.IsPrinting());
}

TEST(CDCTest, MemoryContextStartsWithAOnePixelPictureAndEndsWithDeleteDC) {
  CDC memory;
  EXPECT_EQ(memory.GetSurface(), nullptr);
  ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
  // A context can be created only once until it is deleted.
  EXPECT_FALSE(memory.CreateCompatibleDC(nullptr)) << "already made";
  ASSERT_NE(memory.GetSurface(), nullptr);
  // The starting picture is a single pixel, so a bitmap has to be selected before anything larger
  // can be drawn.
  EXPECT_EQ(memory.GetSurface()->width, 1);
  EXPECT_EQ(memory.GetSurface()->height, 1);
  EXPECT_TRUE(memory.DeleteDC());
  EXPECT_EQ(memory.GetSurface(), nullptr);
  // The first DeleteDC already took the surface away, so a repeated call reports failure.
  EXPECT_FALSE(memory.DeleteDC());
}

} // namespace
