// quorvel-cli against what a hostile user leaves in its files' places: a journal that is a FIFO,
// a link to a device, a folder, unreadable, a planted link; a --png target that is a FIFO, a
// device node, a folder, a read-only file, in a missing folder or on a full disk. Each is told
// in one line with exit 1, at once, and left as it was. What a journal holds is shown escaped.
#include "cli_runner.h"

#include "deck/Journal.h"
#include "tests/deck/data_home.h"
#include "tests/platform/hostile_files.h"

#include <gmock/gmock.h>

#include <fstream>

namespace clitest {
namespace {

namespace fs = std::filesystem;
using hostile::Fingerprint;
using testing::HasSubstr;

// The subject is given so that nothing is asked, and --no-journal is absent on purpose: this
// reading must try to write to the journal.
const std::vector<std::string> kRead = {"read", "--subject", "Queen of Cups", "--seed", "1"};

// Counts line breaks, so a message that lacks its final one counts as no line.
int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Everything in a folder, with what must not change of each.
std::map<std::string, std::string> Listing(const fs::path& folder) {
  // Two listings compare equal only if the same names are there with the same fingerprints, so a
  // changed, missing or left-over file shows up. Folders inside are not entered.
  std::map<std::string, std::string> listing;
  for (const auto& entry : fs::directory_iterator(folder))
    listing[entry.path().filename().string()] = Fingerprint(entry.path());
  return listing;
}

// One thing that can stand where the program wants its file. The tests make it, run quorvel-cli,
// look for told in the error and compare the folder with what it was before.
struct Place {
  const char* name;
  // Gets the folder for any helper files and the path to occupy. On false the case is skipped with
  // a note and does not fail.
  std::function<bool(const fs::path& folder, const fs::path& at)> make; // false: not for this user
  const char* told;
};

const Place kJournals[] = {
    {"fifo", [](const auto&, const auto& at) { return ::mkfifo(at.c_str(), 0600) == 0; },
     "not a regular file"},
    {"link to a device of its own, a zero device",
     [](const auto& folder, const auto& at) {
       // The device is made first; where this user may not make one, the case gives up before a
       // link exists.
       if (!hostile::MakeCharDevice(folder / "zero", 1, 5)) return false;
       fs::create_symlink(folder / "zero", at);
       return true;
     },
     "symbolic link"},
    {"folder", [](const auto&, const auto& at) { return fs::create_directory(at); },
     "not a regular file"},
    {"unreadable",
     [](const auto&, const auto& at) {
       hostile::WriteFile(at, "");
       // Root reads a file whatever its mode, so the case would prove nothing there. The test for
       // root comes first and leaves the mode alone.
       return !hostile::IsRoot() && ::chmod(at.c_str(), 0) == 0;
     },
     "can't be opened"},
    {"link planted to another file",
     [](const auto& folder, const auto& at) {
       // Text of its own, so that anything written through the link would change the fingerprint.
       hostile::WriteFile(folder / "victim", "the victim's own\n");
       fs::create_symlink(folder / "victim", at);
       return true;
     },
     "symbolic link"},
};

TEST(CliHostileJournal, IsToldInOneLineWithExitOneAndLeftAsItWas) {
  for (const Place& c : kJournals) {
    SCOPED_TRACE(c.name);
    decktest::ScopedDataHome home;
    // The journal's folder has to exist before make can put something in the journal's place.
    fs::create_directories(home.Journal().parent_path());
    if (!c.make(home.Path(), home.Journal())) {
      std::cout << "skipped (not for this user): " << c.name << "\n";
      continue;
    }
    // Taken after make and before the first run, so it holds the planted thing itself. The victim
    // lies in the data home and is checked on its own; in cases without one, both fingerprints are
    // of a missing file.
    const auto before = Listing(home.Journal().parent_path());
    const auto victim = Fingerprint(home.Path() / "victim");
    // One command that writes the journal and one that only reads it: both have to refuse, and the
    // second run also meets what the first one left.
    for (const auto& args : {kRead, std::vector<std::string>{"history"}}) {
      SCOPED_TRACE(args[0]);
      const CliRun run = RunCli(args);
      // A program that opens a FIFO and waits for the other end would never come back; the runner
      // then ends it and the code is 137, not 1.
      EXPECT_EQ(run.code, 1) << "137: killed after waiting 30 s\n" << run.err;
      EXPECT_EQ(Lines(run.err), 1) << run.err;
      EXPECT_THAT(run.err, HasSubstr(c.told));
      EXPECT_THAT(run.err, HasSubstr(home.Journal().string()));
      EXPECT_EQ(Listing(home.Journal().parent_path()), before);
      EXPECT_EQ(Fingerprint(home.Path() / "victim"), victim);
    }
  }
}

TEST(CliHostileJournal, AnotherUsersFolderIsNotWrittenInto) {
  if (!hostile::IsRoot()) GTEST_SKIP() << "only root can give a folder to another user";
  decktest::ScopedDataHome home;
  const fs::path folder = home.Journal().parent_path();
  fs::create_directories(folder);
  ::chmod(folder.c_str(), 0777);
  // The mode 0777 lets everyone write, so the refusal can only come from the folder's owner. The
  // number just has to differ from root's.
  ASSERT_EQ(::chown(folder.c_str(), 12345, 12345), 0);
  const CliRun run = RunCli(kRead);
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(Lines(run.err), 1) << run.err;
  EXPECT_THAT(run.err, HasSubstr("belongs to another user"));
  EXPECT_TRUE(fs::is_empty(folder));
  // A journal there may be read, but nothing (no index of its lines) is written beside it.
  ASSERT_EQ(RunCli({"read", "--no-subject", "--seed", "1"}).code, 1);
  {
    // The inner home is in force only in this block: quorvel-cli writes a proper journal there,
    // and the test copies it into the other user's folder. After the block, history looks in the
    // outer home again.
    decktest::ScopedDataHome own;
    ASSERT_EQ(RunCli({"read", "--no-subject", "--seed", "1"}).code, 0);
    fs::copy_file(own.Journal(), home.Journal());
  }
  const CliRun history = RunCli({"history"});
  EXPECT_EQ(history.code, 0) << history.err;
  // Reading works with exit 0, and the folder still holds one entry, so history put no file of its
  // own there.
  EXPECT_THAT(Listing(folder), testing::SizeIs(1)) << "only the journal itself";
}

// Unlike the journals, these are put straight into the temporary folder, so Listing sees the
// helper files too, such as the victim or the second link.
const Place kPictures[] = {
    {"fifo", [](const auto&, const auto& at) { return ::mkfifo(at.c_str(), 0600) == 0; },
     "not a regular file"},
    {"device of its own, a full device",
     [](const auto&, const auto& at) { return hostile::MakeCharDevice(at, 1, 7); },
     "not a regular file"},
    {"folder", [](const auto&, const auto& at) { return fs::create_directory(at); }, "folder"},
    {"link",
     [](const auto& folder, const auto& at) {
       hostile::WriteFile(folder / "victim", "the victim's own");
       fs::create_symlink(folder / "victim", at);
       return true;
     },
     "symbolic link"},
    {"read-only file with a second link",
     [](const auto& folder, const auto& at) {
       hostile::WriteFile(at, "an old picture");
       // Both names lead to the same file, and the mode set next holds for both. Writing in place
       // would change the two of them, and both are in the listing.
       fs::create_hard_link(at, folder / "second-link");
       return ::chmod(at.c_str(), 0444) == 0;
     },
     "read-only"},
};

TEST(CliHostilePicture, WhatIsInThePicturesPlaceIsToldInOneLineAndLeftAsItWas) {
  for (const Place& c : kPictures) {
    SCOPED_TRACE(c.name);
    hostile::TempFolder folder;
    const fs::path at = folder / "spread.png";
    if (!c.make(folder.Path(), at)) {
      std::cout << "skipped (not for this user): " << c.name << "\n";
      continue;
    }
    const auto before = Listing(folder.Path());
    // With neither subject nor journal, the picture is the one file this run is asked to write, so
    // the single error line must be about it.
    const CliRun run = RunCli({"read", "--no-subject", "--no-journal", "--png", at.string()});
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    EXPECT_THAT(run.err, HasSubstr(c.told));
    EXPECT_EQ(Listing(folder.Path()), before);
  }
}

TEST(CliHostilePicture, AMissingFolderOrAFullDiskIsToldInOneLine) {
  hostile::TempFolder folder;
  const CliRun missing = RunCli(
      {"read", "--no-subject", "--no-journal", "--png", (folder / "none/spread.png").string()});
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(Lines(missing.err), 1) << missing.err;
  EXPECT_THAT(missing.err, HasSubstr("There is no folder"));
  // The missing folder must not be created on the way to the error.
  EXPECT_TRUE(fs::is_empty(folder.Path()));

  // The skip leaves out only the half about the full disk; the checks above have already run.
  if (!folder.SmallDisk("disk", 16 * 1024)) GTEST_SKIP() << "no small disk can be mounted here";
  const fs::path at = folder / "disk" / "spread.png";
  // The old picture is a few bytes and fits on the 16 KiB disk, which is too small for the new
  // one.
  hostile::WriteFile(at, "the old picture");
  const auto before = Listing(folder / "disk");
  const CliRun full = RunCli({"read", "--no-subject", "--no-journal", "--png", at.string()});
  EXPECT_EQ(full.code, 1);
  EXPECT_EQ(Lines(full.err), 1) << "libpng says nothing of its own: " << full.err;
  EXPECT_THAT(full.err, HasSubstr("could not be written"));
  // The listing would also show a half-written temporary file beside the old picture.
  EXPECT_EQ(Listing(folder / "disk"), before) << "the old picture stays whole";
}

TEST(CliHostilePicture, AReplacedPictureKeepsItsModeAndTheProgramsFilesArePrivate) {
  decktest::ScopedDataHome home;
  hostile::TempFolder folder;
  const fs::path at = folder / "spread.png";
  hostile::WriteFile(at, "an old picture");
  // A mode set by hand before the run, so finding it again afterwards shows that it was carried
  // over to the new picture.
  ASSERT_EQ(::chmod(at.c_str(), 0640), 0);
  const CliRun run = RunCli({"read", "--subject", "Queen of Cups", "--png", at.string()});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(ReadPng(at));
  EXPECT_EQ(hostile::ModeOf(at), 0640u);
  // Nothing here made the journal's folder beforehand, so both modes are those quorvel-cli itself
  // gave.
  EXPECT_EQ(hostile::ModeOf(home.Journal().parent_path()), 0700u);
  EXPECT_EQ(hostile::ModeOf(home.Journal()), 0600u);
}

// What the journal holds goes to the terminal escaped; a seed the deal can't take is no reading.
TEST(CliHostileJournal, ItsFieldsAreShownEscapedAndOnlySeedsTheDealTakesCount) {
  decktest::ScopedDataHome home;
  fs::create_directories(home.Journal().parent_path());
  journal::Reading r;
  // Raw escape sequences, a bell and the two UTF-8 bytes of the control character U+009B. The
  // literal is split before 2026 because a hex escape takes every hex digit that follows, and \x9b
  // would swallow the year.
  r.time = "\x1b[31m\x1b]0;owned\x07\xc2\x9b"
           "2026";
  r.seed = 4294967295u;
  r.subject = 12;
  // Ten different cards, 0, 7, 14 and so on to 63, so nothing but the seed can make a line unfit.
  for (int k = 0; k < 10; ++k)
    r.cards[static_cast<std::size_t>(k)] = {k * 7, false};
  r.version = "1.0";
  const std::string tampered = journal::Encode(r);
  std::string beyond = tampered;
  // The seed is exchanged in the encoded text, as someone editing the file would do it. Cut down
  // to 32 bits, both this number, 2^64 - 1, and the -1 below would become 4294967295 again, so a
  // reader that narrows before it checks would count three readings.
  beyond.replace(beyond.find("4294967295"), 10, "18446744073709551615");
  std::string negative = tampered;
  negative.replace(negative.find("4294967295"), 10, "-1");
  std::ofstream(home.Journal()) << tampered << "\n" << beyond << "\n" << negative << "\n";
  for (const auto& args :
       {std::vector<std::string>{"history"}, std::vector<std::string>{"show", "1"},
        std::vector<std::string>{"show", "1", "--format", "markdown"}}) {
    SCOPED_TRACE(args[0]);
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.code, 0) << run.err;
    // Neither the terminal's escape character nor the other control bytes may reach the output
    // raw, in any of the three ways of showing the reading.
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('\x07'), std::string::npos);
    EXPECT_EQ(run.out.find("\xc2\x9b"), std::string::npos);
  }
  const CliRun history = RunCli({"history"});
  EXPECT_EQ(Lines(history.out), 1) << "only the seed in range is a reading:\n" << history.out;
  // The escape character comes out as the four visible characters \x1b, and the rest of the
  // sequence is ordinary text.
  EXPECT_THAT(RunCli({"show", "1"}).out, HasSubstr("\\x1b[31m"));
  EXPECT_THAT(RunCli({"show", "1"}).out, HasSubstr("seed 4294967295"));
}

} // namespace
} // namespace clitest
