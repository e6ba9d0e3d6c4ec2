// The wx host's profile file: values survive a reopen; a missing, corrupt or unwritable file
// never stops anything.
#include "platform/wx/FileProfileStore.h"
#include "platform/wx/WxLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform::wx {
namespace {

namespace fs = std::filesystem;

// The folder is named and cleared here but not created, so a test that needs it on disk makes it,
// and the others start with no folder at all.
class WxProfile : public ::testing::Test {
protected:
  void SetUp() override {
    // The running test's name is part of the folder's name, so tests of this fixture don't touch
    // each other's files. It is only known while a test runs, which is why the path is built here.
    dir_ = fs::temp_directory_path() /
           ("quorvel-profile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that stopped before TearDown may have left.
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string PathIn(const std::string& sub) const { return (dir_ / sub).string(); }
  // A file that can't be opened gives an empty string, so comparing with a text that isn't empty
  // also proves the file is there.
  static std::string Contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  WxLibrary wx_;
  fs::path dir_;
};

TEST_F(WxProfile, ValuesSurviveAReopenInAFolderMadeForThem) {
  const std::string path = PathIn("Quorvel/Quorvel.ini");
  {
    // The inner block destroys this store before the second one opens, so the values checked below
    // can only have come from the file.
    FileProfileStore store(path);
    EXPECT_TRUE(store.Readable()); // missing is readable
    EXPECT_FALSE(store.GetString("Recent File List", "File1"));
    store.WriteString("Recent File List", "File1", "/home/u/a reading.qvl");
    store.WriteString("Recent File List", "File2", "/tmp/$HOME/x");
    store.WriteString("Settings", "PreviewPages", "1");
    store.Remove("Settings", "PreviewPages");
    EXPECT_TRUE(store.Flush());
  }
  FileProfileStore again(path);
  EXPECT_TRUE(again.Readable());
  EXPECT_EQ(again.GetString("Recent File List", "File1"), "/home/u/a reading.qvl");
  EXPECT_EQ(again.GetString("Recent File List", "File2"), "/tmp/$HOME/x"); // never expanded
  EXPECT_FALSE(again.GetString("Settings", "PreviewPages"));
}

TEST_F(WxProfile, ACorruptFileIsNotReadable) {
  fs::create_directories(dir_);
  const std::string path = PathIn("Quorvel.ini");
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // store opens the path.
  std::ofstream(path) << "[Recent File List\nFile1\n\x01\x02 garbage = =\n";
  FileProfileStore store(path);
  EXPECT_FALSE(store.Readable());
}

TEST_F(WxProfile, AProfileThatCannotBeWrittenFailsTheFlushOnly) {
  // Its folder's place is taken by a file: no one, not even root, can write there.
  fs::create_directories(dir_);
  std::ofstream(PathIn("Quorvel")) << "not a folder";
  FileProfileStore store(PathIn("Quorvel/Quorvel.ini"));
  EXPECT_TRUE(store.Readable());
  store.WriteString("Recent File List", "File1", "/b");
  EXPECT_FALSE(store.Flush());
  // The value must still be answered by the same store after the failed flush.
  EXPECT_EQ(store.GetString("Recent File List", "File1"), "/b");
  // The file in the way must not be overwritten or replaced by a folder.
  EXPECT_EQ(Contents(PathIn("Quorvel")), "not a folder");
}

} // namespace
} // namespace platform::wx
