// The safe-file pieces under hostile conditions: the replace leaves whatever is not a regular
// file of the user's alone, keeps a file's mode and leaves the old file whole when a write
// fails; private files and folders are 0600 and 0700 and never another user's; nothing waits on
// a FIFO; the home and XDG folders come from absolute paths only.
#include "platform/base/PrivateFolder.h"
#include "platform/base/RegularFile.h"
#include "platform/base/ReplaceFile.h"
#include "platform/base/UserFolders.h"
#include "tests/platform/hostile_files.h"

#include <gmock/gmock.h>

#include <pwd.h>

namespace {

using hostile::Contents;
using hostile::Fingerprint;
using hostile::ModeOf;
using hostile::TempFolder;

// Makes the callback that ReplaceFile calls to fill the new file. The bytes are captured by value,
// so a temporary string may be passed in. A short write returns false, which tells ReplaceFile
// that the content is not whole.
std::function<bool(std::FILE*)> Writes(const std::string& bytes) {
  return [bytes](std::FILE* out) {
    return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  };
}

// Nothing but the target's own name is left in its folder: no temporary file stays behind.
std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // A directory iterator gives its entries in no set order, so they are sorted before lists are
  // compared.
  std::ranges::sort(names);
  return names;
}

// One thing at the target's path that ReplaceFile must refuse. The reason is compared to the
// letter with the text it returns.
struct Refused {
  const char* name;
  // Makes the thing at `target` (in `folder`); false when this user can't make it.
  std::function<bool(const TempFolder& folder, const std::filesystem::path& target)> make;
  const char* reason;
};

const Refused kRefused[] = {
    {"fifo",
     [](const TempFolder&, const auto& target) { return ::mkfifo(target.c_str(), 0600) == 0; },
     "It is not a regular file."},
    {"device of its own, a full device",
     [](const TempFolder&, const auto& target) { return hostile::MakeCharDevice(target, 1, 7); },
     "It is not a regular file."},
    {"folder",
     [](const TempFolder&, const auto& target) {
       return std::filesystem::create_directory(target);
     },
     "It is a folder."},
    {"link to another file",
     [](const TempFolder& folder, const auto& target) {
       // The victim exists only in this case. Writing through the link would change its bytes, and
       // the test looks for that.
       hostile::WriteFile(folder / "victim", "the victim's bytes");
       std::filesystem::create_symlink(folder / "victim", target);
       return true;
     },
     "It is a symbolic link."},
    {"read-only file with a second link",
     [](const TempFolder& folder, const auto& target) {
       // Both names stand for one file, and putting a new file under one of them would part the
       // two. The mode comes last because 0444 would keep an ordinary user from writing the bytes.
       hostile::WriteFile(target, "read-only bytes");
       std::filesystem::create_hard_link(target, folder / "second-link");
       ::chmod(target.c_str(), 0444);
       return true;
     },
     "It is read-only."},
};

TEST(ReplaceFile, WhatIsNotARegularFileOfTheUsersIsRefusedAndLeftAsItWas) {
  for (const Refused& c : kRefused) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so the names listed before and after belong to this case alone.
    TempFolder folder;
    const auto target = folder / "picture.png";
    if (!c.make(folder, target)) {
      std::cout << "skipped (only root makes it): " << c.name << "\n";
      // Only root may make a device, so a case that can't be set up is passed over, not failed.
      continue;
    }
    const std::string before = Fingerprint(target);
    // In the cases without a victim both prints are of a missing path and must agree just the
    // same.
    const std::string victim = Fingerprint(folder / "victim");
    const auto names = Names(folder.Path());
    // ReplaceFile answers with the reason for a refusal, and with an empty string when it has
    // replaced the file.
    EXPECT_EQ(platform::ReplaceFile(target, Writes("new bytes")), c.reason);
    EXPECT_EQ(Fingerprint(target), before);
    EXPECT_EQ(Fingerprint(folder / "victim"), victim);
    EXPECT_EQ(Names(folder.Path()), names);
  }
}

TEST(ReplaceFile, AMissingFolderIsToldAndNothingIsMade) {
  TempFolder folder;
  EXPECT_EQ(platform::ReplaceFile(folder / "no-such/picture.png", Writes("x")),
            "There is no folder " + (folder / "no-such").string() + ".");
  // Neither the missing folder nor a temporary file may be made on the way to the refusal.
  EXPECT_TRUE(Names(folder.Path()).empty());
}

