// The program with the user's own deck: --deck shows it and keeps it in the profile for the next
// run, which shows it again without being told; what it lacks is said in the status bar once the
// window shows.
#include "program_fixture.h"

#include "platform/base/Resources.h"
#include "platform/gdi/BmpDecoder.h"
#include "platform/gdi/ReplacedPictures.h"
#include "tests/platform/hostile_files.h"
#include "tests/view/deck_files.h"

#include <gmock/gmock.h>

namespace {

using apptest::ProgramTest;
using testing::HasSubstr;

constexpr int kFool = 195;

class UserDeckRunTest : public ProgramTest {
protected:
  ~UserDeckRunTest() override { platform::AfxReplacePictures({}); }

  std::string Status() const { return Main().statusPanes.at(0); }
  static bool FoolIsOurs() {
    CBitmap fool;
    fool.LoadBitmap(kFool);
    return *fool.GetSurface() == platform::DecodeBmp(platform::AfxFindBitmap(kFool));
  }

  hostile::TempFolder folder;
};

TEST_F(UserDeckRunTest, TheDeckGivenIsShownToldOfAndKeptForTheNextRun) {
  decktest::WriteWholeDeck(folder.Path());
  std::filesystem::remove(folder / "cups-05.png");
  RunProgram({"--nosplash", "--deck", folder.Path().string()}, [&] {
    EXPECT_FALSE(FoolIsOurs());
    EXPECT_THAT(Status(), HasSubstr("1 card (cups-05)"));
  });
  const auto kept = host().GetProfile().GetFlushed();
  ASSERT_TRUE(kept.contains("Deck"));
  EXPECT_EQ(kept.at("Deck").at("Folder"), folder.Path().string());

  platform::AfxReplacePictures({});
  NewHost(kept);
  RunProgram({"--nosplash"},
             [&] { EXPECT_FALSE(FoolIsOurs()) << "the kept deck, without --deck"; });
}

TEST_F(UserDeckRunTest, AFolderThatIsNoDeckIsToldAndOursAreShown) {
  RunProgram({"--nosplash", "--deck", (folder / "nowhere").string()}, [&] {
    EXPECT_TRUE(FoolIsOurs());
    EXPECT_THAT(Status(), HasSubstr("holds no deck"));
  });
}

} // namespace
