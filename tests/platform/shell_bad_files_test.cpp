// Files that are no documents: a FIFO, a socket, a device or a folder is refused by File Open,
// the command line and saving alike, at once and without touching it.
#include "shell_fixture.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>

namespace shelltest {
namespace {

// One special file at a path, kept open by the test itself where that matters: a FIFO with a
// reader and a writer on the test's side would let a careless open go through at once instead
// of hanging, so a fault shows as a failure rather than as a stuck test.
class SpecialFile {
public:
  virtual ~SpecialFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  const std::string& Path() const { return path_; }
  // Bytes waiting in it, for a FIFO; -1 where that can't be told.
  virtual long Pending() const { return -1; }

protected:
  std::string path_;
  int fd_ = -1;
};

class Fifo : public SpecialFile {
public:
  explicit Fifo(const std::string& path) {
    path_ = path;
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
    fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
  }
  long Pending() const override {
    char buffer[64];
    const auto n = ::read(fd_, buffer, sizeof buffer);
    return n < 0 ? 0 : n;
  }
};

class Socket : public SpecialFile {
public:
  explicit Socket(const std::string& path) {
    path_ = path;
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
};

class Existing : public SpecialFile {
public:
  explicit Existing(const std::string& path) { path_ = path; }
};

struct Case {
  std::string name;
  std::function<std::unique_ptr<SpecialFile>(const std::string& folder)> make;
  friend std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }
};

const Case kCases[] = {
    {"fifo", [](const std::string& f) { return std::make_unique<Fifo>(f + "/pipe"); }},
    {"socket", [](const std::string& f) { return std::make_unique<Socket>(f + "/sock"); }},
    {"device", [](const std::string&) { return std::make_unique<Existing>("/dev/null"); }},
    {"folder", [](const std::string& f) { return std::make_unique<Existing>(f); }},
};

class BadFileTest : public ShellTest, public ::testing::WithParamInterface<Case> {
protected:
  std::unique_ptr<SpecialFile> Make() {
    MakeFile("unused", "");
    return GetParam().make(folder_);
  }
  static std::string Refusal(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ".\nIt is not a regular file.";
  }
};

TEST_P(BadFileTest, FileOpenRefusesItWithAReasonAndOpensNoWindow) {
  const auto file = Make();
  RunApp({}, [&] {
    host.AnswerFileDialog(file->Path());
    host.Command(MainHwnd(), ID_FILE_OPEN);
    ASSERT_EQ(host.MessageBoxes().size(), 1u);
    EXPECT_EQ(host.MessageBoxes()[0].text, Refusal("Cannot open", file->Path()));
    EXPECT_EQ(ChildTitles(), std::vector<std::string>{"Quorve1"});
    EXPECT_EQ(app.GetRecentFileList()->GetCount(), 0);
  });
}

TEST_P(BadFileTest, TheCommandLineRefusesItAndEndsTheProgram) {
  const auto file = Make();
  EXPECT_NE(RunWithoutLoop({file->Path()}), 0);
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  EXPECT_EQ(host.MessageBoxes()[0].text, Refusal("Cannot open", file->Path()));
  EXPECT_TRUE(host.FindWindows(platform::WindowKind::MDIFrame).empty());
}

TEST_P(BadFileTest, SaveAsRefusesItWritesNothingAndKeepsTheTitle) {
  const auto file = Make();
  RunApp({}, [&] {
    host.AnswerFileDialog(file->Path());
    host.Command(MainHwnd(), ID_FILE_SAVE_AS);
    ASSERT_EQ(host.MessageBoxes().size(), 1u);
    EXPECT_EQ(host.MessageBoxes()[0].text, Refusal("Cannot save", file->Path()));
    EXPECT_EQ(ChildTitles(), std::vector<std::string>{"Quorve1"});
  });
  EXPECT_LE(file->Pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadFileTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace shelltest
