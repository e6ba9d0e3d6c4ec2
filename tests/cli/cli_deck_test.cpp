// quorvel-cli with the user's own deck: --deck draws the picture with its cards, and a folder
// that is no deck is told in one line while the picture stays ours; without --deck, the deck the
// program keeps in its profile is drawn.
#include "cli_runner.h"

#include "deck/Catalogue.h"
#include "platform/base/Point.h"
#include "platform/ui/IniFileProfile.h"
#include "tests/deck/data_home.h"
#include "tests/platform/hostile_files.h"
#include "tests/view/deck_files.h"

#include <gmock/gmock.h>

#include <set>

namespace clitest {
namespace {

using testing::HasSubstr;

const std::vector<std::string> kRead = {"read", "--subject",    "King of Cups", "--seed",
                                        "77",   "--no-journal", "--png"};

std::vector<std::string> With(std::vector<std::string> args,
                              std::initializer_list<std::string> more) {
  args.insert(args.end(), more);
  return args;
}

TEST(CliDeck, ThePictureShowsTheDecksCardsAndANonDeckIsTold) {
  hostile::TempFolder folder;
  const std::filesystem::path deck = folder / "deck";
  std::filesystem::create_directories(deck);
  decktest::WriteWholeDeck(deck);

  const CliRun ours = RunCli(With(kRead, {(folder / "ours.png").string()}));
  ASSERT_EQ(ours.code, 0) << ours.err;
  const CliRun theirs =
      RunCli(With(kRead, {(folder / "deck.png").string(), "--deck", deck.string()}));
  ASSERT_EQ(theirs.code, 0) << theirs.err;
  EXPECT_EQ(theirs.err, "") << "a whole deck has nothing to tell";

  const auto picture = ReadPng(folder / "deck.png");
  ASSERT_TRUE(picture);
  std::set<std::uint32_t> colours;
  for (int card = 0; card < catalogue::kCardCount; ++card)
    colours.insert(decktest::CardColour(card));
  // The middle of each of places 3 to 10, which lie apart: the picture is cropped to the cards,
  // whose top-left is place 10's column and place 10's top.
  const CPoint topLeft(800, 685);
  const CPoint places[] = {{1000, 770},  {1000, 1230}, {1200, 1000}, {800, 1000},
                           {1450, 1315}, {1450, 1105}, {1450, 895},  {1450, 685}};
  for (const CPoint place : places) {
    const std::uint32_t middle = picture->at(place.x - topLeft.x + 60, place.y - topLeft.y + 100);
    EXPECT_TRUE(colours.contains(middle)) << place << ": " << std::hex << middle;
  }

  hostile::TempFolder holiday;
  const CliRun told =
      RunCli(With(kRead, {(folder / "told.png").string(), "--deck", holiday.Path().string()}));
  ASSERT_EQ(told.code, 0) << told.err;
  EXPECT_THAT(told.err, HasSubstr("no deck"));
  EXPECT_EQ(std::count(told.err.begin(), told.err.end(), '\n'), 1) << told.err;
  EXPECT_EQ(ReadPng(folder / "told.png"), ReadPng(folder / "ours.png"));
}

// The program's profile with a deck chosen, as the program writes it.
TEST(CliDeck, WithoutDeckTheProgramsDeckIsDrawnAndDeckStillWins) {
  hostile::TempFolder folder;
  const std::filesystem::path deck = folder / "deck";
  std::filesystem::create_directories(deck);
  decktest::WriteWholeDeck(deck);
  const decktest::ScopedFolderVariable config("XDG_CONFIG_HOME");
  const CliRun ours = RunCli(With(kRead, {(folder / "ours.png").string()}));
  ASSERT_EQ(ours.code, 0) << ours.err;
  const CliRun given =
      RunCli(With(kRead, {(folder / "given.png").string(), "--deck", deck.string()}));
  ASSERT_EQ(given.code, 0) << given.err;
  ASSERT_NE(ReadPng(folder / "given.png"), ReadPng(folder / "ours.png"));

  platform::IniFileProfile profile(platform::IniFileProfile::DefaultPath("Quorvel"));
  profile.WriteString("Deck", "Folder", deck.string());
  ASSERT_TRUE(profile.Flush());
  ASSERT_TRUE(std::filesystem::exists(config.Path() / "Quorvel" / "Quorvel.ini"));
  const CliRun kept = RunCli(With(kRead, {(folder / "kept.png").string()}));
  ASSERT_EQ(kept.code, 0) << kept.err;
  EXPECT_EQ(kept.err, "");
  EXPECT_EQ(ReadPng(folder / "kept.png"), ReadPng(folder / "given.png"));

  // A folder on the command line is drawn instead, even one that is no deck.
  hostile::TempFolder holiday;
  const CliRun told =
      RunCli(With(kRead, {(folder / "told.png").string(), "--deck", holiday.Path().string()}));
  ASSERT_EQ(told.code, 0) << told.err;
  EXPECT_THAT(told.err, HasSubstr("no deck"));
  EXPECT_EQ(ReadPng(folder / "told.png"), ReadPng(folder / "ours.png"));
}

} // namespace
} // namespace clitest
