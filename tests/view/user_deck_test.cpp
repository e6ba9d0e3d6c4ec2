// The user's own deck: its names, its files read in any case and format, each picture fitted to
// its card's slot at 1:1 and at twice the size, what falls back to ours and what is told.
#include "platform/base/Resources.h"
#include "platform/gdi/BmpDecoder.h"
#include "platform/gdi/DC.h"
#include "platform/ui/StandardIds.h"
#include "res/ProgramResources.h"
#include "tests/platform/hostile_files.h"
#include "tests/view/deck_files.h"
#include "tests/view/spread_fixture.h"
#include "view/QuorvelView.h"
#include "view/UserDeck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using decktest::WriteJpeg;
using decktest::WritePng;

// Puts picture files into a temporary folder, has them read as a deck, and checks both the
// pictures that come out and what the program then loads, draws and prints. ReadDeck only returns
// the pictures, while UseDeck also puts them in place of the program's own and returns the text to
// tell the user, empty when there is nothing to tell. The replaced pictures are state shared by
// the whole process, so the fixture takes them back after each test. Colours are written 0xRRGGBB.
constexpr std::uint32_t kCardBackground = 0xFAF4E4;
constexpr int kFool = 195;       // major-00
constexpr int kKingOfCups = 160; // cups-14
constexpr int kTwoOfCups = 185;  // cups-02

class UserDeckTest : public testing::Test {
protected:
  // Without this the replaced pictures would carry over into the next test.
  ~UserDeckTest() override { platform::AfxReplacePictures({}); }

  // Loads as the program does, so a replaced picture is what comes back. Ours() decodes the
  // built-in bitmap instead and is not touched by a replacement; comparing the two tells whose
  // picture is in use.
  static Surface Loaded(int bitmap) {
    CBitmap picture;
    EXPECT_TRUE(picture.LoadBitmap(static_cast<UINT>(bitmap)));
    return picture.GetSurface() ? *picture.GetSurface() : Surface{};
  }
  static Surface Ours(int bitmap) {
    return platform::DecodeBmp(platform::AfxFindBitmap(bitmap)).value_or(Surface{});
  }

  platform::ScopedResourceSet resources{res::ProgramResources()};
  hostile::TempFolder folder;
};

// Compares the three colour channels one by one. JPEG is lossy, so a flat colour written to it may
// come back slightly changed.
bool Near(std::uint32_t got, std::uint32_t want, int tolerance) {
  for (const int shift : {16, 8, 0}) {
    const int a = static_cast<int>((got >> shift) & 0xFF);
    const int b = static_cast<int>((want >> shift) & 0xFF);
    if (std::abs(a - b) > tolerance) return false;
  }
  return true;
}

TEST(UserDeckNames, EachCardHasItsDecksName) {
  // The numbers do not simply follow the names. The majors count up from 195, 195 + 21 = 216, but
  // the court cards of cups count down, from 163 for cups-11 to 160 for cups-14.
  const std::pair<int, const char*> names[] = {
      {195, "major-00"},     {216, "major-21"},     {184, "cups-01"},   {194, "cups-10"},
      {163, "cups-11"},      {160, "cups-14"},      {239, "wands-01"},  {172, "wands-14"},
      {217, "pentacles-01"}, {164, "pentacles-14"}, {171, "swords-11"}, {168, "swords-14"},
      {183, "back"},
  };
  for (const auto& [bitmap, name] : names)
    EXPECT_EQ(userdeck::PictureName(bitmap), name) << bitmap;
  EXPECT_EQ(userdeck::PictureName(152), std::nullopt) << "the blank slot is no card";
  EXPECT_EQ(userdeck::PictureName(249), std::nullopt) << "nor the crossing card's canvas";
}

