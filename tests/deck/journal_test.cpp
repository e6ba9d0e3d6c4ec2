// The journal: a finished reading goes into one line and comes back the same; lines that are
// cut short or garbled are skipped; an append after a cut-off line leaves both readable.
#include "deck/CardDeck.h"
#include "deck/Journal.h"
#include "tests/deck/TestRuntimes.h"
#include "tests/deck/data_home.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>

namespace {

using journal::Reading;

// A deal as the reading makes it, on a seeded generator at a clock second.
Reading DealtReading(std::time_t second, std::optional<catalogue::CardIndex> subject) {
  // The scripted clock has to be installed before Deal() runs, because the deal takes its seed
  // from it. The scope keeps the runtime in place until the reading is built.
  decktest::SeededRuntime runtime;
  runtime.now = second;
  platform::ScopedCRuntime scope(runtime);
  CCardDeck deck;
  // Place 0 holds the subject card. Without a subject the blank slot's picture goes there instead
  // of a card's.
  deck.SetDealtBitmap(subject ? catalogue::kCardBitmap[*subject] : catalogue::IDB_BLANK_SLOT, 0);
  deck.Deal();
  // The finishing time lies 95 seconds after the deal, so the two clocks can't be confused: a deal
  // at 1700000000 keeps that number as its seed, while its time is that of 1700000095.
  return journal::FromDeck(deck, second + 95, "1.0.0.1");
}

TEST(Journal, AFinishedReadingIsTheDeckItCameFrom) {
  decktest::SeededRuntime runtime;
  runtime.now = 1766000000;
  platform::ScopedCRuntime scope(runtime);
  CCardDeck deck;
  deck.SetDealtBitmap(deck.GetSignificatorBitmap(catalogue::Cups, catalogue::Queen), 0);
  deck.Deal();
  // The time handed over is 100 seconds later than the runtime's clock, which shows that the seed
  // comes from the deal and not from this argument.
  const Reading r = journal::FromDeck(deck, 1766000100, "9.8");
  EXPECT_EQ(r.seed, 1766000000);
  EXPECT_EQ(r.subject, catalogue::CourtCard(catalogue::Cups, catalogue::Queen));
  EXPECT_EQ(r.version, "9.8");
  EXPECT_EQ(r.time, journal::LocalTime(1766000100));
  for (int p = 1; p <= 10; ++p) {
    // Positions count from 1 and the recorded cards from 0, so position 10 is cards[9].
    const auto& c = r.cards[static_cast<std::size_t>(p - 1)];
    EXPECT_EQ(catalogue::kCardBitmap[c.card], deck.GetDealtBitmap(p)) << "position " << p;
    EXPECT_EQ(c.reversed, deck.GetReversed(p) == 1) << "position " << p;
  }
}

TEST(Journal, ALineRoundTripsWithOrWithoutASubjectOrAQuestion) {
  // Both elements of a braced list must have one type, so this compiles only while CardIndex is
  // int.
  for (const auto subject : {std::optional<catalogue::CardIndex>{12}, std::optional<int>{}}) {
    // The second question holds a two-byte UTF-8 letter, a newline and quotation marks. The
    // newline matters most: written raw, it would split the reading over two lines of the journal.
    for (const char* question : {"", "Shall I move to Z\xc3\xbcrich?\nOr \"stay\"?"}) {
      Reading r = DealtReading(1700000000, subject);
      r.question = question;
      const std::string line = journal::Encode(r);
      EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";
      // Decode returns an optional, and an empty one equals no reading, so a refused line fails
      // here too.
      EXPECT_EQ(journal::Decode(line), r) << line;
    }
  }
}

TEST(Journal, TheLineCarriesItsSchemaAndItsQuestion) {
  Reading r = DealtReading(1700000000, 12);
  EXPECT_THAT(journal::Encode(r), testing::StartsWith("{\"cards\":"));
  // An empty question is written as null, not as an empty string.
  EXPECT_THAT(journal::Encode(r), testing::HasSubstr("\"question\":null,\"schema\":1,"));
  r.question = "Will it rain?";
  EXPECT_THAT(journal::Encode(r), testing::HasSubstr("\"question\":\"Will it rain?\""));
}

TEST(Journal, AQuestionThatIsNotUtf8IsKeptWithReplacementCharacters) {
  Reading r = DealtReading(1700000000, 12);
  // The byte e9 opens a three-byte UTF-8 sequence, but a question mark follows it, so the sequence
  // is broken. That one byte becomes U+FFFD, the bytes ef bf bd, and the text around it stays.
  r.question = "caf\xe9?";
  const auto back = journal::Decode(journal::Encode(r));
  ASSERT_TRUE(back) << "the reading is kept, not lost to an exception";
  EXPECT_EQ(back->question, "caf\xef\xbf\xbd?");
}

TEST(Journal, LinesFromBeforeTheSchemaAndTheQuestionStillRead) {
  const Reading r = DealtReading(1700000000, 12);
  std::string old = journal::Encode(r);
  const std::string added = "\"question\":null,\"schema\":1,";
  // The two keys stand side by side and the comma after them goes too, so what remains is valid
  // JSON. If the encoding no longer holds this text, find gives npos and erase throws, so the test
  // can't pass on an unchanged line.
  old.erase(old.find(added), added.size());
  const auto back = journal::Decode(old);
  ASSERT_TRUE(back) << old;
  EXPECT_EQ(*back, r);
}

TEST(Journal, TheLineNamesTheCardsAsTheTextsDo) {
  const Reading r = DealtReading(1700000000, 12);
  const std::string line = journal::Encode(r);
  EXPECT_THAT(line, testing::HasSubstr("\"subject\":\"The Queen of Cups\""));
  EXPECT_THAT(line, testing::HasSubstr("\"seed\":1700000000"));
  const std::string first = std::string(catalogue::kCardNames[r.cards[0].card]);
  // The whole object is matched, which ties the card's name, its position counted from 1 and its
  // orientation together in one entry.
  EXPECT_THAT(line, testing::HasSubstr("{\"card\":\"" + first + "\",\"position\":1,\"reversed\":" +
                                       (r.cards[0].reversed ? "true" : "false") + "}"));
}

// A clock before 1970 or past 2106: the seed is what the deal took from it, in the one range the
// journal and --seed take, and a deal at that seed is the same deal again.
TEST(Journal, EveryClockGivesASeedTheDealTakesAndThatSeedDealsTheSameAgain) {
  // The seed keeps the low 32 bits of the clock. -86400 becomes 4294880896, 4294967295 is the
  // largest that stays as it is, and 253402300799 becomes 4294197631.
  for (const std::time_t second :
       {std::time_t{-86400}, std::time_t{0}, std::time_t{4294967295}, std::time_t{253402300799}}) {
    SCOPED_TRACE(second);
    const Reading r = DealtReading(second, 40);
    EXPECT_EQ(r.seed, static_cast<std::uint32_t>(second));
    EXPECT_EQ(journal::Decode(journal::Encode(r)), r);
    // Only the cards are compared: where the clock was wrapped, the second deal runs at another
    // second and so records another time.
    EXPECT_EQ(DealtReading(static_cast<std::time_t>(r.seed), 40).cards, r.cards);
  }
}

TEST(Journal, LinesThatAreNotAWholeReadingAreRefused) {
  const std::string good = journal::Encode(DealtReading(1700000000, 3));
  // Changes the first occurrence only. If the text is not in the good line, replace throws on
  // npos, so a case can't quietly test the unaltered line.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  // Each case spoils one thing. The seeds try a string, a fraction, a negative number, one past
  // the 32-bit range and the largest 64-bit number. The "x" case moves the old orientation under
  // an unknown key, so the JSON stays valid and only the 7 is wrong. Schema 2 is refused, although
  // a line without any schema is read.
  const std::string bad[] = {
      "",
      "garbage",
      "[]",
      good.substr(0, good.size() / 2),
      good.substr(0, good.size() - 1),
      replaced("\"seed\":1700000000", "\"seed\":\"soon\""),
      replaced("\"seed\":1700000000", "\"seed\":17.5"),
      replaced("\"seed\":1700000000", "\"seed\":-1"),
      replaced("\"seed\":1700000000", "\"seed\":4294967296"),
      replaced("\"seed\":1700000000", "\"seed\":18446744073709551615"),
      replaced("\"subject\":\"The four of Cups\"", "\"subject\":\"The Jester\""),
      replaced("\"position\":2", "\"position\":3"),
      replaced("\"version\"", "\"versio\""),
      replaced("\"reversed\":", "\"reversed\":7,\"x\":"),
      replaced(",\"position\":10,", ",\"position\":10,\"card\":1,"),
      replaced("\"schema\":1", "\"schema\":2"),
      replaced("\"schema\":1", "\"schema\":\"1\""),
      replaced("\"question\":null", "\"question\":42"),
  };
  for (const std::string& line : bad)
    EXPECT_EQ(journal::Decode(line), std::nullopt) << line;
}

// No deal gives a card twice, or the subject card: such a line was edited.
TEST(Journal, ACardDealtTwiceOrTheSubjectAmongTheCardsIsRefused) {
  Reading twice = DealtReading(1700000000, 3);
  // Positions 8 and 3 now hold the same card; everything else in the reading stays valid.
  twice.cards[7].card = twice.cards[2].card;
  EXPECT_EQ(journal::Decode(journal::Encode(twice)), std::nullopt);
  Reading subject = DealtReading(1700000000, 3);
  // Card 3 is the subject, and here it also lies at position 10.
  subject.cards[9].card = 3;
  EXPECT_EQ(journal::Decode(journal::Encode(subject)), std::nullopt);
}

class JournalFile : public testing::Test {
protected:
  // Must be declared before file: members are initialised in this order, and file asks home for
  // its path. Each test gets a fixture, and so a folder, of its own.
  decktest::ScopedDataHome home;
  std::filesystem::path file = home.Journal();

