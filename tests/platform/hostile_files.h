// What a hostile user leaves where a program keeps its files, made in a test's own folder: FIFOs,
// device nodes of its own (never the system's), links, folders of another user, a full disk. And
// a child process with a time limit, so that a program that would wait for ever fails instead.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hostile {

namespace fs = std::filesystem;

// A folder of the test's own, removed with everything in it (a mount in it is undone first).
class TempFolder {
public:
  TempFolder()
      : path_(fs::temp_directory_path() / ("quorvel-hostile-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(std::random_device{}()))) {
    fs::create_directories(path_);
  }
  ~TempFolder() {
    for (const auto& mount : mounts_)
      ::umount2(mount.c_str(), MNT_DETACH);
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored))
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& Path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

  // A tmpfs of `bytes` at `name` inside this folder; false where mounting is not allowed.
  bool SmallDisk(const std::string& name, std::size_t bytes) {
    const fs::path at = path_ / name;
    fs::create_directories(at);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (::mount("tmpfs", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
      return false;
    mounts_.push_back(at);
    return true;
  }

private:
  fs::path path_;
  std::vector<fs::path> mounts_;
};

inline bool IsRoot() {
  return ::geteuid() == 0;
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void MakeFifo(const fs::path& path) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

// A character device of the test's own: 1,5 is what the system calls /dev/zero, 1,7 /dev/full.
// Only root may make one; false otherwise.
inline bool MakeCharDevice(const fs::path& path, unsigned major, unsigned minor) {
  return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(major, minor)) == 0;
}

// What must not change of a thing in a file's place: its kind, inode, mode, links and bytes.
inline std::string Fingerprint(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return "missing";
  std::ostringstream print;
  print << std::oct << st.st_mode << std::dec << " ino " << st.st_ino << " links " << st.st_nlink
        << " uid " << st.st_uid << " size " << st.st_size;
  if (S_ISREG(st.st_mode)) print << " bytes " << std::hash<std::string>{}(Contents(path));
  if (S_ISLNK(st.st_mode)) print << " -> " << fs::read_symlink(path).string();
  return print.str();
}

inline unsigned ModeOf(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// GCC tells of the address sanitizer with __SANITIZE_ADDRESS__, clang (before 16) only through
// __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define QUORVEL_HOSTILE_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVEL_HOSTILE_UNDER_ASAN 1
#endif
#endif

// Runs `work` in a child process; its exit code, or none when it had to be killed after
// `limit` (it waited on something that never came, or never stopped reading).
inline std::optional<int> InChild(const std::function<int()>& work,
                                  std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const pid_t child = ::fork();
  if (child == 0) {
    // None under the address sanitizer: its shadow memory alone is beyond any such limit.
#if !defined(QUORVEL_HOSTILE_UNDER_ASAN)
    const rlimit memory{1u << 30, 1u << 30}; // a read that never ends must not eat the machine
    ::setrlimit(RLIMIT_AS, &memory);
#endif
    int code = 125; // whatever happens, the child never goes back into the test's own code
    try {
      code = work();
    } catch (...) {
    }
    ::_exit(code);
  }
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::optional<int>(-1);
}

// An environment variable set (or unset) for as long as the object lives.
class ScopedVariable {
public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    Set(value);
  }
  ~ScopedVariable() { Set(previous_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> previous_;
};

} // namespace hostile
