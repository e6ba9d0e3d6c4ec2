// A journal that can't be written: the running program says so once in its status bar and the
// reading ends as it always does.
#include "program_fixture.h"

#include "deck/Journal.h"
#include "tests/deck/data_home.h"
#ifndef _WIN32
#include "tests/platform/hostile_files.h"
#endif
#include "tests/reading/reading_fixture.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using apptest::ProgramTest;
using readingtest::End;
using readingtest::Person;

const Person kPerson{{IDC_WANDS}, End::Ok, {IDC_PAGE}, End::Ok};

class JournalStatusTest : public ProgramTest {
protected:
  decktest::ScopedDataHome home;

  void Reading() {
    int boxes = 0;
    readingtest::ExpectReading(host(), kPerson, [&](const readingtest::Stage&, HWND) { ++boxes; });
    host().Command(ActiveView(), ID_DO_READING);
    EXPECT_EQ(boxes, 13) << "the reading went through all its dialogs";
  }
  std::string Status() const { return Main().statusPanes.at(0); }
  void Block(bool blocked) {
    // A file where the journal's folder should be makes every write fail.
    const std::filesystem::path data = home.Path() / "blocked";
    std::filesystem::remove_all(data);
    if (blocked) std::ofstream(data) << "in the way";
    decktest::SetEnvironment(decktest::kDataHome, (blocked ? data : home.Path()).string());
  }
};

TEST_F(JournalStatusTest, AFailedWriteIsToldOnceInTheStatusBar) {
  RunProgram({}, [&] {
    Block(true);
    Reading();
    EXPECT_THAT(Status(), testing::StartsWith("This reading could not be kept in the journal"));
    EXPECT_TRUE(host().MessageBoxes().empty()) << "nothing stops the user";

    host().Hover(MainFrame(), 0); // the status bar back to its idle text
    const std::string idle = Status();
    ASSERT_NE(idle, "");
    Reading();
    EXPECT_EQ(Status(), idle) << "the same trouble is not told again";

    Block(false);
    Reading();
    EXPECT_EQ(Status(), idle);
    EXPECT_EQ(journal::ReadAll(home.Journal()).readings.size(), 1u);
    Block(true);
    Reading();
    EXPECT_THAT(Status(), testing::StartsWith("This reading could not be kept")) << "new trouble";
  });
}

#ifndef _WIN32
// A FIFO in the journal's place would hold the last box half drawn for good: it is refused at
// once, the reading ends as always and the status bar says why.
TEST_F(JournalStatusTest, AFifoInTheJournalsPlaceIsToldAndNothingWaits) {
  std::filesystem::create_directories(home.Journal().parent_path());
  ASSERT_EQ(::mkfifo(home.Journal().c_str(), 0600), 0);
  const auto ended = hostile::InChild([&] {
    std::string told;
    RunProgram({}, [&] {
      Reading();
      told = Status();
    });
    return told.find("It is not a regular file.") != std::string::npos ? 0 : 3;
  });
  EXPECT_EQ(ended, 0) << "0: told in the status bar, 3: not told, none: the program hung";
  EXPECT_TRUE(std::filesystem::is_fifo(home.Journal()));
}
#endif

} // namespace