  // Adds the text exactly as given, with no newline of its own, so a test can leave a line
  // unfinished. Binary mode keeps Windows from turning "\n" into two characters.
  void Write(const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::app) << text;
  }
};

TEST_F(JournalFile, ItLivesInTheDataHome) {
  EXPECT_EQ(journal::DefaultPath(), file);
#ifdef _WIN32
  // In %APPDATA%, beside the profile, whatever the XDG variables say; nowhere without it.
  const char* saved = std::getenv("XDG_DATA_HOME");
  // Copied at once, because later changes to the environment may invalidate the pointer from
  // getenv.
  const auto previous = saved ? std::optional<std::string>(saved) : std::nullopt;
  decktest::SetEnvironment("XDG_DATA_HOME", (home.Path() / "xdg").string());
  EXPECT_EQ(journal::DefaultPath(), file);
  // APPDATA needs no restoring here; the fixture's home puts the old value back.
  decktest::SetEnvironment("APPDATA", "relative\\is\\ignored");
  EXPECT_EQ(journal::DefaultPath(), std::filesystem::path());
  decktest::SetEnvironment("XDG_DATA_HOME", previous);
#else
  const char* saved = std::getenv("HOME");
  // HOME is saved and restored by hand, since the fixture's home looks after XDG_DATA_HOME alone.
  const auto previous = saved ? std::optional<std::string>(saved) : std::nullopt;
  decktest::SetEnvironment("XDG_DATA_HOME", "relative/is/ignored");
  decktest::SetEnvironment("HOME", home.Path().string());
  EXPECT_EQ(journal::DefaultPath(),
            home.Path() / ".local" / "share" / "Quorvel" / "readings.jsonl");
  decktest::SetEnvironment("HOME", previous);
#endif
}

