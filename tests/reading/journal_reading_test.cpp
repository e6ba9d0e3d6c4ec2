// A finished reading is journaled: one line holding the deal as the deck has it, unless the
// profile turns the journal off.
#include "tests/reading/reading_fixture.h"

#include "deck/CardDeck.h"
#include "deck/Journal.h"
#include "platform/base/Resources.h"
#include "reading/KeepReading.h"
#include "res/resource.h"

#include <gmock/gmock.h>

namespace readingtest {
namespace {

constexpr CSize kClient{700, 600};
// One click and OK in each of the first two dialogs. The clicks on Cups and Queen are what make
// the Queen of Cups the subject expected below.
const Person kPerson{{IDC_CUPS}, End::Ok, {IDC_QUEEN}, End::Ok};

TEST_F(ReadingTest, AFinishedReadingIsAppendedToTheJournal) {
  SpreadWindow window(kClient);
  bool journaledEarly = false;
  ExpectReading(host, kPerson, [&](const Stage&, HWND) {
    // Asked at every dialog and never reset, so a journal file seen even once is remembered. The
    // last time it is asked, the tenth box is still open, so the line may only be written after
    // that.
    journaledEarly = journaledEarly || std::filesystem::exists(dataHome.Journal());
  });
  StartReading(window);
  EXPECT_FALSE(journaledEarly) << "only a reading that reached its tenth box is kept";

  const auto kept = journal::ReadAll(dataHome.Journal()).readings;
  ASSERT_EQ(kept.size(), 1u);
  const journal::Reading& r = kept.front();
  // The fixture sets the clock by hand, so the seed is known exactly.
  EXPECT_EQ(r.seed, runtime.now) << "the clock second of the deal";
  EXPECT_EQ(r.subject, catalogue::CourtCard(catalogue::Cups, catalogue::Queen));
  EXPECT_EQ(r.version, platform::AfxGetProductVersion());
  EXPECT_FALSE(r.version.empty());
  EXPECT_EQ(r.time, journal::LocalTime(runtime.now));
  for (int p = 1; p <= 10; ++p) {
    // Positions count from 1 and the journal's cards from 0: position 1 is cards[0], position 10
    // is cards[9].
    const journal::DealtCard& c = r.cards[static_cast<std::size_t>(p - 1)];
    // What the interpretation box said of the position, from the journal alone.
    EXPECT_THAT(theDeck.GetDealtMeaning(p - 1).str(),
                testing::StartsWith(std::string(catalogue::kCardNames[c.card]) +
                                    (c.reversed ? ", reversed." : ".")))
        << "position " << p;
  }

  // An hour later the second deal has a different seed, 1238167 after 1234567, so the last line
  // can't be mistaken for the first.
  runtime.now += 3600;
  ExpectReading(host, kPerson, [](const Stage&, HWND) {});
  StartReading(window);
  const auto both = journal::ReadAll(dataHome.Journal()).readings;
  ASSERT_EQ(both.size(), 2u);
  // r still refers into the list read after the first reading, so this compares the file before
  // and after the second one.
  EXPECT_EQ(both.front(), r) << "the first line is left as it was";
  EXPECT_EQ(both.back().seed, runtime.now);
}

TEST_F(ReadingTest, KeepZeroInTheProfileKeepsNoJournal) {
  host.GetProfile().WriteString("Journal", "Keep", "0");
  SpreadWindow window(kClient);
  ExpectReading(host, kPerson, [](const Stage&, HWND) {});
  StartReading(window);
  EXPECT_FALSE(std::filesystem::exists(dataHome.Journal()));
  // Stronger than the check above: no other file or folder may appear there either.
  EXPECT_TRUE(std::filesystem::is_empty(dataHome.Path()));
}

TEST_F(ReadingTest, TheQuestionAReadingWasAskedAboutIsKeptWithIt) {
  SpreadWindow window(kClient);
  ExpectReading(host, kPerson, [](const Stage&, HWND) {});
  StartReading(window);
  // The deck still holds the deal just read, so this adds a second line with the same cards,
  // differing in its question.
  ASSERT_EQ(KeepReading(theDeck, "Will the harvest be good?").failure, "");
  const auto kept = journal::ReadAll(dataHome.Journal()).readings;
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept.front().question, "") << "the reading's own journaling asks nothing";
  EXPECT_EQ(kept.back().question, "Will the harvest be good?");
  EXPECT_EQ(kept.back().cards, kept.front().cards);
}

} // namespace
} // namespace readingtest