TEST_F(UserDeckTest, PngAndJpegInAnyCaseAreFittedToTheSlotOnTheCardsBackground) {
  // Wide, its right half transparent: as wide as the slot, centred between strips of background.
  Surface wide(60, 20, 0xD01010);
  std::vector<std::uint8_t> alpha(60 * 20, 255);
  for (int y = 0; y < 20; ++y)
    for (int x = 30; x < 60; ++x) {
      wide.at(x, y) = 0x1010D0;
      alpha[static_cast<std::size_t>(y) * 60 + x] = 0;
    }
  WritePng(wide, folder / "MAJOR-00.Png", alpha);
  WriteJpeg(Surface(90, 150, 0x20C040), folder / "cups-14.JPEG");

  const userdeck::Deck deck = userdeck::ReadDeck(folder.Path(), 2.0);
  ASSERT_TRUE(deck.isDeck);
  ASSERT_EQ(deck.pictures.size(), 2u);
  // 60 by 20 doubled to the slot's width is 120 by 40, which leaves (200 - 40) / 2 = 80 rows above
  // it. The picture takes rows 80 to 119, so row 70 lies above, 100 inside and 130 below. Its
  // opaque half ends at column 59.
  const platform::ReplacedPicture& fool = deck.pictures.at(kFool);
  ASSERT_EQ(CSize(fool.single.width, fool.single.height), CSize(120, 200));
  EXPECT_EQ(fool.single.at(10, 70), kCardBackground) << "above the picture";
  EXPECT_EQ(fool.single.at(10, 100), 0xD01010u);
  EXPECT_EQ(fool.single.at(110, 100), kCardBackground)
      << "what is transparent shows the background";
  EXPECT_EQ(fool.single.at(10, 130), kCardBackground) << "below the picture";
  ASSERT_TRUE(fool.twice);
  EXPECT_EQ(CSize(fool.twice->width, fool.twice->height), CSize(240, 400));
  EXPECT_EQ(fool.twice->scale, 2.0);
  // At twice the size the picture is 240 by 80 and starts at row (400 - 80) / 2 = 160, so these
  // two rows lie on either side of its upper edge.
  EXPECT_EQ(fool.twice->at(20, 159), kCardBackground);
  EXPECT_EQ(fool.twice->at(20, 161), 0xD01010u) << "drawn from the file, not enlarged";

  // 90 by 150 and 120 by 200 are both 3 to 5, so no strip of background is left and even the
  // corners show the picture.
  const platform::ReplacedPicture& king = deck.pictures.at(kKingOfCups);
  EXPECT_TRUE(Near(king.single.at(0, 0), 0x20C040, 6)) << "the same proportions fill the slot";
  EXPECT_TRUE(Near(king.single.at(119, 199), 0x20C040, 6));

  EXPECT_FALSE(userdeck::ReadDeck(folder.Path(), 1.0).pictures.at(kFool).twice)
      << "no twice-size pictures for a screen of scale 1";
}

TEST_F(UserDeckTest, WhatIsMissingOrUnreadableIsOursAndToldOnce) {
  WritePng(Surface(30, 50, 0x123456), folder / "major-00.png");
  {
    std::ofstream broken(folder / "cups-02.png", std::ios::binary);
    broken << "\x89PNG\r\n\x1a\n but no more";
  }
  WritePng(Surface(30, 50, 0x654321), folder / "cups-03.gif.txt"); // no picture by its name

  const std::string told = userdeck::UseDeck(folder.Path(), 1.0);
  // Of 78 cards only major-00 can be used, which leaves 77. The unreadable cups-02 counts among
  // them; the back does not.
  EXPECT_NE(told.find("77 cards"), std::string::npos) << told;
  EXPECT_NE(told.find("cups-02"), std::string::npos) << told;
  EXPECT_EQ(told.find("back"), std::string::npos) << "the back is the deck's to leave out";
  // A flat PNG of 3 to 5 fills the slot and keeps its colour exactly, so the whole surface can be
  // compared.
  EXPECT_EQ(Loaded(kFool), Surface(120, 200, 0x123456));
  EXPECT_EQ(Loaded(kTwoOfCups), Ours(kTwoOfCups));
  EXPECT_EQ(Loaded(catalogue::IDB_CARD_BACK), Ours(catalogue::IDB_CARD_BACK));

  WriteJpeg(Surface(30, 50, 0x808080), folder / "back.jpg");
  // Cards are still missing, so there is still something to tell, but the back is now the deck's.
  EXPECT_NE(userdeck::UseDeck(folder.Path(), 1.0), "");
  EXPECT_NE(Loaded(catalogue::IDB_CARD_BACK), Ours(catalogue::IDB_CARD_BACK));
}

