// The deal: ten different cards besides the subject card, the order of the random draws, the seed.
#include "deck/CardDeck.h"

#include "tests/deck/TestRuntimes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace catalogue;

CardIndex CardOfPicture(BitmapId picture) {
  const auto* found = std::ranges::find(kCardBitmap, picture);
  return found == kCardBitmap.end() ? -1 : static_cast<CardIndex>(found - kCardBitmap.begin());
}

// A deck as the reading leaves it just before the deal: subject shown and stored, backs shown.
CCardDeck DeckBeforeDeal(BitmapId subject) {
  CCardDeck deck;
  deck.SetDisplayBitmap(subject, 0);
  deck.SetDealtBitmap(subject, 0);
  for (int p = 1; p < kSpreadPlaces; ++p) {
    deck.SetDisplayBitmap(IDB_CARD_BACK, p);
  }
  return deck;
}

struct Spread {
  std::array<int, kSpreadPlaces> dealt{};
  std::array<int, kSpreadPlaces> reversed{};
  std::array<std::string, kPositionCount> meaning{};
  bool operator==(const Spread&) const = default;
};

Spread SpreadOf(const CCardDeck& deck) {
  Spread s;
  for (int p = 0; p < kSpreadPlaces; ++p) {
    s.dealt[p] = deck.GetDealtBitmap(p);
    s.reversed[p] = deck.GetReversed(p);
  }
  for (int k = 0; k < kPositionCount; ++k) {
    s.meaning[k] = deck.GetDealtMeaning(k).str();
  }
  return s;
}

// Everything a finished deal promises, for a deck made by DeckBeforeDeal(subject).
void ExpectSoundDeal(const CCardDeck& deck, BitmapId subject) {
  EXPECT_EQ(deck.GetDealtBitmap(0), subject);
  EXPECT_EQ(deck.GetReversed(0), 0);
  EXPECT_EQ(deck.GetDisplayBitmap(0), subject);
  std::set<BitmapId> seen{subject};
  for (int i = 1; i < kSpreadPlaces; ++i) {
    SCOPED_TRACE(i);
    const BitmapId picture = deck.GetDealtBitmap(i);
    const CardIndex card = CardOfPicture(picture);
    ASSERT_NE(card, -1) << picture << " is no card's picture";
    EXPECT_TRUE(seen.insert(picture).second)
        << kCardNames[card] << " dealt twice or is the subject";
    const int isReversed = deck.GetReversed(i);
    ASSERT_TRUE(isReversed == 0 || isReversed == 1) << isReversed;
    const std::string head =
        std::string(kCardNames[card]) + (isReversed ? ", reversed." : (card == 1 ? ". " : "."));
    const CString meaning = deck.GetDealtMeaning(i - 1);
    EXPECT_EQ(meaning.Left(meaning.Find('\n')), head);
    EXPECT_EQ(meaning, CString((isReversed ? kReversedMeanings : kUprightMeanings)[card]));
    EXPECT_EQ(deck.GetDisplayBitmap(i), IDB_CARD_BACK);
  }
  for (int k = 0; k < kPositionCount; ++k) {
    EXPECT_EQ(deck.GetPositionText(k), CString(kPositionTexts[k]));
  }
}

TEST(DealTest, ManyDealsForEverySubjectCardAreSound) {
  decktest::SeededRuntime runtime;
  const platform::ScopedCRuntime scope(runtime);
  for (int s = 0; s < kSuitCount; ++s) {
    for (int c = 0; c < kCourtRankCount; ++c) {
      const BitmapId subject = kSignificatorBitmap[s][c];
      SCOPED_TRACE(kCardNames[CourtCard(s, c)]);
      std::set<BitmapId> everDealt;
      std::set<int> orientations;
      for (std::time_t second = 0; second < 200; ++second) {
        runtime.now = 1'700'000'000 + second;
        CCardDeck deck = DeckBeforeDeal(subject);
        deck.Deal();
        ExpectSoundDeal(deck, subject);
        for (int i = 1; i < kSpreadPlaces; ++i) {
          everDealt.insert(deck.GetDealtBitmap(i));
          orientations.insert(deck.GetReversed(i));
        }
        if (HasFailure()) return;
      }
      // Every card but the subject turns up, The world included, and both ways up.
      EXPECT_EQ(everDealt.size(), 77u);
      EXPECT_EQ(orientations, (std::set<int>{0, 1}));
    }
  }
}

