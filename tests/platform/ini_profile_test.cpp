// The profile file: values survive a reopen byte for byte; a missing, broken or unwritable file
// never stops anything, and one that can't be read is never written over.
#include "platform/ui/IniFileProfile.h"
#include "platform/ui/RecentFileList.h"
#include "platform/ui/StandardIds.h"

#include <gmock/gmock.h>

#if !defined(_WIN32)
#include "tests/platform/hostile_files.h"

#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Fixture that gives each test an empty folder of its own, so the profiles a test writes, breaks
// or locks can't meet another test's. The tests drive a store through WriteString, Remove and
// Flush, then judge it by what a second store reads from the same path, or by the raw bytes that
// Contents returns.
class IniProfile : public ::testing::Test {
protected:
  void SetUp() override {
    // The random number keeps test processes that run at the same time apart, and the test's name
    // tells whose folder it is.
    dir_ = fs::temp_directory_path() /
           ("quorvel-profile-" + std::to_string(std::random_device{}()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code error;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, error);
    // The overload with an error_code reports a failure instead of throwing, so a clean-up that
    // fails can't fail the test.
    fs::remove_all(dir_, error);
  }
  std::string PathIn(const std::string& sub) const { return (dir_ / sub).string(); }
  // Reads in binary mode, so line ends and NULs come back as they are on disk. A file that can't
  // be opened reads as an empty string.
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Replaces the whole file, in binary mode so that "\r\n" and "\n" reach the disk as given. The
  // unnamed stream closes at the end of the statement, so the next line already finds the bytes on
  // disk.
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  fs::path dir_;
};

TEST_F(IniProfile, ValuesSurviveAReopenInAFolderMadeForThem) {
  const std::string path = PathIn("Quorvel/Quorvel.ini");
  {
    // The store lives only in this block: the values checked after it can have come through the
    // file alone.
    IniFileProfile store(path);
    EXPECT_TRUE(store.Readable()); // missing is readable
    EXPECT_FALSE(store.GetString("Recent File List", "File1"));
    store.WriteString("Recent File List", "File1", "/home/u/a reading.qvl");
    store.WriteString("Recent File List", "File2", "/tmp/$HOME/x");
    store.WriteString("Settings", "PreviewPages", "1");
    // Set and removed again before any flush, so the reopened store must not know the entry.
    store.Remove("Settings", "PreviewPages");
    // The test made only dir_, so the flush has to make the Quorvel folder before it can write the
    // file.
    EXPECT_TRUE(store.Flush());
  }
#if !defined(_WIN32) // Windows keeps no POSIX modes: a folder under %APPDATA% is the user's own
  EXPECT_EQ(fs::status(PathIn("Quorvel")).permissions() & fs::perms::all, fs::perms::owner_all);
#endif
  EXPECT_FALSE(fs::exists(path + ".new"));
  IniFileProfile again(path);
  EXPECT_TRUE(again.Readable());
  EXPECT_EQ(again.GetString("Recent File List", "File1"), "/home/u/a reading.qvl");
  EXPECT_EQ(again.GetString("Recent File List", "File2"), "/tmp/$HOME/x"); // never expanded
  EXPECT_FALSE(again.GetString("Settings", "PreviewPages"));
}

TEST_F(IniProfile, EveryValueReadsBackByteForByte) {
  // Each value upsets a different part of a format made of lines: blanks could be trimmed, quotes
  // taken off, a line break could end the entry, and a backslash could pass for an escape. The
  // value with the NUL gives its length, 3 + 1 + 6 = 10, because the string would otherwise end at
  // the NUL.
  const std::string values[] = {
      std::string("/home/u/\xff\xfe.txt"),             // not UTF-8
      std::string("/home/u/caf\xc3\xa9 \xe2\x80\xa6"), // UTF-8, kept as it is
      std::string("/a\\b\\\\c"),
      std::string("  blanks at both ends\t"),
      std::string("\"quoted\" start"),
      std::string("line\nbreak\rand\x01\x7f control"),
      std::string("nul\0inside", 10),
      std::string("\xed\xa0\x80 a surrogate, \xc0\xaf overlong, \xf4\x90\x80\x80 too high"),
      std::string("a = b = c ; # [x]"),
      std::string("\\x41 looks escaped"),
      std::string(),
  };
  const std::string path = PathIn("p.ini");
  {
    IniFileProfile store(path);
    for (std::size_t i = 0; i < std::size(values); ++i)
      store.WriteString("Recent File List", "File" + std::to_string(i), values[i]);
    ASSERT_TRUE(store.Flush());
  }
  const std::string text = Contents(path);
  // One line for the section header and one for each value: 11 + 1 = 12. A line break written raw
  // from the sixth value would make it 13.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::ssize(values) + 1) << text;
  IniFileProfile again(path);
  ASSERT_TRUE(again.Readable()) << text;
  // GetString returns an optional, so the last value is a real check: an entry that got lost would
  // be nullopt, which is not equal to an empty string.
  for (std::size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(again.GetString("Recent File List", "File" + std::to_string(i)), values[i]) << i;
}

TEST_F(IniProfile, ReadsTheFormerWritersFiles) {
  const std::string path = PathIn("old.ini");
  // Both kinds of line end, blanks around the '=', a quoted value, a comment and an empty line in
  // one file. File1 must come back without the '\r' that ends its line.
  Write(path, "[Recent File List]\r\nFile1=/home/u/a reading.qvl\r\n"
              "File2 = \"  spaced \\\"name\\\"\"\n; a comment\n\n[Settings]\nPreviewPages=1\n");
  IniFileProfile store(path);
  ASSERT_TRUE(store.Readable());
  EXPECT_EQ(store.GetString("Recent File List", "File1"), "/home/u/a reading.qvl");
  // The outer quotes go, the two blanks inside them stay, and each \" in the file becomes a plain
  // quote.
  EXPECT_EQ(store.GetString("Recent File List", "File2"), "  spaced \"name\"");
  EXPECT_EQ(store.GetString("Settings", "PreviewPages"), "1");
}

TEST_F(IniProfile, OddNamesReadFromAFileSurviveTheNextWrite) {
  // Names this program never writes, but a file may hold: each must still read as itself after
  // the store has written the file again.
  const std::string path = PathIn("odd.ini");
  // On disk the names are "[""  in outer quotes, a b between blanks, \x3Bc and \#d; they read as
  // [", a b, ;c and #d. Written back bare, the first would look like a section header and the last
  // two could pass for comments.
  Write(path, "[Recent File List]\n\"[\"\"=/\n;x\\=y=2\n a b =3\n\\x3Bc=4\n\\#d=5\n");
  std::vector<std::pair<std::string, std::optional<std::string>>> read;
  {
    IniFileProfile store(path);
    ASSERT_TRUE(store.Readable());
    // Keeps the optional itself, so a name that was not found stays distinct from one with an
    // empty value.
    for (const char* name : {"[\"", "a b", ";c", "#d"})
      read.emplace_back(name, store.GetString("Recent File List", name));
    // The change is what gets the file written again, since a flush with nothing to write leaves
    // the file alone.
    store.WriteString("Recent File List", "File1", "/a");
    ASSERT_TRUE(store.Flush());
  }
  // These fixed values pin the first reading. Without them a name missed both times would compare
  // nullopt with nullopt in the loop below and pass.
  EXPECT_EQ(read[0].second, "/");
  EXPECT_EQ(read[1].second, "3");
  EXPECT_EQ(read[2].second, "4");
  EXPECT_EQ(read[3].second, "5");
  IniFileProfile again(path);
  ASSERT_TRUE(again.Readable()) << Contents(path);
  for (const auto& [name, value] : read)
    EXPECT_EQ(again.GetString("Recent File List", name), value) << name;
  EXPECT_EQ(again.GetString("Recent File List", "File1"), "/a");
}

TEST_F(IniProfile, EntriesUnderAnEmptySectionNameStayApartAfterTheNextWrite) {
  // "[]" goes back to the entries before any section; written after another section they
  // would become that section's and overwrite its values.
  for (const char* header : {"[]", "[ ]"}) {
    const std::string path = PathIn("nameless.ini");
    // Both places hold a File1 so that a mix-up shows: after the flush the section's must be /a
    // and the nameless one still /x. The second round uses the same path, and Write clears what
    // the first one left.
    Write(path, std::string("[Recent File List]\n") + header + "\nFile1=/x\n");
    {
      IniFileProfile store(path);
      ASSERT_TRUE(store.Readable()) << header;
      store.WriteString("Recent File List", "File1", "/a");
      ASSERT_TRUE(store.Flush());
    }
    IniFileProfile again(path);
    ASSERT_TRUE(again.Readable()) << Contents(path);
    EXPECT_EQ(again.GetString("Recent File List", "File1"), "/a") << Contents(path);
    EXPECT_EQ(again.GetString("", "File1"), "/x") << Contents(path);
  }
}

// One way for a profile to be bad. The name serves as trace text and as the file's name before
// ".ini", so it must be unique in the table and valid in a path.
struct Broken {
  const char* name;
  std::function<void(const std::string& path)> make;
};

// Each leaves something at the profile's path that must be neither read nor written over.
const Broken kBroken[] = {
    {"garbage",
     [](const std::string& p) {
       // A section header that is never closed, a line without '=' and control bytes.
       std::ofstream(p) << "[Recent File List\nFile1\n\x01\x02 garbage = =\n";
     }},
    {"binary",
     [](const std::string& p) {
       std::ofstream out(p, std::ios::binary);
       // The fixed seed gives the same 4096 bytes on each run, so a failure can be repeated.
       std::mt19937 random(7);
       for (int i = 0; i < 4096; ++i)
         out.put(static_cast<char>(random()));
     }},
    {"no name", [](const std::string& p) { std::ofstream(p) << "[Recent File List]\n=/a\n"; }},
    {"enormous",
     [](const std::string& p) {
       std::ofstream out(p);
       out << "[Recent File List]\nFile1=/a\n";
       // A filler line has at least 6 + 1 + 12 = 19 bytes, so kMaxSize / 16 + 1 of them are sure
       // to pass kMaxSize. The entries are well formed, which leaves the size as the only ground
       // for refusing the file.
       for (std::uintmax_t n = 0; n <= IniFileProfile::kMaxSize / 16; ++n)
         out << "Filler" << n << "=0123456789\n";
     }},
    {"folder", [](const std::string& p) { fs::create_directories(p + "/inside"); }},
#if !defined(_WIN32)
    {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
#endif
};

TEST_F(IniProfile, ABrokenProfileIsUnreadableEmptyAndLeftAsItIs) {
  for (const auto& broken : kBroken) {
    SCOPED_TRACE(broken.name);
    const std::string path = PathIn(std::string(broken.name) + ".ini");
    broken.make(path);
    // Only a regular file has bytes to compare. Reading the FIFO here would wait for a writer that
    // never comes.
    const bool regular = fs::is_regular_file(path);
    const std::string before = regular ? Contents(path) : std::string();
    // With the FIFO in place this has to return although nobody writes to it.
    IniFileProfile store(path);
    EXPECT_FALSE(store.Readable());
    // The enormous file holds a good File1=/a near its start, so this also shows that nothing from
    // a refused file is handed out.
    EXPECT_FALSE(store.GetString("Recent File List", "File1"));
    if (regular) {
      EXPECT_EQ(Contents(path), before);
    }
  }
}

TEST_F(IniProfile, AProfileThatCannotBeWrittenFailsTheFlushOnly) {
  // Its folder's place is taken by a file: no one, not even root, can write there.
  Write(PathIn("Quorvel"), "not a folder");
  IniFileProfile store(PathIn("Quorvel/Quorvel.ini"));
  EXPECT_TRUE(store.Readable());
  store.WriteString("Recent File List", "File1", "/b");
  EXPECT_FALSE(store.Flush());
  // The failed flush must not drop the change: the running program still sees its own value.
  EXPECT_EQ(store.GetString("Recent File List", "File1"), "/b");
  EXPECT_EQ(Contents(PathIn("Quorvel")), "not a folder");
}

#if !defined(_WIN32)
TEST_F(IniProfile, AFailedWriteLeavesTheOldProfileWhole) {
  const std::string path = PathIn("kept.ini");
  Write(path, "[Recent File List]\nFile1=/a\n");
  // The disk fills up half-way through the new file: a file size limit fails its writes alike.
  const auto code = hostile::InChild([&] {
    IniFileProfile store(path);
    // A value of 64 KiB against a limit of 16 KiB: the file can be started but not finished.
    store.WriteString("Recent File List", "File1", std::string(64 * 1024, 'b'));
    // By default SIGXFSZ ends the process at the first write past the limit. Ignored, it lets the
    // write fail with an error that Flush can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{16 * 1024, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // 3 stands for a failure that was reported; 0 would mean that Flush claimed success.
    return store.Flush() ? 0 : 3;
  });
  EXPECT_EQ(code, 3);
  EXPECT_EQ(Contents(path), "[Recent File List]\nFile1=/a\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
      << "no new file is left behind";
}
#endif

TEST_F(IniProfile, AnUnreadableFileOrReadOnlyFolderIsHandled) {
#if defined(_WIN32)
  GTEST_SKIP() << "the modes are POSIX ones";
#else
  if (::geteuid() == 0) GTEST_SKIP() << "root reads and writes whatever the modes say";
#endif
  const std::string locked = PathIn("locked.ini");
  Write(locked, "[Recent File List]\nFile1=/a\n");
  fs::permissions(locked, fs::perms::none);
  // A file that is there but can't be opened must be told apart from a missing one, which counts
  // as readable.
  EXPECT_FALSE(IniFileProfile(locked).Readable());
  const std::string path = PathIn("ro/p.ini");
  fs::create_directories(PathIn("ro"));
  Write(path, "[Recent File List]\nFile1=/a\n");
  // Without the write bit no file can be made or renamed in the folder, while p.ini can still be
  // found and read.
  fs::permissions(PathIn("ro"), fs::perms::owner_read | fs::perms::owner_exec);
  IniFileProfile store(path);
  EXPECT_TRUE(store.Readable());
  store.WriteString("Recent File List", "File1", "/b");
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(Contents(path), "[Recent File List]\nFile1=/a\n");
}

TEST_F(IniProfile, EachWriteMakesOnlyItsOwnChangesToWhatIsOnDisk) {
  const std::string path = PathIn("Quorvel/Quorvel.ini");
  // Both stores are opened before there is a file, so b has never seen PreviewPages. Its flush
  // must add Zoom to what a put on disk, not write out its own view of the profile.
  IniFileProfile a(path);
  IniFileProfile b(path);
  a.WriteString("Settings", "PreviewPages", "2");
  ASSERT_TRUE(a.Flush());
  b.WriteString("Settings", "Zoom", "150");
  ASSERT_TRUE(b.Flush());
  // The user adds a line by hand while both run; a run that changed nothing leaves the file be.
  Write(path, Contents(path) + "[Journal]\nKeep=0\n");
  const std::string edited = Contents(path);
  IniFileProfile idle(path);
  EXPECT_TRUE(idle.Flush());
  EXPECT_EQ(Contents(path), edited);
  // a was opened before Zoom and the hand-written line came to the file, so removing one entry
  // must leave both of them there.
  a.Remove("Settings", "PreviewPages");
  ASSERT_TRUE(a.Flush());
  IniFileProfile again(path);
  EXPECT_EQ(again.GetString("Journal", "Keep"), "0") << Contents(path);
  EXPECT_EQ(again.GetString("Settings", "Zoom"), "150");
  EXPECT_FALSE(again.GetString("Settings", "PreviewPages"));
  a.Refresh();
  EXPECT_EQ(a.GetString("Journal", "Keep"), "0") << "what is on disk is read again";
}

// Two programs share the profile: each run's opened files go on top of the list on disk, in
// the steps the application takes when it saves (take up the file, the list, then write).
TEST_F(IniProfile, TwoProgramsKeepEachOthersRecentFiles) {
  const std::string path = PathIn("Quorvel/Quorvel.ini");
  Write(PathIn("old"), "");
  // One running program: its view of the profile and its list of at most four files. The
  // initialisers below give only the profile; the list takes its default.
  struct Program {
    IniFileProfile profile;
    CRecentFileList list{ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4};
    void Open(const char* file) {
      list.Add(file);
      Save();
    }
    // The order matters: Refresh takes up what the other program wrote, ReadList merges it into
    // the list, and only then is the result written. Saved follows a successful flush only, so
    // files that never reached the disk still count as unsaved.
    void Save() {
      profile.Refresh();
      list.ReadList(profile);
      list.WriteList(profile);
      if (profile.Flush()) list.Saved();
    }
  };
  {
    IniFileProfile first(path);
    first.WriteString("Recent File List", "File1", "/old");
    ASSERT_TRUE(first.Flush());
  }
  Program a{IniFileProfile(path)};
  Program b{IniFileProfile(path)};
  // Both lists are read while the file holds just /old, so neither program knows of the other's
  // file from the start.
  a.list.ReadList(a.profile);
  b.list.ReadList(b.profile);
  a.Open("/fa");
  b.Open("/fb");
  b.Save(); // B exits
  a.Save(); // then A
  // The disk goes from /old to /fa, /old and then to /fb, /fa, /old. A saves last, yet /fa stays
  // second, because a file that is already saved must not go on top again.
  IniFileProfile after(path);
  EXPECT_EQ(after.GetString("Recent File List", "File1"), "/fb");
  EXPECT_EQ(after.GetString("Recent File List", "File2"), "/fa");
  EXPECT_EQ(after.GetString("Recent File List", "File3"), "/old");
  EXPECT_FALSE(after.GetString("Recent File List", "File4"));
  ASSERT_EQ(a.list.GetCount(), 3) << "the menu shows the merged list";
  EXPECT_EQ(a.list[0], CString("/fb"));
}

#if !defined(_WIN32)
// A planted link where the profile's new file used to go, and a profile folder of another
// user's: nothing outside the user's own folder is written.
TEST_F(IniProfile, PlantedLinksAndAnotherUsersFolderAreNotWrittenThrough) {
  const std::string path = PathIn("Quorvel/Quorvel.ini");
  fs::create_directories(PathIn("Quorvel"));
  Write(PathIn("victim"), "the victim's file");
  // Opening the ".new" name for writing would follow this link and overwrite the victim.
  fs::create_symlink(PathIn("victim"), path + ".new");
  {
    IniFileProfile store(path);
    store.WriteString("Recent File List", "File1", "/a");
    EXPECT_TRUE(store.Flush());
  }
  EXPECT_EQ(Contents(PathIn("victim")), "the victim's file");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // The checks above have run by now; the skip leaves out only the part below.
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  const std::string foreign = PathIn("Shared/Quorvel/Quorvel.ini");
  fs::create_directories(PathIn("Shared/Quorvel"));
  ::chmod(PathIn("Shared/Quorvel").c_str(), 0777);
  // The folder is open to everyone and the test runs as root, so the modes would allow the write.
  // It is the owner that must make Flush refuse.
  ASSERT_EQ(::chown(PathIn("Shared/Quorvel").c_str(), 12345, 12345), 0);
  IniFileProfile store(foreign);
  store.WriteString("Recent File List", "File1", "/a");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(store.Flush());
  EXPECT_FALSE(store.Flush());
  EXPECT_THAT(::testing::internal::GetCapturedStderr(),
              ::testing::MatchesRegex("The profile is not kept: The folder .* belongs to another "
                                      "user\\.\n"))
      << "told once";
  EXPECT_FALSE(fs::exists(foreign));
}
#endif

TEST_F(IniProfile, ItsPlaceComesFromAbsolutePathsAndAHomeAlways) {
#if defined(_WIN32)
  GTEST_SKIP() << "the Windows host keeps its profile under %APPDATA%";
#else
  // A relative folder would depend on where the program was started, so it must be passed over.
  // With HOME unset as well, the home has to come from somewhere other than the environment.
  hostile::ScopedVariable config("XDG_CONFIG_HOME", "relative/config");
  hostile::ScopedVariable home("HOME", std::nullopt);
  const std::string path = IniFileProfile::DefaultPath("Quorvel");
  EXPECT_TRUE(fs::path(path).is_absolute()) << path;
  EXPECT_THAT(path, ::testing::EndsWith("/.config/Quorvel/Quorvel.ini"));
  EXPECT_THAT(path, ::testing::Not(::testing::HasSubstr("relative")));
#endif
}

} // namespace
} // namespace platform
