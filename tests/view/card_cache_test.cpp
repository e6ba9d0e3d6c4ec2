// CCardCache: what it finds again, what goes first once it is full, and when it starts afresh.
#include "view/CardCache.h"

#include "platform/base/Resources.h"

#include <gtest/gtest.h>

namespace {

// A block told apart from the others by its colour.
Surface Block(std::uint32_t colour, double scale = 1.0) {
  Surface block(2, 2, colour);
  block.scale = scale;
  return block;
}

std::uint32_t ColourOf(CBitmap* block) {
  return block ? block->GetSurface()->pixels.front() : 0xDEADu;
}

TEST(CardCacheTest, FindsByPictureTransformAndScale) {
  CCardCache cards;
  cards.Store(152, 0, Block(1));
  cards.Store(152, 2, Block(2));
  cards.Store(152, 0, Block(3, 2.0));
  EXPECT_EQ(ColourOf(cards.Find(152, 0, 1.0)), 1u);
  EXPECT_EQ(ColourOf(cards.Find(152, 2, 1.0)), 2u);
  EXPECT_EQ(ColourOf(cards.Find(152, 0, 2.0)), 3u);
  EXPECT_EQ(cards.Find(152, 1, 1.0), nullptr);
  EXPECT_EQ(cards.Find(183, 0, 1.0), nullptr);
  cards.Store(152, 0, Block(4));
  EXPECT_EQ(ColourOf(cards.Find(152, 0, 1.0)), 4u) << "a block stored again replaces the old";
}

TEST(CardCacheTest, ThePictureUsedLongestAgoGoesOnceItIsFull) {
  CCardCache cards;
  for (int picture = 0; picture < 32; ++picture)
    cards.Store(picture, 0, Block(static_cast<std::uint32_t>(picture + 1)));
  ASSERT_NE(cards.Find(0, 0, 1.0), nullptr) << "two spreads' worth fit";
  cards.Store(100, 0, Block(101)); // 1 was used longest ago: 0 was just found
  EXPECT_EQ(cards.Find(1, 0, 1.0), nullptr);
  for (int picture : {0, 2, 31, 100})
    EXPECT_NE(cards.Find(picture, 0, 1.0), nullptr) << picture;
}

TEST(CardCacheTest, ABlockNeitherOfTheLastTwoPaintsDrewGoes) {
  CCardCache cards;
  cards.BeginPaint();
  cards.Store(183, 0, Block(1)); // the card's back, before it is turned over
  cards.Store(152, 0, Block(2));
  cards.BeginPaint(); // the card turned over
  ASSERT_NE(cards.Find(152, 0, 1.0), nullptr);
  cards.Store(160, 0, Block(3));
  cards.BeginPaint();
  ASSERT_NE(cards.Find(152, 0, 1.0), nullptr);
  ASSERT_NE(cards.Find(160, 0, 1.0), nullptr);
  cards.BeginPaint();
  EXPECT_EQ(cards.Find(183, 0, 1.0), nullptr) << "left out of the last two paints";
  EXPECT_EQ(ColourOf(cards.Find(152, 0, 1.0)), 2u);
  EXPECT_EQ(ColourOf(cards.Find(160, 0, 1.0)), 3u);
}

TEST(CardCacheTest, TwoSpreadsPaintedInTurnKeepWhatEachDraws) {
  CCardCache cards; // a spread on screen and on paper, or on two screens of other scales
  cards.BeginPaint();
  cards.Store(152, 0, Block(1));
  cards.BeginPaint();
  cards.Store(152, 0, Block(2, 2.0));
  for (int turn = 0; turn < 3; ++turn) {
    cards.BeginPaint();
    EXPECT_EQ(ColourOf(cards.Find(152, 0, 1.0)), 1u) << turn;
    cards.BeginPaint();
    EXPECT_EQ(ColourOf(cards.Find(152, 0, 2.0)), 2u) << turn;
  }
}

TEST(CardCacheTest, StartsAfreshWhenPicturesMayHaveChanged) {
  CCardCache cards;
  cards.Store(152, 0, Block(1));
  platform::AfxNotePicturesChanged();
  EXPECT_EQ(cards.Find(152, 0, 1.0), nullptr);
}

} // namespace
