// CBitmap: loading by number, independence of loaded pictures, the size record.
#include "platform/gdi/Bitmap.h"
#include "tests/platform/gdi_test_pictures.h"

#include <gtest/gtest.h>

namespace {

using testpictures::EncodeBmp;
using testpictures::PositionPicture;

TEST(CBitmapTest, LoadsByNumberAndReportsItsSize) {
  testpictures::PictureSet pictures;
  pictures.Add(152, EncodeBmp(PositionPicture(121, 203)));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadBitmap(152));
  BITMAP size;
  // Success returns the number of bytes in the record, and failure returns 0, as the later checks
  // show.
  EXPECT_EQ(bitmap.GetBitmap(&size), static_cast<int>(sizeof(BITMAP)));
  EXPECT_EQ(size.bmWidth, 121);
  EXPECT_EQ(size.bmHeight, 203);
  BITMAP viaObject;
  EXPECT_EQ(bitmap.GetObject(sizeof viaObject, &viaObject), static_cast<int>(sizeof(BITMAP)));
  EXPECT_EQ(viaObject.bmWidth, 121);
  EXPECT_EQ(viaObject.bmHeight, 203);
  // One byte less than a BITMAP is refused outright instead of being filled in part.
  EXPECT_EQ(bitmap.GetObject(sizeof viaObject - 1, &viaObject), 0) << "a record too small";
  EXPECT_EQ(*bitmap.GetSurface(), PositionPicture(121, 203));
}

TEST(CBitmapTest, UnknownOrBrokenPicturesFailAndLeaveTheObjectAlone) {
  testpictures::PictureSet pictures;
  // The signature is right but the data ends inside the file header, so number 7 is found and then
  // fails to decode. Number 8 is never added and fails at the lookup.
  pictures.Add(7, {'B', 'M', 0, 0});
  CBitmap bitmap;
  EXPECT_FALSE(bitmap.LoadBitmap(8));
  EXPECT_FALSE(bitmap.LoadBitmap(7));
  BITMAP size;
  EXPECT_EQ(bitmap.GetBitmap(&size), 0);
  EXPECT_EQ(bitmap.GetSurface(), nullptr);

  pictures.Add(9, EncodeBmp(PositionPicture(2, 3)));
  // Loads into the object that has just failed twice, so a failure must leave it usable.
  ASSERT_TRUE(bitmap.LoadBitmap(9));
  EXPECT_FALSE(bitmap.LoadBitmap(8));
  EXPECT_EQ(*bitmap.GetSurface(), PositionPicture(2, 3)) << "a failed load keeps the picture";
}

TEST(CBitmapTest, EachLoadIsAnIndependentPicture) {
  testpictures::PictureSet pictures;
  pictures.Add(183, EncodeBmp(PositionPicture(4, 4), {.bits = 8}));
  CBitmap first;
  CBitmap second;
  ASSERT_TRUE(first.LoadBitmap(183));
  ASSERT_TRUE(second.LoadBitmap(183));
  // Changes one pixel in the first picture only. If loads shared their pixels, second would show
  // the change; if they came from a stored decoded copy, third, loaded afterwards, would show it.
  first.GetSurface()->at(1, 2) = 0xABCDEF;
  EXPECT_EQ(second.GetSurface()->at(1, 2), PositionPicture(4, 4).at(1, 2));
  CBitmap third;
  ASSERT_TRUE(third.LoadBitmap(183));
  EXPECT_EQ(*third.GetSurface(), PositionPicture(4, 4));
}

TEST(CBitmapTest, DeleteAndMoveLeaveNoPictureBehind) {
  CBitmap bitmap(Surface(3, 2, 0x112233));
  CBitmap moved(std::move(bitmap));
  // A moved-from bitmap must report that it has no picture, so only one object owns the pixels.
  EXPECT_EQ(bitmap.GetSurface(), nullptr);
  ASSERT_NE(moved.GetSurface(), nullptr);
  EXPECT_EQ(moved.GetSurface()->width, 3);
  EXPECT_TRUE(moved.DeleteObject());
  // The first call removed the picture, so the second has nothing to delete and says so.
  EXPECT_FALSE(moved.DeleteObject());
  EXPECT_EQ(moved.GetSurface(), nullptr);
}

} // namespace