TEST_F(JournalFile, AppendsKeepOrderAndUnreadableLinesAreSkipped) {
  const Reading first = DealtReading(1700000000, 3);
  const Reading second = DealtReading(1700000001, std::nullopt);
  const Reading third = DealtReading(1700000002, 40);
  ASSERT_EQ(journal::Append(file, first), "");
  // Three kinds of unreadable line: no JSON, an empty line, and valid JSON that lacks most of a
  // reading.
  Write("not json at all\n\n{\"seed\":1}\n");
  ASSERT_EQ(journal::Append(file, second), "");
  // A crash in the middle of a line: the next append starts a line of its own.
  Write(journal::Encode(third).substr(0, 50));
  // The fragment is 50 characters without a newline. Glued to it, the third reading would be lost
  // along with it.
  ASSERT_EQ(journal::Append(file, third), "");
  const auto all = journal::ReadAll(file);
  // Skipped lines are not reported as trouble.
  EXPECT_EQ(all.trouble, "");
  EXPECT_THAT(all.readings, testing::ElementsAre(first, second, third));
}

TEST_F(JournalFile, AMissingJournalAndAnUnwritablePlaceAreTold) {
  EXPECT_TRUE(journal::ReadAll(file).missing);
  EXPECT_EQ(journal::ReadAll(file).trouble, "") << "a missing journal is no trouble";
  // Writing nothing still creates the journal as an empty file, which the last two checks rely on.
  Write(""); // the folder exists now
  const auto blocked = file.parent_path() / "a-file" / "readings.jsonl";
  std::ofstream(file.parent_path() / "a-file") << "in the way";
  // The parent of this path is a regular file, so no folder can be made there and the append must
  // answer with a message.
  EXPECT_NE(journal::Append(blocked, DealtReading(1700000000, 3)), "");
  EXPECT_FALSE(journal::ReadAll(file).missing);
  EXPECT_TRUE(journal::ReadAll(file).readings.empty());
}

#ifndef _WIN32
// The local time with its offset, in zones either side of UTC and on a half hour.
TEST(Journal, LocalTimeCarriesItsOffset) {
  const char* saved = std::getenv("TZ");
  const std::optional<std::string> previous =
      saved ? std::optional<std::string>(saved) : std::nullopt;
  // POSIX zone strings count hours west of Greenwich as positive, so the signs are reversed:
  // IST-5:30 lies east and gives +05:30, EST5 lies west and gives -05:00.
  const std::pair<const char*, const char*> cases[] = {
      {"UTC0", "2023-11-14T22:13:20+00:00"},
      {"IST-5:30", "2023-11-15T03:43:20+05:30"},
      {"EST5", "2023-11-14T17:13:20-05:00"},
  };
  for (const auto& [zone, expected] : cases) {
    decktest::SetEnvironment("TZ", zone);
    // Makes the C library read TZ again; changing the variable alone need not have an effect.
    tzset();
    EXPECT_EQ(journal::LocalTime(1700000000), expected) << zone;
  }
  // The zone belongs to the whole process, so it is put back for the tests that run after this
  // one.
  decktest::SetEnvironment("TZ", previous);
  tzset();
}
#endif

} // namespace