TEST(ReplaceFile, AFileIsReplacedWholeAndKeepsItsMode) {
  TempFolder folder;
  const auto target = folder / "kept.png";
  hostile::WriteFile(target, "old");
  ::chmod(target.c_str(), 0640);
  EXPECT_EQ(platform::ReplaceFile(target, Writes("new bytes")), "");
  EXPECT_EQ(Contents(target), "new bytes");
  // 0640 is neither of the modes that the new files below end up with, so it can only have come
  // from the old file.
  EXPECT_EQ(ModeOf(target), 0640u);
  EXPECT_THAT(Names(folder.Path()), testing::ElementsAre("kept.png"));

  // A new file takes the mode asked for, less the umask; a private one is the user's alone.
  const mode_t umask = ::umask(022);
  EXPECT_EQ(platform::ReplaceFile(folder / "new.png", Writes("x")), "");
  EXPECT_EQ(platform::ReplaceFile(folder / "private.ini", Writes("x"), {.newFileMode = 0600}), "");
  ::umask(umask);
  // A umask of 022 takes the write bit from group and others, which leaves 0644 when no mode is
  // asked for. 0600 has none of those bits to lose.
  EXPECT_EQ(ModeOf(folder / "new.png"), 0644u);
  EXPECT_EQ(ModeOf(folder / "private.ini"), 0600u);
}

TEST(ReplaceFile, AFailedWriteLeavesTheOldFileWhole) {
  TempFolder folder;
  const auto target = folder / "kept.png";
  hostile::WriteFile(target, "the old picture");
  const std::string before = Fingerprint(target);
  // The callback writes nothing and reports failure; that alone must keep the old file in place.
  EXPECT_THAT(platform::ReplaceFile(target, [](std::FILE*) { return false; }),
              testing::StartsWith("The file could not be written"));
  EXPECT_EQ(Fingerprint(target), before);

  // A disk that fills up half-way: a small one of the test's own where it may be mounted, else
  // a file size limit, which fails the writes as a full disk does.
  const std::string big(256 * 1024, 'p');
  // 256 KiB go to a disk of 64 KiB, or against a limit of the same size, so the write starts well
  // and then fails.
  const bool small = folder.SmallDisk("disk", 64 * 1024);
  const auto full = small ? folder / "disk" / "kept.png" : target;
  if (small) hostile::WriteFile(full, "the old picture");
  const std::string fullBefore = Fingerprint(full);
  // The limit holds for the whole process, so it is set in a child. The signal is ignored there
  // because it would otherwise end the child before ReplaceFile could report the failure.
  const auto code = hostile::InChild([&] {
    if (!small) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{64 * 1024, RLIM_INFINITY};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    return platform::ReplaceFile(full, Writes(big)).empty() ? 0 : 3;
  });
  EXPECT_EQ(code, 3) << (small ? "a full disk" : "a file size limit");
  EXPECT_EQ(Fingerprint(full), fullBefore);
  // Looks in the folder that holds `full`, on the small disk or off it, where a half-written
  // temporary file would be found.
  EXPECT_THAT(Names(full.parent_path()), testing::ElementsAre("kept.png"));
}

TEST(PrivateFile, IsMadeAndNarrowedTo0600AndNeverAnotherUsers) {
  TempFolder folder;
  const platform::FileRules rules{.followLinks = false, .privateFile = true};
  const auto made = folder / "made.jsonl";
  EXPECT_TRUE(platform::OpenRegularFile(made, platform::FileAccess::Append, rules).file);
  EXPECT_EQ(ModeOf(made), 0600u);
  // A file that is already there with a wider mode is narrowed when it is opened, not only when it
  // is made.
  const auto open = folder / "open.jsonl";
  hostile::WriteFile(open, "x\n");
  ::chmod(open.c_str(), 0644);
  EXPECT_TRUE(platform::OpenRegularFile(open, platform::FileAccess::Append, rules).file);
  EXPECT_EQ(ModeOf(open), 0600u);
  // Only root can give a file away, so the check of the owner runs for root alone.
  if (hostile::IsRoot()) {
    const auto foreign = folder / "foreign.jsonl";
    hostile::WriteFile(foreign, "x\n");
    ASSERT_EQ(::chown(foreign.c_str(), 12345, 12345), 0);
    const auto opened = platform::OpenRegularFile(foreign, platform::FileAccess::Append, rules);
    EXPECT_FALSE(opened.file);
    EXPECT_EQ(opened.reason, "It belongs to another user.");
  }
}

