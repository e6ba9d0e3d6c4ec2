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
struct Hostile {
  const char* name;
  // Puts it in the journal's place; false when this user can't.
  std::function<bool(const decktest::ScopedDataHome& home, const std::filesystem::path& at)> make;
  const char* told;
};

const Hostile kHostile[] = {
    {"fifo", [](const auto&, const auto& at) { return ::mkfifo(at.c_str(), 0600) == 0; },
     "It is not a regular file."},
    {"link to a device of its own, a zero device",
     [](const auto& home, const auto& at) {
       if (!hostile::MakeCharDevice(home.Path() / "zero", 1, 5)) return false;
       std::filesystem::create_symlink(home.Path() / "zero", at);
       return true;
     },
     "It is a symbolic link."},
    {"folder", [](const auto&, const auto& at) { return std::filesystem::create_directory(at); },
     "It is not a regular file."},
    {"link planted to another file",
     [](const auto& home, const auto& at) {
       hostile::WriteFile(home.Path() / "victim", "the victim's own\n");
       std::filesystem::create_symlink(home.Path() / "victim", at);
       return true;
     },
     "It is a symbolic link."},
    {"folder of another user",
     [](const auto&, const auto& at) {
       return hostile::IsRoot() && ::chmod(at.parent_path().c_str(), 0777) == 0 &&
              ::chown(at.parent_path().c_str(), 12345, 12345) == 0;
     },
     "belongs to another user."},
};

// What is in the journal's place and is no regular file of the user's own (a FIFO held the last
// box half drawn for good) is refused at once: the reading ends as always, the status bar says
// why, and the thing is left as it was.
TEST_F(JournalStatusTest, WhatIsInTheJournalsPlaceIsToldAndNothingWaits) {
  for (const Hostile& c : kHostile) {
    SCOPED_TRACE(c.name);
    decktest::ScopedDataHome place;
    std::filesystem::create_directories(place.Journal().parent_path());
    if (!c.make(place, place.Journal())) {
      std::cout << "skipped (not for this user): " << c.name << "\n";
      continue;
    }
    const std::string before = hostile::Fingerprint(place.Journal());
    const std::string victim = hostile::Fingerprint(place.Path() / "victim");
    const auto ended = hostile::InChild([&] {
      std::string told;
      RunProgram({}, [&] {
        Reading();
        told = Status();
      });
      return told.find(c.told) != std::string::npos ? 0 : 3;
    });
    EXPECT_EQ(ended, 0) << "0: told in the status bar, 3: not told, none: the program hung";
    EXPECT_EQ(hostile::Fingerprint(place.Journal()), before);
    EXPECT_EQ(hostile::Fingerprint(place.Path() / "victim"), victim);
  }
}
#endif

} // namespace
