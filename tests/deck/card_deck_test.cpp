// The deck's state: what a new deck holds, the setters and getters, revealing, copies of texts.
#include "deck/CardDeck.h"

#include "tests/deck/TestRuntimes.h"

#include <gtest/gtest.h>

namespace {

using namespace catalogue;

// Checks the deck's state through its public getters: what a new deck holds, which place a setter
// or a reveal changes, and whether texts handed out are independent of the deck. Tests that deal
// first put a subject card in place 0 and install a seeded runtime, so the deal doesn't hang on
// the real clock. ExpectNewDeck is shared by a local deck and the global one.
void ExpectNewDeck(const CCardDeck& deck) {
  for (int p = 0; p < kSpreadPlaces; ++p) {
    EXPECT_EQ(deck.GetDisplayBitmap(p), IDB_BLANK_SLOT) << p;
    EXPECT_EQ(deck.GetDealtBitmap(p), 0) << p;
    EXPECT_EQ(deck.GetReversed(p), 0) << p;
  }
  for (int k = 0; k < kPositionCount; ++k) {
    EXPECT_TRUE(deck.GetDealtMeaning(k).IsEmpty()) << k;
    EXPECT_EQ(deck.GetPositionText(k), CString(kPositionTexts[k])) << k;
  }
  for (int s = 0; s < kSuitCount; ++s) {
    for (int c = 0; c < kCourtRankCount; ++c) {
      EXPECT_EQ(deck.GetSignificatorBitmap(s, c), kSignificatorBitmap[s][c]);
    }
  }
}

TEST(CardDeckTest, NewDeckShowsBlankSlotsAndHoldsNoCards) {
  ExpectNewDeck(CCardDeck());
}

TEST(CardDeckTest, TheGlobalDeckStartsAsANewDeck) {
  // This holds only while nothing earlier in the same process has changed the global deck; the
  // other tests here use decks of their own.
  ExpectNewDeck(theDeck);
}

TEST(CardDeckTest, PositionTextsCountFromZero) {
  const CCardDeck deck;
  EXPECT_TRUE(deck.GetPositionText(0).str().starts_with("This card covers the subject"));
  EXPECT_EQ(deck.GetPositionText(9), "This card represents what will come.");
}

TEST(CardDeckTest, SettersTakeTheValueFirstAndChangeOnePosition) {
  CCardDeck deck;
  // Place 4 and place 0 differ, so a setter that wrote the wrong place, or both tables, would
  // show.
  deck.SetDisplayBitmap(IDB_CARD_BACK, 4);
  deck.SetDealtBitmap(160, 0);
  for (int p = 0; p < kSpreadPlaces; ++p) {
    EXPECT_EQ(deck.GetDisplayBitmap(p), p == 4 ? IDB_CARD_BACK : IDB_BLANK_SLOT) << p;
    EXPECT_EQ(deck.GetDealtBitmap(p), p == 0 ? 160 : 0) << p;
  }
}

TEST(CardDeckTest, RevealPositionChangesOnlyThatPosition) {
  CCardDeck deck;
  deck.SetDealtBitmap(160, 0);
  decktest::SeededRuntime runtime;
  runtime.now = 77;
  // Declared after the runtime, so it is destroyed first and doesn't outlive the runtime it refers
  // to.
  const platform::ScopedCRuntime scope(runtime);
  deck.Deal();
  // Starts at 1, since place 0 was filled by hand before the deal.
  for (int p = 1; p < kSpreadPlaces; ++p) {
    SCOPED_TRACE(p);
    for (int q = 0; q < kSpreadPlaces; ++q) {
      // Turns every place face down again, so that the reveal of an earlier pass can't hide a
      // mistake in this one.
      deck.SetDisplayBitmap(IDB_CARD_BACK, q);
    }
    deck.RevealPosition(p);
    for (int q = 0; q < kSpreadPlaces; ++q) {
      EXPECT_EQ(deck.GetDisplayBitmap(q), q == p ? deck.GetDealtBitmap(p) : IDB_CARD_BACK) << q;
    }
  }
}

TEST(CardDeckTest, HandedOutTextsAreCopies) {
  CCardDeck deck;
  deck.SetDealtBitmap(160, 0);
  decktest::SeededRuntime runtime;
  const platform::ScopedCRuntime scope(runtime);
  deck.Deal();
  const CString meaning = deck.GetDealtMeaning(3);
  const CString position = deck.GetPositionText(3);

  CString changed = deck.GetDealtMeaning(3);
  changed += " and more";
  // The copy is both lengthened and cleared, so shared storage would show in the deck's own text.
  changed.Empty();
  CString changedPosition = deck.GetPositionText(3);
  changedPosition = "something else";

  EXPECT_EQ(deck.GetDealtMeaning(3), meaning);
  EXPECT_EQ(deck.GetPositionText(3), position);
  // Without this, two empty texts would compare equal and prove nothing.
  EXPECT_FALSE(meaning.IsEmpty());
}

} // namespace
