// The journal under hostile conditions: whatever is in its place that is not a regular file of
// the user's own is refused at once, in a sentence, and left as it was; appends from several
// programs at once stay whole lines; the journal is private.
#include "deck/CardDeck.h"
#include "deck/Journal.h"
#include "tests/deck/TestRuntimes.h"
#include "tests/deck/data_home.h"
#include "tests/platform/hostile_files.h"

#include <gmock/gmock.h>

namespace {

using hostile::Fingerprint;
namespace fs = std::filesystem;

journal::Reading AReading(std::time_t second) {
  decktest::SeededRuntime runtime;
  runtime.now = second;
  platform::ScopedCRuntime scope(runtime);
  CCardDeck deck;
  deck.SetDealtBitmap(catalogue::kCardBitmap[12], 0);
  deck.Deal();
  return journal::FromDeck(deck, second, "1.0");
}

struct Hostile {
  const char* name;
  // Puts it in the journal's place; false when this user can't.
  std::function<bool(const decktest::ScopedDataHome& home, const fs::path& journal)> make;
  const char* reason; // of the append
  bool readRefused;   // reading it is refused too (else it reads as no journal)
};

const Hostile kHostile[] = {
    {"fifo", [](const auto&, const fs::path& j) { return ::mkfifo(j.c_str(), 0600) == 0; },
     "It is not a regular file.", true},
    {"link to a device of its own, a zero device",
     [](const auto& home, const fs::path& j) {
       if (!hostile::MakeCharDevice(home.Path() / "zero", 1, 5)) return false;
       fs::create_symlink(home.Path() / "zero", j);
       return true;
     },
     "It is a symbolic link.", true},
    {"folder", [](const auto&, const fs::path& j) { return fs::create_directory(j); },
     "It is not a regular file.", true},
    {"link planted to another file",
     [](const auto& home, const fs::path& j) {
       hostile::WriteFile(home.Path() / "victim", "the victim's own lines\n");
       fs::create_symlink(home.Path() / "victim", j);
       return true;
     },
     "It is a symbolic link.", true},
    {"unreadable",
     [](const auto&, const fs::path& j) {
       hostile::WriteFile(j, "");
       return !hostile::IsRoot() && ::chmod(j.c_str(), 0) == 0; // root reads it all the same
     },
     "It can't be opened.", true},
    {"folder of another user",
     [](const auto&, const fs::path& j) {
       return hostile::IsRoot() && ::chmod(j.parent_path().c_str(), 0777) == 0 &&
              ::chown(j.parent_path().c_str(), 12345, 12345) == 0;
     },
     "belongs to another user.", false},
};

TEST(JournalUnderAttack, WhatIsNotARegularFileOfItsOwnIsRefusedAtOnceAndLeftAsItWas) {
  for (const Hostile& c : kHostile) {
    SCOPED_TRACE(c.name);
    decktest::ScopedDataHome home;
    const fs::path file = home.Journal();
    fs::create_directories(file.parent_path());
    if (!c.make(home, file)) {
      std::cout << "skipped (not for this user): " << c.name << "\n";
      continue;
    }
    const std::string before = Fingerprint(file);
    const std::string victim = Fingerprint(home.Path() / "victim");
    // In a child with a time limit: a journal that makes it wait or read for ever fails here.
    const auto appended = hostile::InChild([&] {
      const std::string refused = journal::Append(file, AReading(1700000000));
      return refused.find(c.reason) != std::string::npos ? 0 : 3;
    });
    EXPECT_EQ(appended, 0) << "0: refused with the reason, 3: another answer, none: it hung";
    const auto read = hostile::InChild([&] {
      const journal::Contents contents = journal::ReadAll(file);
      return contents.readings.empty() && contents.trouble.empty() != c.readRefused ? 0 : 3;
    });
    EXPECT_EQ(read, 0) << "0: as expected, none: it hung";
    EXPECT_EQ(Fingerprint(file), before);
    EXPECT_EQ(Fingerprint(home.Path() / "victim"), victim);
  }
}

TEST(JournalUnderAttack, AReadingIsPrivate) {
  decktest::ScopedDataHome home;
  ASSERT_EQ(journal::Append(home.Journal(), AReading(1700000000)), "");
  EXPECT_EQ(hostile::ModeOf(home.Journal().parent_path()), 0700u);
  EXPECT_EQ(hostile::ModeOf(home.Journal()), 0600u);
}

// Three programs appending at once: every line whole, none empty, each reading once.
TEST(JournalUnderAttack, AppendsAtOnceStayWholeLines) {
  decktest::ScopedDataHome home;
  constexpr int kPrograms = 3;
  constexpr int kEach = 1000;
  const journal::Reading reading = AReading(1700000000);
  std::vector<pid_t> children;
  for (int p = 0; p < kPrograms; ++p) {
    const pid_t child = ::fork();
    if (child == 0) {
      for (int n = 0; n < kEach; ++n) {
        if (!journal::Append(home.Journal(), reading).empty()) ::_exit(3);
      }
      ::_exit(0);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::string text = hostile::Contents(home.Journal());
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kPrograms * kEach);
  EXPECT_EQ(text.find("\n\n"), std::string::npos) << "no empty line";
  EXPECT_EQ(journal::ReadAll(home.Journal()).readings.size(), std::size_t{kPrograms * kEach});
}

} // namespace
