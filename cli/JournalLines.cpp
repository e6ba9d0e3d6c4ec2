// Reading the journal backwards in blocks from its end, and forwards from a kept line start.
#include "cli/JournalLines.h"

#include "cli/LineIndex.h"
#include "platform/base/RegularFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cli {
namespace {

// Reads journal entries with their line numbers, either backwards from the end or forwards to one
// line. Opening the file fixes its size and brings the line index up to date; the backward walk
// numbers lines down from the total, and the forward one starts at a kept line start and counts
// up. Both hand the text of a line to journal::Decode, and text it can't read yields no entry.
constexpr std::int64_t kBlock = 64 * 1024;

// The size is taken once, so lines appended during a call are not seen by it. fd() may be used
// only when `file` is set.
struct Opened {
  platform::File file; // none: no journal yet
  std::int64_t size = 0;
  std::int64_t lines = 0;
  LineIndex index;
  int fd() const { return fileno(file.get()); }
};

std::string Because(const std::filesystem::path& file, const std::string& why) {
  return "the journal " + file.string() + " can't be read. " + why;
}

// Only a regular file is read, never through a link, and opening never waits.
Trouble Open(const std::filesystem::path& file, Opened& opened) {
  auto found =
      platform::OpenRegularFile(file.string(), platform::FileAccess::Read, {.followLinks = false});
  if (!found.file) {
    // No trouble, but `opened.file` stays empty; callers test both to tell a missing journal from
    // an open one.
    if (found.missing) return {};
    return Because(file, found.reason.empty() ? "It can't be opened." : found.reason);
  }
  struct stat status {};
  if (fstat(fileno(found.file.get()), &status) != 0) return Because(file, "It could not be read.");
  opened.size = status.st_size;
  std::filesystem::path indexFile = file;
  // Added to the whole name: readings.jsonl gets readings.jsonl.index.
  indexFile += ".index";
  auto index = IndexOf(fileno(found.file.get()), opened.size, indexFile);
  if (!index) return Because(file, "It could not be read.");
  opened.index = std::move(*index);
  opened.lines = opened.index.LinesIn(opened.size);
  // Moved in last, so a set `file` means that size, index and lines are set too.
  opened.file = std::move(found.file);
  return {};
}

bool ReadAt(int fd, std::int64_t offset, std::string& to, std::size_t count) {
  to.resize(count);
  for (std::size_t done = 0; done < count;) {
    const ssize_t n = pread(fd, to.data() + done, count - done, offset + done);
    // pread may return fewer bytes than asked, hence the loop; 0 means the file ended early and
    // counts as a failure.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A line that can't be decoded leaves `more` as it was, so the walk goes on, and the caller has
// already counted the line.
void Offer(std::int64_t line, std::string_view text, const std::function<bool(Entry)>& take,
           bool& more) {
  if (auto reading = journal::Decode(text)) more = take({line, std::move(*reading)});
}

} // namespace

Trouble EachNewest(const std::filesystem::path& file, const std::function<bool(Entry)>& take) {
  Opened opened;
  if (Trouble trouble = Open(file, opened); !trouble.empty() || !opened.file) return trouble;
  std::string pending; // the bytes from `start` to the end of the line being read back
  std::int64_t start = opened.size;
  std::int64_t line = opened.lines;
  std::string block;
  bool more = true;
  // A last line end closes the last line; it does not open another.
  if (opened.size > 0) {
    if (!ReadAt(opened.fd(), opened.size - 1, block, 1))
      return Because(file, "It could not be read.");
    if (block == "\n") start = opened.size - 1;
  }
  while (more && line >= 1) {
    if (const std::size_t feed = pending.rfind('\n'); feed != std::string::npos) {
      Offer(line--, std::string_view(pending).substr(feed + 1), take, more);
      // Drops the line feed too, so `pending` now ends where the previous line ends.
      pending.resize(feed);
    } else if (start == 0) {
      // The first line has no line feed before it; reaching offset 0 is what shows it is whole.
      Offer(line--, pending, take, more);
    } else {
      const std::int64_t from = std::max<std::int64_t>(0, start - kBlock);
      if (!ReadAt(opened.fd(), from, block, static_cast<std::size_t>(start - from)))
        return Because(file, "It could not be read.");
      // A line longer than a block simply grows here over several rounds.
      pending.insert(0, block);
      start = from;
    }
  }
  return {};
}

Trouble ReadingOnLine(const std::filesystem::path& file, std::int64_t line,
                      std::optional<Entry>& found) {
  found.reset();
  Opened opened;
  if (Trouble trouble = Open(file, opened); !trouble.empty() || !opened.file) return trouble;
  if (line < 1 || line > opened.lines) return {};
  auto [at, number] = opened.index.StartBefore(line);
  std::string block;
  std::string text;
  while (at < opened.size) {
    const auto count = static_cast<std::size_t>(std::min(kBlock, opened.size - at));
    if (!ReadAt(opened.fd(), at, block, count)) return Because(file, "It could not be read.");
    at += static_cast<std::int64_t>(count);
    for (std::size_t from = 0; from < block.size();) {
      const std::size_t feed = block.find('\n', from);
      const std::size_t end = feed == std::string::npos ? block.size() : feed;
      // Appended, since the line may run on into the next block.
      if (number == line) text.append(block, from, end - from);
      if (feed == std::string::npos) break;
      if (number++ == line) {
        at = opened.size; // the line is whole
        break;
      }
      from = feed + 1;
    }
  }
  // Also reached at the end of the file, so a last line without its line end is still decoded.
  if (auto reading = journal::Decode(text)) found = Entry{line, std::move(*reading)};
  return {};
}

} // namespace cli
