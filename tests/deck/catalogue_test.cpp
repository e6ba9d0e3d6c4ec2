// The catalogue's tables and texts: pictures, subject cards, meaning texts and position texts.
#include "deck/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

namespace {

using namespace catalogue;

// Checks the catalogue's fixed tables against rules and against a few values written out by hand.
// The rules cover whole tables: distinct pictures, court cards found by formula, the form of each
// meaning text. The written values catch a table that keeps the rules but is shifted or reworded.
// Cards are known by one index throughout, which ties pictures, names and both sets of meanings
// together, so a reordered table breaks several tests at once.
TEST(CardBitmapTest, SeventyEightDifferentPicturesWithoutTheGaps) {
  const std::set<BitmapId> pictures(kCardBitmap.begin(), kCardBitmap.end());
  EXPECT_EQ(pictures.size(), 78u);
  for (BitmapId gap : {192, 226, 230}) {
    EXPECT_FALSE(pictures.contains(gap)) << gap;
  }
  for (BitmapId slot : {IDB_BLANK_SLOT, IDB_CARD_BACK}) {
    EXPECT_FALSE(pictures.contains(slot)) << slot;
  }
}

TEST(CardBitmapTest, TrumpsRunWithoutGapsFromTheFool) {
  for (int n = 0; n < 22; ++n) {
    // The first trump has picture 195 and the last, n = 21, has 216.
    EXPECT_EQ(kCardBitmap[kFirstMajor + n], 195 + n) << kCardNames[kFirstMajor + n];
  }
}

TEST(CardBitmapTest, SpotChecks) {
  struct Case {
    CardIndex card;
    BitmapId picture;
  };
  // Cards 56 and 77 are the two ends of the run of trumps; the others are suit cards, whose
  // pictures don't simply follow their index.
  for (const Case c : {Case{10, 163}, Case{37, 227}, Case{44, 231}, Case{56, 195}, Case{77, 216},
                       Case{13, 160}, Case{8, 193}}) {
    EXPECT_EQ(kCardBitmap[c.card], c.picture) << kCardNames[c.card];
  }
}

TEST(SignificatorBitmapTest, EveryEntryIsItsCourtCardsPicture) {
  for (int s = 0; s < kSuitCount; ++s) {
    for (int c = 0; c < kCourtRankCount; ++c) {
      // Each suit takes 14 indexes with its court cards at the end, and the rank counts down from
      // the King. For s = 1, c = 2 the index is 14 + 13 - 2 = 25.
      EXPECT_EQ(kSignificatorBitmap[s][c], kCardBitmap[14 * s + 13 - c]) << s << "," << c;
      EXPECT_EQ(CourtCard(s, c), 14 * s + 13 - c);
    }
  }
  // With both numbers zero the formula gives 13, the last card of the first suit.
  EXPECT_EQ(CourtCard(Cups, King), 13);
  EXPECT_EQ(kSignificatorBitmap[Cups][King], 160);
  EXPECT_EQ(kCardNames[CourtCard(Swords, Page)], "The Page of Swords");
}

// Checks the two-line form of one meaning text; `head` is what comes before the line feed.
void ExpectForm(std::string_view text, const std::string& head) {
  // Names the text in every failure below, as the helper is called for a whole table.
  SCOPED_TRACE(std::string(text));
  EXPECT_GE(text.size(), 48u);
  EXPECT_LE(text.size(), 240u);
  EXPECT_TRUE(std::ranges::all_of(text, [](char ch) {
    return ch == '\n' || (ch >= 32 && ch < 127);
  })) << "plain printable ASCII";
  EXPECT_EQ(std::ranges::count(text, '\n'), 1);
  const std::size_t feed = text.find('\n');
  // Stops here when there is no line feed, because the positions after it are worked out from this
  // one.
  ASSERT_NE(feed, std::string_view::npos);
  EXPECT_EQ(text.substr(0, feed), head);
  // Makes sure that the two characters read next, at feed + 1 and feed + 2, exist.
  ASSERT_GT(text.size(), feed + 2);
  EXPECT_EQ(text[feed + 1], ' ');
  // With the line above, this asks for exactly one blank at the start of the second line.
  EXPECT_NE(text[feed + 2], ' ');
  EXPECT_EQ(text.back(), '.');
}

TEST(MeaningTextTest, UprightTextsBeginWithTheNameAndAFullStop) {
  for (CardIndex i = 0; i < kCardCount; ++i) {
    const std::string_view text = kUprightMeanings[i];
    // Compares what comes before the first full stop, so a name can't itself contain one.
    EXPECT_EQ(text.substr(0, text.find('.')), kCardNames[i]);
    // The two of Cups alone has a blank before its line feed.
    ExpectForm(text, std::string(kCardNames[i]) + (i == 1 ? ". " : "."));
  }
}

TEST(MeaningTextTest, ReversedTextsBeginWithTheNameAndReversed) {
  for (CardIndex i = 0; i < kCardCount; ++i) {
    // The full stop comes after "reversed" here, not after the name, so the head differs from the
    // upright one.
    ExpectForm(kReversedMeanings[i], std::string(kCardNames[i]) + ", reversed.");
  }
}

TEST(MeaningTextTest, AllHundredFiftySixTextsDiffer) {
  // One set holds both upright and reversed texts, so a reversed text equal to any upright one is
  // caught too.
  std::set<std::string_view> meanings;
  for (CardIndex i = 0; i < kCardCount; ++i) {
    // Compared without the name line, so a text copied to another card shows up.
    for (std::string_view text : {kUprightMeanings[i], kReversedMeanings[i]}) {
      // insert gives false in `second` when the text is already there. The cut starts at the line
      // feed, which leaves out the name that would make copied texts look different.
      EXPECT_TRUE(meanings.insert(text.substr(text.find('\n'))).second) << text;
    }
  }
}

TEST(MeaningTextTest, QuotedTextsAreVerbatim) {
  struct Case {
    CardIndex card;
    bool isReversed;
    std::string_view text;
  };
  const Case cases[] = {
      {0, false,
       "The ace of Cups.\n House of the true heart, joy, content, abode, nourishment, abundance, "
       "fertility, holy table, felicity hereof."},
      {0, true,
       "The ace of Cups, reversed.\n House of the false heart, mutation, instability, "
       "revolution."},
      {1, false,
       "The two of Cups. \n Love, passion, friendship, affinity, union, concord, "
       "sympathy, the interrelation of the sexes."},
      {56, false,
       "The Fool.\n Folly, mania, extravagance, intoxication, delirium, frenzy, bewrayment."},
      {64, false, "Strength.\n Power, energy, action, courage, magnanimity."},
      {77, true, "The world, reversed.\n Inertia, fixity, stagnation, permanence."},
  };
  for (const Case& c : cases) {
    // The flag picks the table and the index picks the card, so card 0 is checked in both tables.
    EXPECT_EQ((c.isReversed ? kReversedMeanings : kUprightMeanings)[c.card], c.text);
  }
}

TEST(PositionTextTest, TextsOfTheTenPositions) {
  EXPECT_TRUE(kPositionTexts[0].starts_with("This card covers the subject"));
  EXPECT_EQ(kPositionTexts[0], "This card covers the subject, it is his environment, the "
                               "influence with which he is actuated all through.");
  EXPECT_EQ(kPositionTexts[9], "This card represents what will come.");
  // Position 6 keeps the blank after its full stop.
  EXPECT_TRUE(kPositionTexts[5].ends_with("specific matter. "));
  for (std::string_view text : kPositionTexts) {
    EXPECT_TRUE(text.starts_with("This card ")) << text;
    // Position texts are a single line, unlike the meanings, which must have one line feed.
    EXPECT_EQ(text.find('\n'), std::string_view::npos) << text;
  }
}

} // namespace
