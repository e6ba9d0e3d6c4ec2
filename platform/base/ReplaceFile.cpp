// The safe replace: a new file made exclusively beside the target, checked, synced and renamed.
#include "platform/base/ReplaceFile.h"

#include "platform/base/Utf8Path.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

namespace fs = std::filesystem;

// ".name.1a2b3c4d.part": hidden, and never a name the user chose.
std::string TemporaryName(const std::string& name) {
  static std::mt19937 random{std::random_device{}()};
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
  std::string temporary = ".";
  temporary += name;
  temporary += '.';
  temporary += suffix;
  temporary += ".part";
  return temporary;
}

std::string Because(const char* what) {
  std::string reason = what;
  reason += " (";
  reason += std::strerror(errno);
  reason += ").";
  return reason;
}

// Fills the open file and brings it to the disk; false with errno set when any step failed.
bool WriteAndSync(std::FILE* file, const std::function<bool(std::FILE*)>& write) {
  errno = 0;
  bool written = write(file) && std::fflush(file) == 0 && !std::ferror(file);
#if defined(_WIN32)
  written = written && _commit(_fileno(file)) == 0;
#else
  written = written && ::fsync(::fileno(file)) == 0;
#endif
  const int failure = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written && failure != 0) errno = failure;
  return written && closed;
}

} // namespace

#if defined(_WIN32)

// Windows keeps no POSIX modes: the rules' mode has nothing to set.
std::string ReplaceFile(const fs::path& target, const std::function<bool(std::FILE*)>& write,
                        ReplaceRules) {
  std::error_code error;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, error)) return "There is no folder " + Utf8OfPath(folder) + ".";
  const auto status = fs::symlink_status(target, error);
  if (fs::exists(status)) {
    if (fs::is_symlink(status)) return "It is a symbolic link.";
    if (fs::is_directory(status)) return "It is a folder.";
    if (!fs::is_regular_file(status)) return "It is not a regular file.";
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
      return "It is read-only.";
  }
  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = folder / PathOfUtf8(TemporaryName(Utf8OfPath(target.filename())));
    fd =
        _wopen(temporary.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0)
    return Because(("Nothing can be written in the folder " + Utf8OfPath(folder)).c_str());
  std::FILE* file = _fdopen(fd, "wb");
  if (!file) {
    _close(fd);
    fs::remove(temporary, error);
    return Because("The file could not be opened");
  }
  if (!WriteAndSync(file, write)) {
    const std::string reason = Because("The file could not be written");
    fs::remove(temporary, error);
    return reason;
  }
  fs::rename(temporary, target, error);
  if (error) {
    fs::remove(temporary, error);
    return "The file could not be put in place.";
  }
  return {};
}

#else

std::string ReplaceFile(const fs::path& target, const std::function<bool(std::FILE*)>& write,
                        ReplaceRules rules) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string name = target.filename().string();
  if (name.empty() || name == "." || name == "..") return "It is a folder.";
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return "There is no folder " + folder.string() + ".";
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closeDir{dir};

  // What is in the target's place now decides; anything but a regular file is left alone.
  const auto look = [&](struct stat& st) -> std::string {
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return {};
    if (S_ISLNK(st.st_mode)) return "It is a symbolic link.";
    if (S_ISDIR(st.st_mode)) return "It is a folder.";
    if (!S_ISREG(st.st_mode)) return "It is not a regular file.";
    // Root may write anything: a file that says it is read-only is kept as it is all the same.
    const bool mayWrite = ::geteuid() == 0 ? (st.st_mode & 0222) != 0
                                           : ::faccessat(dir, name.c_str(), W_OK, AT_EACCESS) == 0;
    if (!mayWrite) return "It is read-only.";
    return {};
  };
  struct stat old {};
  if (std::string refused = look(old); !refused.empty()) return refused;
  const bool replacing = old.st_nlink > 0;

  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryName(name);
    fd = ::openat(dir, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  replacing ? 0600 : rules.newFileMode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0)
    return Because(("Nothing can be written in the folder " + Utf8OfPath(folder)).c_str());
  if (replacing) {
    // The file keeps its mode, and its owner where this user may give it (root).
    if (::geteuid() == 0) (void)::fchown(fd, old.st_uid, old.st_gid);
    ::fchmod(fd, old.st_mode & 0777);
  }
  std::FILE* file = ::fdopen(fd, "wb");
  if (!file) {
    ::close(fd);
    ::unlinkat(dir, temporary.c_str(), 0);
    return Because("The file could not be opened");
  }
  if (!WriteAndSync(file, write)) {
    const std::string reason = Because("The file could not be written");
    ::unlinkat(dir, temporary.c_str(), 0);
    return reason;
  }
  // Looked at again: something may have taken the name's place while the file was written.
  struct stat now {};
  std::string refused = look(now);
  int renamed = -1;
  if (refused.empty()) {
    if (now.st_nlink == 0) {
      renamed = ::renameat2(dir, temporary.c_str(), dir, name.c_str(), RENAME_NOREPLACE);
      if (renamed != 0 && errno == EEXIST) refused = "Something else took its place meanwhile.";
      if (renamed != 0 && errno == EINVAL) // a file system that can't promise it
        renamed = ::renameat(dir, temporary.c_str(), dir, name.c_str());
    } else {
      renamed = ::renameat(dir, temporary.c_str(), dir, name.c_str());
    }
    if (renamed != 0 && refused.empty()) refused = Because("The file could not be put in place");
  }
  if (renamed != 0) {
    ::unlinkat(dir, temporary.c_str(), 0);
    return refused;
  }
  ::fsync(dir);
  return {};
}

#endif

} // namespace platform