TEST(PrivateFile, AFifoOrALinkInItsPlaceIsRefusedWithoutWaiting) {
  TempFolder folder;
  const auto fifo = folder / "fifo";
  hostile::MakeFifo(fifo);
  hostile::WriteFile(folder / "victim", "v");
  std::filesystem::create_symlink(folder / "victim", folder / "link");
  const platform::FileRules rules{.followLinks = false, .privateFile = true};
  for (const auto access : {platform::FileAccess::Read, platform::FileAccess::ReadAndAppend}) {
    // Opening a FIFO for reading waits until someone opens it for writing. In a child such a wait
    // shows as a missing exit code instead of stopping the whole test run.
    const auto code = hostile::InChild([&] {
      const auto opened = platform::OpenRegularFile(fifo, access, rules);
      return !opened.file && opened.reason == "It is not a regular file." ? 0 : 3;
    });
    EXPECT_EQ(code, 0) << "0: refused, none: it waited";
    const auto link = platform::OpenRegularFile(folder / "link", access, rules);
    EXPECT_FALSE(link.file);
    EXPECT_EQ(link.reason, "It is a symbolic link.");
  }
  // The link was refused in both modes, so nothing was appended to the file behind it.
  EXPECT_EQ(Contents(folder / "victim"), "v");
}

TEST(PrivateFolder, IsMade0700AndAnotherUsersIsRefused) {
  TempFolder folder;
  // Neither level exists yet, and both must come out private, not only the last one.
  const auto made = folder / "share" / "Quorvel";
  EXPECT_EQ(platform::MakePrivateFolder(made), "");
  EXPECT_EQ(ModeOf(folder / "share"), 0700u);
  EXPECT_EQ(ModeOf(made), 0700u);
  const auto open = folder / "open";
  std::filesystem::create_directory(open);
  ::chmod(open.c_str(), 0755);
  EXPECT_EQ(platform::MakePrivateFolder(open), "");
  EXPECT_EQ(ModeOf(open), 0700u) << "a reading is private";
  hostile::WriteFile(folder / "a-file", "");
  EXPECT_THAT(platform::MakePrivateFolder(folder / "a-file"), testing::HasSubstr("not a folder"));
  if (hostile::IsRoot()) {
    const auto foreign = folder / "foreign";
    std::filesystem::create_directory(foreign);
    ::chmod(foreign.c_str(), 0777);
    ASSERT_EQ(::chown(foreign.c_str(), 12345, 12345), 0);
    EXPECT_THAT(platform::MakePrivateFolder(foreign),
                testing::HasSubstr("belongs to another user"));
    // Root could have changed the mode, so an untouched 0777 shows that the folder is refused
    // before anything in it is narrowed.
    EXPECT_EQ(ModeOf(foreign), 0777u) << "left as it was";
  }
}

TEST(UserFolders, OnlyAbsolutePathsCountAndAnUnsetHomeIsThePasswordDatabases) {
  const passwd* entry = ::getpwuid(::geteuid());
  ASSERT_NE(entry, nullptr);
  // Copied at once, because getpwuid returns a pointer to storage that a later call may overwrite.
  const std::filesystem::path own = entry->pw_dir;
  struct Case {
    std::optional<std::string> home, config;
    std::filesystem::path expected;
  };
  // An empty or relative value counts as unset. With "relative/home" and "./config" neither is
  // used, so the answer is .config under the home from the password database.
  const Case cases[] = {
      {"/home/someone", "/xdg/config", "/xdg/config"},
      {"/home/someone", "relative/config", "/home/someone/.config"},
      {"/home/someone", "", "/home/someone/.config"},
      {std::nullopt, std::nullopt, own / ".config"},
      {"relative/home", "./config", own / ".config"},
      {"", std::nullopt, own / ".config"},
  };
  for (const Case& c : cases) {
    // Set anew in each round, so no case sees the variables of the one before.
    hostile::ScopedVariable home("HOME", c.home);
    hostile::ScopedVariable config("XDG_CONFIG_HOME", c.config);
    EXPECT_EQ(platform::XdgFolder("XDG_CONFIG_HOME", ".config"), c.expected)
        << c.home.value_or("(unset)") << " " << c.config.value_or("(unset)");
  }
}

} // namespace