TEST_F(UserDeckTest, AFolderThatIsNoDeckIsToldAndOursComeBack) {
  decktest::WriteWholeDeck(folder.Path());
  EXPECT_EQ(userdeck::UseDeck(folder.Path(), 1.0), "") << "nothing to tell of a whole deck";
  EXPECT_NE(Loaded(kFool), Ours(kFool));

  hostile::TempFolder holiday;
  WritePng(Surface(30, 50, 0x123456), holiday / "beach.png");
  // Two ways to be no deck: a folder whose picture has no card's name, and a folder that does not
  // exist.
  for (const std::filesystem::path& notADeck : {holiday.Path(), holiday / "nowhere"}) {
    const std::string told = userdeck::UseDeck(notADeck, 1.0);
    EXPECT_NE(told.find("no deck"), std::string::npos) << told;
    EXPECT_EQ(Loaded(kFool), Ours(kFool)) << notADeck;
  }
}

TEST_F(UserDeckTest, TheSpreadsCachedBlocksGiveWayToTheDeck) {
  CCardCache cards;
  Surface page(300, 300, 0);
  CDC dc(page);
  CQuorvelView::DrawCard(10, 10, kFool, &dc, CQuorvelView::Reversed, cards);
  // Page point (70, 110) is (60, 100) within the card drawn at (10, 10). Reversed, that shows
  // pixel (119 - 60, 199 - 100) = (59, 99) of the picture. This first drawing also fills the cache
  // with our card.
  EXPECT_EQ(page.at(70, 110), Ours(kFool).at(59, 99));

  decktest::WriteWholeDeck(folder.Path());
  ASSERT_EQ(userdeck::UseDeck(folder.Path(), 1.0), "");
  // The same cache is used again, so a block kept from before the deck would show here in our
  // colours.
  for (const int transform : {CQuorvelView::Upright, CQuorvelView::Reversed}) {
    CQuorvelView::DrawCard(10, 10, kFool, &dc, transform, cards);
    EXPECT_EQ(page.at(70, 110), decktest::CardColour(catalogue::kFirstMajor)) << transform;
  }
}

// The page printed, like the window, shows the deck's cards: every place 3 to 10 in its card's
// colour at its middle.
TEST_F(UserDeckTest, ThePrintedPageShowsTheDecksCards) {
  decktest::WriteWholeDeck(folder.Path());
  ASSERT_EQ(userdeck::UseDeck(folder.Path(), 1.0), "");
  platform::HeadlessHost host;
  // The deck is global, so it is copied here and put back at the end for the tests that follow.
  const CCardDeck saved = theDeck;
  spreadtest::ChooseSubject();
  spreadtest::Deal({1, 0, 1, 0, 1, 1, 0, 0, 1, 0});
  spreadtest::RevealAll();
  host.SetPageSize({2400, 3300});
  {
    spreadtest::SpreadWindow window({640, 480});
    host.RunPending();
    EXPECT_TRUE(host.Command(window.view->m_hWnd, ID_FILE_PRINT_DIRECT));
  }
  ASSERT_EQ(host.Prints().size(), 1u);
  ASSERT_EQ(host.Prints()[0].pages.size(), 1u);
  const Surface& page = host.Prints()[0].pages[0];
  for (const spreadtest::ExpectedPlace& place : spreadtest::kExpectedPlaces) {
    // Only places 3 to 10 are checked for their card's colour.
    if (place.place < 3) continue;
    const auto card = catalogue::CardWithPicture(theDeck.GetDisplayBitmap(place.place));
    ASSERT_TRUE(card) << place.place;
    // (60, 100) is the middle of a 120 by 200 card. The deck's cards are of one colour each, so a
    // reversed card gives the same value there.
    EXPECT_EQ(page.at(place.topLeft.x + 60, place.topLeft.y + 100), decktest::CardColour(*card))
        << "place " << place.place;
  }
  theDeck = saved;
}

} // namespace
