// The line index as a small text file: a header, the covered end, its line count and check, then
// one kept start per line.
#include "cli/LineIndex.h"

#include "platform/base/PrivateFolder.h"
#include "platform/base/RegularFile.h"
#include "platform/base/ReplaceFile.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <sstream>
#include <string>

namespace cli {
namespace {

constexpr const char* kHeader = "quorvel line index 1";
constexpr std::int64_t kCheckedBytes = 256;

bool ReadAt(int fd, std::int64_t offset, char* to, std::size_t count) {
  while (count > 0) {
    const ssize_t n = pread(fd, to, count, offset);
    if (n <= 0) return false;
    to += n;
    offset += n;
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

// FNV-1a of the bytes just before `end`: an edit before it moves or changes them.
std::uint64_t CheckBefore(int fd, std::int64_t end) {
  const std::int64_t from = std::max<std::int64_t>(0, end - kCheckedBytes);
  std::array<char, kCheckedBytes> bytes{};
  const auto count = static_cast<std::size_t>(end - from);
  if (!ReadAt(fd, from, bytes.data(), count)) return 0;
  std::uint64_t hash = 14695981039346656037ull;
  for (std::size_t k = 0; k < count; ++k)
    hash = (hash ^ static_cast<unsigned char>(bytes[k])) * 1099511628211ull;
  return hash ^ static_cast<std::uint64_t>(end);
}

// Read as the journal is: a regular file only, never through a link, never waiting.
LineIndex Load(const std::filesystem::path& indexFile) {
  const auto opened = platform::OpenRegularFile(indexFile.string(), platform::FileAccess::Read,
                                                {.followLinks = false});
  if (!opened.file) return {};
  std::string bytes;
  char chunk[1 << 14];
  while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, opened.file.get()))
    bytes.append(chunk, n);
  std::istringstream in(bytes);
  std::string header;
  LineIndex index;
  if (!std::getline(in, header) || header != kHeader) return {};
  if (!(in >> index.covered >> index.lines >> index.check)) return {};
  for (std::int64_t start = 0; in >> start;)
    index.starts.push_back(start);
  if (!in.eof() || index.covered < 0 ||
      static_cast<std::int64_t>(index.starts.size()) != (index.lines) / LineIndex::kStep) {
    return {};
  }
  return index;
}

// Written whole beside the file and put in its place, as private as the journal; never into a
// folder of another user's.
void Save(const LineIndex& index, const std::filesystem::path& indexFile) {
  if (!platform::MakePrivateFolder(indexFile.parent_path()).empty()) return;
  std::ostringstream text;
  text << kHeader << "\n" << index.covered << " " << index.lines << " " << index.check << "\n";
  for (const std::int64_t start : index.starts)
    text << start << "\n";
  const std::string bytes = text.str();
  platform::ReplaceFile(indexFile,
                        [&](std::FILE* out) {
                          return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
                        },
                        {.newFileMode = 0600});
}

// Counts the line ends from the covered end to `size`, keeping every kStep-th line's start.
bool Extend(LineIndex& index, int fd, std::int64_t size) {
  std::vector<char> chunk(1 << 20);
  for (std::int64_t at = index.covered; at < size;) {
    const auto count = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(chunk.size()), size - at));
    if (!ReadAt(fd, at, chunk.data(), count)) return false;
    for (const char *p = chunk.data(), *end = p + count;
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))));
         ++p) {
      ++index.lines;
      index.covered = at + (p - chunk.data()) + 1;
      if (index.lines % LineIndex::kStep == 0) index.starts.push_back(index.covered);
    }
    at += static_cast<std::int64_t>(count);
  }
  return true;
}

} // namespace

std::pair<std::int64_t, std::int64_t> LineIndex::StartBefore(std::int64_t line) const {
  const std::int64_t kept =
      std::min<std::int64_t>((line - 1) / kStep, static_cast<std::int64_t>(starts.size()));
  if (kept <= 0) return {0, 1};
  return {starts[static_cast<std::size_t>(kept - 1)], kept * kStep + 1};
}

std::optional<LineIndex> IndexOf(int fd, std::int64_t size,
                                 const std::filesystem::path& indexFile) {
  LineIndex index = Load(indexFile);
  if (index.covered > size || CheckBefore(fd, index.covered) != index.check) index = {};
  const std::int64_t before = index.covered;
  if (!Extend(index, fd, size)) return std::nullopt;
  if (index.covered != before) {
    index.check = CheckBefore(fd, index.covered);
    Save(index, indexFile);
  }
  return index;
}

} // namespace cli
