// A journal that can't be written: the running program says so once in its status bar and the
// reading ends as it always does.
#include "program_fixture.h"

#include "deck/Journal.h"
#include "tests/deck/data_home.h"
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
    decktest::SetEnvironment("XDG_DATA_HOME", (blocked ? data : home.Path()).string());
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

} // namespace
