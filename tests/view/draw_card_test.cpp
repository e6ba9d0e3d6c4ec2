// DrawCard: where the picture's pixels land upright, reversed and crossing, and what stays red.
#include "tests/platform/gdi_test_pictures.h"
#include "view/CardCache.h"
#include "view/QuorvelView.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

using testpictures::EncodeBmp;
using testpictures::PositionPicture;

constexpr std::uint32_t kBackground = 0x123456; // neither red nor a position picture's colour
constexpr std::uint32_t kRed = 0xFF0000;
constexpr int kCard = 160;
// One pixel more each way than a 120 x 200 card lying on its side (200 x 120), so such a card
// leaves column 200 and row 120 of the canvas bare.
constexpr int kCanvasWidth = 201;
constexpr int kCanvasHeight = 121;

// The program's pictures as a test sees them: the red canvas at 4 bits, one card picture.
class DrawCardTest : public testing::Test {
protected:
  // The canvas is there from the start because a crossing card needs it; the card itself waits for
  // UseCard, as its size differs from test to test.
  DrawCardTest() {
    pictures.Add(CQuorvelView::IDB_CROSSING_CANVAS,
                 EncodeBmp(Surface(kCanvasWidth, kCanvasHeight, kRed), {.bits = 4}));
  }

  // Keeps the surface it encodes, so Expected works from the very pixels DrawCard is given.
  // Calling it again puts a new picture under the same number.
  void UseCard(int width, int height) {
    card = PositionPicture(width, height);
    pictures.Add(kCard, EncodeBmp(card));
  }

  // Each call starts from a fresh page and hands DrawCard no cache, so results can be compared
  // whole. `origin` shifts logical coordinates: a logical point lands on the page at that point
  // plus `origin`.
  Surface Draw(int x, int y, int transform, CPoint origin = {}) {
    Surface page(260, 240, kBackground);
    CDC dc(page);
    dc.SetViewportOrg(origin);
    CQuorvelView::DrawCard(x, y, kCard, &dc, transform);
    return page;
  }

  // Where each pixel should go, as the three transforms are defined, clipped by the page.
  Surface Expected(int x, int y, int transform) const {
    Surface page(260, 240, kBackground);
    // Dropping pixels off the page models clipping, so positions that are negative or run past an
    // edge need no special case.
    auto put = [&](int px, int py, std::uint32_t colour) {
      if (page.contains(px, py)) page.at(px, py) = colour;
    };
    const int w = card.width;
    const int h = card.height;
    // The whole canvas goes down first and the picture is laid over it; red survives only where no
    // picture pixel lands.
    if (transform == CQuorvelView::Crossing)
      for (int j = 0; j < kCanvasHeight; ++j)
        for (int i = 0; i < kCanvasWidth; ++i)
          put(x + i, y + j, kRed);
    for (int c = 0; c < w; ++c)
      for (int r = 0; r < h; ++r) {
        // Reversed is a half turn: in a 120 x 200 card (0, 0) goes to (119, 199). Crossing is a
        // quarter turn clockwise, so a pixel's column becomes its row and the top row becomes the
        // right edge. Pixels beyond the canvas are dropped: at height 203, rows 0 and 1 would land
        // in columns 202 and 201, past the last column, 200.
        const std::uint32_t colour = card.at(c, r);
        if (transform == CQuorvelView::Reversed)
          put(x + w - 1 - c, y + h - 1 - r, colour);
        else if (transform != CQuorvelView::Crossing)
          put(x + c, y + r, colour);
        else if (h - 1 - r < kCanvasWidth && c < kCanvasHeight)
          put(x + h - 1 - r, y + c, colour);
      }
    return page;
  }

  testpictures::PictureSet pictures;
  Surface card;
};

struct Placement {
  CSize size;
  int transform;
};

// GoogleTest uses this to print the parameter of a failing case; without it the message would show
// raw bytes.
std::ostream& operator<<(std::ostream& os, const Placement& p) {
  return os << p.size << ", transform " << p.transform;
}

class DrawCardPlacementTest : public DrawCardTest, public testing::WithParamInterface<Placement> {};

TEST_P(DrawCardPlacementTest, PutsEveryPixelWhereTheTransformSendsIt) {
  const Placement& p = GetParam();
  UseCard(p.size.cx, p.size.cy);
  // The whole page is compared, so a stray pixel outside the card fails as well as a misplaced one
  // inside it. ASSERT stops at the first mismatch rather than reporting up to 62,400 of them.
  const Surface drawn = Draw(13, 9, p.transform);
  const Surface expected = Expected(13, 9, p.transform);
  for (int y = 0; y < drawn.height; ++y)
    for (int x = 0; x < drawn.width; ++x)
      ASSERT_EQ(drawn.at(x, y), expected.at(x, y)) << "at (" << x << ", " << y << ")";
}

