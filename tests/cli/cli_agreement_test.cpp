// quorvel-cli against the program: at a clock second and subject it deals what the program
// deals, draws what the program's window paints, and shows again what the program journaled.
#include "cli_runner.h"

#include "deck/CardDeck.h"
#include "deck/Journal.h"
#include "res/resource.h"
#include "tests/reading/reading_fixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

namespace readingtest {
namespace {

using clitest::RunCli;
using nlohmann::json;

// Smaller than the 770 by 830 block that the picture test cuts out, so that test opens a second
// window as large as the scroll area.
constexpr CSize kClient{700, 600};

// One case told in two ways: the program gets the buttons and quorvel-cli gets the name, so
// suitButton, courtButton and subject must mean the same card. The second is both the program's
// stopped clock and the value of --seed. The subject leaves out the leading "The " that the output
// carries.
struct Agreement {
  std::int64_t second;
  int suitButton;
  int courtButton;
  const char* subject;
};

// googletest prints the parameter with this when a case fails, instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Agreement& a) {
  return os << a.subject << " at " << a.second;
}

class CliAgreement : public ReadingTest, public testing::WithParamInterface<Agreement> {
protected:
  // A whole reading in the headless program at the case's second.
  void ReadInTheProgram(const SpreadWindow& window) {
    // With the clock stopped, the program deals from the very number that the tests hand to
    // --seed. Both objects last only for this method; what stays behind for the tests is the deal
    // in theDeck and the journal.
    platform::StoppedClockCRuntime clock(static_cast<std::time_t>(GetParam().second));
    platform::ScopedCRuntime scope(clock);
    // The dialogs' answers have to be set up before StartReading opens them: suit, OK, court, OK,
    // in that order.
    ExpectReading(host, {{GetParam().suitButton}, End::Ok, {GetParam().courtButton}, End::Ok},
                  [](const Stage&, HWND) {});
    StartReading(window);
  }
  // The positions quorvel-cli printed as JSON match the deck card for card, text for text.
  void ExpectTheDecksPositions(const std::string& output) {
    // With exceptions turned off, output that is no JSON gives a discarded value, so the next
    // check fails and shows the output instead of throwing.
    const json printed = json::parse(output, nullptr, false);
    // An ASSERT in a helper leaves only the helper; the calling test runs on after it.
    ASSERT_TRUE(printed.is_object()) << output;
    ASSERT_EQ(printed["cards"].size(), 10u);
    // Three ways of counting meet here: the deck's bitmaps and turns go by position from 1, its
    // texts and meanings from 0, and so does the JSON array. Position 10 is cards[9],
    // GetReversed(10) and GetPositionText(9).
    for (int p = 1; p <= 10; ++p) {
      const json& at = printed["cards"][static_cast<std::size_t>(p - 1)];
      // The deck knows a dealt card by its picture, so the picture is turned back into a catalogue
      // index before the names can be compared.
      const auto card = catalogue::CardWithPicture(theDeck.GetDealtBitmap(p));
      ASSERT_TRUE(card);
      EXPECT_EQ(at["position"], p);
      EXPECT_EQ(at["card"], catalogue::kCardNames[*card]) << "position " << p;
      EXPECT_EQ(at["reversed"], theDeck.GetReversed(p) == 1) << "position " << p;
      EXPECT_EQ(at["text"], theDeck.GetPositionText(p - 1).str());
      EXPECT_EQ(at["meaning"], theDeck.GetDealtMeaning(p - 1).str()) << "position " << p;
    }
  }
};

TEST_P(CliAgreement, ReadAtASecondDealsWhatTheProgramDealtThen) {
  SpreadWindow window(kClient);
  ReadInTheProgram(window);
  // The journal is left out, so the only reading in it stays the program's own.
  const clitest::CliRun run =
      RunCli({"read", "--subject", GetParam().subject, "--seed", std::to_string(GetParam().second),
              "--format", "json", "--no-journal"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  ExpectTheDecksPositions(run.out);
  EXPECT_EQ(json::parse(run.out)["subject"], std::string("The ") + GetParam().subject);
}

TEST_P(CliAgreement, ThePictureIsTheProgramsPaintOfTheFinishedSpreadCropped) {
  SpreadWindow window(kClient);
  ReadInTheProgram(window);
  // A window that shows the whole scroll area paints the spread at its logical place.
  SpreadWindow whole(V::kScrollArea);
  // The new window has to paint before its screen is read. The block taken from it starts at 800,
  // 685 and ends at 800 + 770 = 1570 across and 685 + 830 = 1515 down.
  host.RunPending();
  // From position 6's left edge to the column's, from position 10's top to position 7's foot.
  const Surface expected =
      spreadtest::Block(spreadtest::ScreenOf(host, *whole.view), {800, 685}, {770, 830});

  const std::filesystem::path png = dataHome.Path() / "spread.png";
  const clitest::CliRun run =
      RunCli({"read", "--subject", GetParam().subject, "--seed", std::to_string(GetParam().second),
              "--png", png.string(), "--no-journal"});
  ASSERT_EQ(run.code, 0) << run.err;
  const auto picture = clitest::ReadPng(png);
  ASSERT_TRUE(picture) << "no PNG at " << png;
  // Diff answers with a text, and an empty one means the pictures are equal.
  EXPECT_EQ(spreadtest::Diff(*picture, expected), "");
  for (const auto& entry : std::filesystem::directory_iterator(dataHome.Path()))
    EXPECT_NE(entry.path().extension(), ".part") << "a temporary file was left behind";
}

TEST_P(CliAgreement, TheProgramsJournalIsShownAgainCardForCard) {
  SpreadWindow window(kClient);
  ReadInTheProgram(window);
  // The reading comes from the journal the program has just written. It is the only one there, so
  // "latest" is also number 1.
  const clitest::CliRun shown = RunCli({"show", "latest", "--format", "json"});
  ASSERT_EQ(shown.code, 0) << shown.err;
  EXPECT_EQ(shown.err, "") << "dealt again, the cards are those recorded";
  ExpectTheDecksPositions(shown.out);
  EXPECT_EQ(json::parse(shown.out)["number"], 1);

  const clitest::CliRun history = RunCli({"history"});
  ASSERT_EQ(history.code, 0);
  EXPECT_THAT(history.out, testing::StartsWith("1  "));
  // One reading to a line, so one line break means that just the program's reading is listed.
  EXPECT_EQ(std::ranges::count(history.out, '\n'), 1);
}

// Each row runs through all three parameterised tests. Change a row's buttons and its name
// together, or the two sides read for different subjects.
const Agreement kAgreements[] = {
    {1700000000, IDC_CUPS, IDC_QUEEN, "Queen of Cups"},
    {1766080000, IDC_SWORDS, IDC_PAGE, "Page of Swords"},
    {86399, IDC_PENTACLES, IDC_KING, "King of Pentacles"},
};

INSTANTIATE_TEST_SUITE_P(Seconds, CliAgreement, testing::ValuesIn(kAgreements));

TEST_F(ReadingTest, ShowShowsTheJournalsCardsAndDealingAgainSaysWhetherTheyAgree) {
  journal::Reading kept;
  {
    // The inner scope ends the stopped clock and closes the window before quorvel-cli is run.
    platform::StoppedClockCRuntime clock(1700000000);
    platform::ScopedCRuntime scope(clock);
    SpreadWindow window(kClient);
    ExpectReading(host, {{IDC_WANDS}, End::Ok, {IDC_KNIGHT}, End::Ok}, [](const Stage&, HWND) {});
    StartReading(window);
  }
  kept = journal::ReadAll(dataHome.Journal()).readings.front();
  // As another C library would have dealt it: other cards at positions 2 and 5.
  std::swap(kept.cards[1], kept.cards[4]);
  std::ofstream(dataHome.Journal(), std::ios::app) << journal::Encode(kept) << "\n";

  // Turns printed names back into catalogue indexes. A name the catalogue lacks gives the index
  // one past the last card, which fails the comparison with the journal's cards.
  const auto cardsOf = [](const clitest::CliRun& run) {
    std::vector<journal::DealtCard> cards;
    const json printed = json::parse(run.out);
    for (const json& c : printed["cards"])
      cards.push_back({static_cast<catalogue::CardIndex>(
                           std::ranges::find(catalogue::kCardNames, c["card"].get<std::string>()) -
                           catalogue::kCardNames.begin()),
                       c["reversed"].get<bool>()});
    return cards;
  };
  const clitest::CliRun shown = RunCli({"show", "2", "-f", "json"});
  EXPECT_EQ(shown.code, 0);
  EXPECT_EQ(shown.err, "");
  EXPECT_THAT(cardsOf(shown), testing::ElementsAreArray(kept.cards)) << "as recorded";
  EXPECT_THAT(json::parse(shown.out)["cards"][1]["meaning"].get<std::string>(),
              testing::StartsWith(std::string(catalogue::kCardNames[kept.cards[1].card])));

  const clitest::CliRun again = RunCli({"show", "2", "--deal-again", "-f", "json"});
  EXPECT_EQ(again.code, 1);
  EXPECT_THAT(again.err,
              testing::HasSubstr("reading 2 differs from the journal at positions 2, 5"));
  // Swapping again restores what the seed really deals, which is what --deal-again must show.
  std::swap(kept.cards[1], kept.cards[4]);
  EXPECT_THAT(cardsOf(again), testing::ElementsAreArray(kept.cards)) << "as dealt now";

  const clitest::CliRun first = RunCli({"show", "1", "--deal-again"});
  EXPECT_EQ(first.code, 0);
  EXPECT_THAT(first.err, testing::HasSubstr("reading 1 agrees with the journal"));
}

} // namespace
} // namespace readingtest