TEST(DealTest, TheRealRuntimeGivesASoundDeal) {
  const BitmapId subject = kSignificatorBitmap[Pentacles][Knight];
  CCardDeck deck = DeckBeforeDeal(subject);
  deck.Deal();
  ExpectSoundDeal(deck, subject);
}

TEST(DealTest, SeedsOnceWithTheClockBeforeTheFirstDraw) {
  // Cards 0..9 upright in turn: two numbers a position.
  decktest::ScriptedRuntime runtime({0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0, 9, 0},
                                    1'234'567);
  const platform::ScopedCRuntime scope(runtime);
  CCardDeck deck = DeckBeforeDeal(kSignificatorBitmap[Swords][King]);
  deck.Deal();
  EXPECT_EQ(runtime.seeds, std::vector<unsigned>{1'234'567u});
  ASSERT_FALSE(runtime.calls.empty());
  EXPECT_EQ(runtime.calls.front(), "srand");
  EXPECT_EQ(std::ranges::count(runtime.calls, "srand"), 1);
  EXPECT_EQ(runtime.Left(), 0u);
  for (int i = 1; i < kSpreadPlaces; ++i) {
    EXPECT_EQ(deck.GetDealtBitmap(i), kCardBitmap[i - 1]) << i;
  }
}

TEST(DealTest, AUsedCardIsDrawnAgainWithoutAnOrientation) {
  // Subject: the King of Cups, card 13. Numbers are taken modulo 78 and 2.
  // Position 1: the subject card (discarded), then the ace of Cups, reversed.
  // Position 2: the ace again and the subject card (both discarded), then the two of Cups, upright.
  // Positions 3..10: cards 2..8 and The world, upright and reversed in turn.
  decktest::ScriptedRuntime runtime({13 + 78, 0,  3,    //
                                     78,      13, 1, 4, //
                                     2,       0,  3, 1, 4, 0, 5, 1, 6, 0, 7, 1, 8, 0, 77, 1});
  const platform::ScopedCRuntime scope(runtime);
  CCardDeck deck = DeckBeforeDeal(kSignificatorBitmap[Cups][King]);
  deck.Deal();

  EXPECT_EQ(runtime.Left(), 0u) << "every number used, none missing";
  EXPECT_EQ(std::ranges::count(runtime.calls, "rand"), 23);
  EXPECT_EQ(deck.GetDealtBitmap(1), 184);
  EXPECT_EQ(deck.GetReversed(1), 1);
  EXPECT_EQ(deck.GetDealtMeaning(0), CString(kReversedMeanings[0]));
  EXPECT_EQ(deck.GetDealtBitmap(2), 185);
  EXPECT_EQ(deck.GetReversed(2), 0);
  EXPECT_EQ(deck.GetDealtMeaning(1), CString(kUprightMeanings[1]));
  const std::array<int, 8> cards{2, 3, 4, 5, 6, 7, 8, 77};
  for (int i = 3; i < kSpreadPlaces; ++i) {
    EXPECT_EQ(deck.GetDealtBitmap(i), kCardBitmap[cards[i - 3]]) << i;
    EXPECT_EQ(deck.GetReversed(i), i % 2 == 0 ? 1 : 0) << i;
  }
  ExpectSoundDeal(deck, 160);
}

TEST(DealTest, SameSecondAndSubjectGiveTheSameSpread) {
  decktest::SeededRuntime runtime;
  runtime.now = 1'700'000'123;
  const platform::ScopedCRuntime scope(runtime);
  const BitmapId subject = kSignificatorBitmap[Wands][Queen];

  CCardDeck first = DeckBeforeDeal(subject);
  first.Deal();
  CCardDeck again = DeckBeforeDeal(subject);
  again.Deal();
  EXPECT_EQ(SpreadOf(first), SpreadOf(again));

  // A second deal on the same deck overwrites all ten positions with the same spread.
  const Spread before = SpreadOf(first);
  first.Deal();
  EXPECT_EQ(SpreadOf(first), before);
  EXPECT_EQ(runtime.seeds, (std::vector<unsigned>(3, 1'700'000'123u)));
}

} // namespace