// Turned on its side, 120 x 200 falls one pixel short of the canvas each way, 121 x 201 fills it
// exactly and 121 x 203 is two columns too wide. The 2 x 3 card is small enough to follow by hand
// and has unequal sides, so swapping width and height shows.
INSTANTIATE_TEST_SUITE_P(Sizes, DrawCardPlacementTest,
                         testing::Values(Placement{{120, 200}, CQuorvelView::Upright},
                                         Placement{{120, 200}, CQuorvelView::Reversed},
                                         Placement{{120, 200}, CQuorvelView::Crossing},
                                         Placement{{121, 203}, CQuorvelView::Upright},
                                         Placement{{121, 203}, CQuorvelView::Reversed},
                                         Placement{{121, 203}, CQuorvelView::Crossing},
                                         Placement{{121, 201}, CQuorvelView::Upright},
                                         Placement{{121, 201}, CQuorvelView::Reversed},
                                         Placement{{121, 201}, CQuorvelView::Crossing},
                                         Placement{{2, 3}, CQuorvelView::Reversed},
                                         Placement{{2, 3}, CQuorvelView::Crossing}));

// The named corners, stated on their own so that the model above can't hide a shared mistake.
struct Landing {
  CSize size;
  int transform;
  // A pixel of the upright source picture, and below it where that pixel lands, counted from the
  // top left of the drawn block rather than of the page.
  CPoint picturePixel;
  CPoint blockPixel;
};

std::ostream& operator<<(std::ostream& os, const Landing& l) {
  return os << l.size << ", transform " << l.transform << ": " << l.picturePixel << " at "
            << l.blockPixel;
}

class DrawCardLandingTest : public DrawCardTest, public testing::WithParamInterface<Landing> {};

TEST_P(DrawCardLandingTest, PutsThePicturePixelThere) {
  const Landing& l = GetParam();
  UseCard(l.size.cx, l.size.cy);
  // From here every listed landing is on the 260 x 240 page: the largest offsets, 200 across and
  // 199 down, reach x = 230 and y = 219.
  const int x = 30;
  const int y = 20;
  const Surface drawn = Draw(x, y, l.transform);
  EXPECT_EQ(drawn.at(x + l.blockPixel.x, y + l.blockPixel.y),
            card.at(l.picturePixel.x, l.picturePixel.y));
}

// Opposite corners tell a half turn from a mirror image, and a clockwise quarter turn from an
// anticlockwise one. For 121 x 203 the pixel listed is (0, 2), the first row that still fits: 203
// - 1 - 2 = 200, the canvas's last column.
INSTANTIATE_TEST_SUITE_P(
    Corners, DrawCardLandingTest,
    testing::Values(Landing{{120, 200}, CQuorvelView::Upright, {0, 0}, {0, 0}},
                    Landing{{120, 200}, CQuorvelView::Upright, {119, 199}, {119, 199}},
                    Landing{{120, 200}, CQuorvelView::Reversed, {0, 0}, {119, 199}},
                    Landing{{120, 200}, CQuorvelView::Reversed, {119, 199}, {0, 0}},
                    Landing{{120, 200}, CQuorvelView::Reversed, {119, 0}, {0, 199}},
                    Landing{{120, 200}, CQuorvelView::Crossing, {0, 0}, {199, 0}},
                    Landing{{120, 200}, CQuorvelView::Crossing, {0, 199}, {0, 0}},
                    Landing{{120, 200}, CQuorvelView::Crossing, {119, 0}, {199, 119}},
                    Landing{{120, 200}, CQuorvelView::Crossing, {119, 199}, {0, 119}},
                    Landing{{121, 203}, CQuorvelView::Crossing, {0, 2}, {200, 0}},
                    Landing{{121, 201}, CQuorvelView::Crossing, {0, 0}, {200, 0}},
                    Landing{{121, 201}, CQuorvelView::Crossing, {120, 200}, {0, 120}},
                    Landing{{2, 3}, CQuorvelView::Crossing, {0, 0}, {2, 0}},
                    Landing{{2, 3}, CQuorvelView::Crossing, {1, 0}, {2, 1}},
                    Landing{{2, 3}, CQuorvelView::Crossing, {0, 2}, {0, 0}}));

// Where the canvas stays red, and which picture pixels show, for each card size.
TEST_F(DrawCardTest, CrossingLeavesRedOnlyWhereThePictureDoesNotReach) {
  struct Case {
    CSize size;
    // For 120 x 200 this is row 120 (201 pixels) plus column 200 (121 pixels), less the corner
    // they share: 321.
    std::size_t redCount;
    int hiddenRows; // picture rows from the top that fall beyond the canvas
  };
  // The whole canvas fits on the page from here, ending at x = 240 and y = 150, so page clipping
  // can't alter the counts.
  const int x = 40;
  const int y = 30;
  for (const Case c :
       {Case{{120, 200}, 201 + 121 - 1, 0}, Case{{121, 203}, 0, 2}, Case{{121, 201}, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.size);
    UseCard(c.size.cx, c.size.cy);
    const Surface drawn = Draw(x, y, CQuorvelView::Crossing);
    std::size_t red = 0;
    // Colours stand for picture pixels here, which works only while each pixel of the position
    // picture has a colour of its own.
    std::set<std::uint32_t> shown;
    for (int j = 0; j < kCanvasHeight; ++j)
      for (int i = 0; i < kCanvasWidth; ++i) {
        const std::uint32_t pixel = drawn.at(x + i, y + j);
        if (pixel == kRed) {
          ++red;
          EXPECT_TRUE(i == 200 || j == 120)
              << "red inside the turned picture at " << i << ", " << j;
        } else {
          shown.insert(pixel);
        }
      }
    EXPECT_EQ(red, c.redCount);
    // Checked both ways: each pixel from `hiddenRows` down must show somewhere, and none above it
    // may. With 121 x 203, rows 0 and 1 must be absent.
    for (int r = 0; r < c.size.cy; ++r)
      for (int col = 0; col < c.size.cx; ++col)
        ASSERT_EQ(shown.contains(card.at(col, r)), r >= c.hiddenRows) << col << ", " << r;
  }
}

TEST_F(DrawCardTest, AnyOtherTransformDrawsUpright) {
  UseCard(121, 203);
  const Surface upright = Draw(5, 6, CQuorvelView::Upright);
  // Negative values and both ends of int are tried, so a value that isn't one of the three must
  // fall back to upright instead of being used as an index or a flag.
  for (const int transform : {-1, 3, 4, 255, INT_MIN, INT_MAX})
    EXPECT_EQ(Draw(5, 6, transform), upright) << transform;
}

TEST_F(DrawCardTest, DrawingTwiceLeavesWhatDrawingOnceDoes) {
  UseCard(120, 200);
  // One cache serves both calls, so the second can draw from a stored block. Comparing the first
  // with Expected as well rules out both being wrong alike.
  CCardCache cards;
  for (const int transform :
       {CQuorvelView::Upright, CQuorvelView::Reversed, CQuorvelView::Crossing}) {
    Surface page(260, 240, kBackground);
    CDC dc(page);
    CQuorvelView::DrawCard(7, 8, kCard, &dc, transform, cards);
    const Surface once = page;
    CQuorvelView::DrawCard(7, 8, kCard, &dc, transform, cards);
    EXPECT_EQ(page, once) << transform;
    EXPECT_EQ(once, Expected(7, 8, transform)) << transform;
  }
}

TEST_F(DrawCardTest, ANewPictureUnderTheSameNumberIsDrawnAfresh) {
  CCardCache cards;
  // The cache outlives each page, so a block left from an earlier picture would show up in the
  // next drawing.
  auto drawCached = [&](int transform) {
    Surface page(260, 240, kBackground);
    CDC dc(page);
    CQuorvelView::DrawCard(3, 4, kCard, &dc, transform, cards);
    return page;
  };
  for (const int transform :
       {CQuorvelView::Upright, CQuorvelView::Reversed, CQuorvelView::Crossing}) {
    // The large card is drawn only to fill the cache. The 2 x 3 card then takes its number, and
    // any stale block would cover far more of the page than Expected allows.
    UseCard(120, 200);
    drawCached(transform);
    UseCard(2, 3);
    EXPECT_EQ(drawCached(transform), Expected(3, 4, transform)) << transform;
  }
  UseCard(2, 3);
  drawCached(CQuorvelView::Crossing);
  // Only the canvas changes this time. The turned 2 x 3 card covers 3 x 2 pixels at its left, so
  // the canvas's top right pixel, at offset 200, shows the canvas's own colour.
  pictures.Add(CQuorvelView::IDB_CROSSING_CANVAS, EncodeBmp(Surface(201, 121, 0x0000FF)));
  EXPECT_EQ(drawCached(CQuorvelView::Crossing).at(3 + 200, 4), 0x0000FFu) << "a new canvas";
}

// On a surface of scale 2 the block comes from the twice-size pictures, turned as at 1:1, at
// twice the logical position; a block cached for one scale is not shown at another.
TEST_F(DrawCardTest, AtScaleTwoTheTwiceSizePicturesAreTurnedAndPlaced) {
  UseCard(20, 30);
  const Surface twice = PositionPicture(40, 60);
  pictures.AddDouble(kCard, EncodeBmp(twice));
  pictures.AddDouble(CQuorvelView::IDB_CROSSING_CANVAS,
                     EncodeBmp(Surface(2 * kCanvasWidth, 2 * kCanvasHeight, kRed), {.bits = 4}));
  CCardCache cards;
  for (const int transform :
       {CQuorvelView::Upright, CQuorvelView::Reversed, CQuorvelView::Crossing}) {
    Surface page(520, 480, kBackground);
    page.scale = 2.0;
    CDC dc(page);
    // The origin is logical too: 15 - 10 = 5 and 6 - 0 = 6, doubled to device pixel (10, 12), the
    // base of the sums below.
    dc.SetViewportOrg(-10, 0);
    CQuorvelView::DrawCard(15, 6, kCard, &dc, transform, cards);
    for (int r = 0; r < twice.height; ++r)
      for (int c = 0; c < twice.width; ++c) {
        const int x = 10 + (transform == CQuorvelView::Reversed   ? twice.width - 1 - c
                            : transform == CQuorvelView::Crossing ? twice.height - 1 - r
                                                                  : c);
        const int y = 12 + (transform == CQuorvelView::Reversed   ? twice.height - 1 - r
                            : transform == CQuorvelView::Crossing ? c
                                                                  : r);
        ASSERT_EQ(page.at(x, y), twice.at(c, r)) << transform << ": " << c << "," << r;
      }
    if (transform == CQuorvelView::Crossing) {
      // The turned picture covers only 60 x 40 of the 402 x 242 canvas, so its far corner must be
      // red. A canvas taken at single size would not reach there.
      EXPECT_EQ(page.at(10 + 2 * kCanvasWidth - 1, 12 + 2 * kCanvasHeight - 1), kRed);
    }

    // The same cache at scale 1 draws the 1:1 picture.
    Surface plain(260, 240, kBackground);
    CDC plainDc(plain);
    CQuorvelView::DrawCard(7, 8, kCard, &plainDc, transform, cards);
    EXPECT_EQ(plain, Expected(7, 8, transform)) << transform;
  }
}

TEST_F(DrawCardTest, DrawsInLogicalCoordinatesClippedByTheTarget) {
  UseCard(120, 200);
  // Scrolled as the spread view starts: logical (1000, 1000) is on the page at (250, 100).
  const CPoint home(-750, -900);
  for (const int transform :
       {CQuorvelView::Upright, CQuorvelView::Reversed, CQuorvelView::Crossing}) {
    // Logical (980, 970) lands at (230, 70), so every transform is cut off at the page's right
    // edge.
    EXPECT_EQ(Draw(1000 - 20, 1000 - 30, transform, home), Expected(250 - 20, 100 - 30, transform))
        << transform;
    // Here the card loses its first 50 columns on the left and also runs past the bottom, at y =
    // 240.
    EXPECT_EQ(Draw(-50, 150, transform), Expected(-50, 150, transform)) << transform;
  }
}

TEST_F(DrawCardTest, AMissingPictureDrawsNothing) {
  UseCard(120, 200);
  const Surface untouched(260, 240, kBackground);
  Surface page = untouched;
  CDC dc(page);
  for (const int transform :
       {CQuorvelView::Upright, CQuorvelView::Reversed, CQuorvelView::Crossing})
    CQuorvelView::DrawCard(0, 0, 999, &dc, transform);
  // This covers Crossing with the canvas still present: a missing card must not leave a bare red
  // canvas behind.
  EXPECT_EQ(page, untouched);
  pictures.Remove(CQuorvelView::IDB_CROSSING_CANVAS);
  CQuorvelView::DrawCard(0, 0, kCard, &dc, CQuorvelView::Crossing);
  EXPECT_EQ(page, untouched) << "no canvas, no crossing card";
  // There is no page to compare with a null context; returning without a crash is the whole check.
  CQuorvelView::DrawCard(0, 0, kCard, nullptr, CQuorvelView::Upright);
}

} // namespace
