// Where the lines of a file begin, kept beside it so that a line's number is known without
// counting every line before it. The index covers the file up to a line end; the lines appended
// since are counted when it is next asked, and an index whose file was changed under it (its last
// bytes before the covered end are not the same) is made again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace cli {

struct LineIndex {
  static constexpr std::int64_t kStep = 1024; // lines between two kept starts

  std::int64_t covered = 0;         // bytes indexed, up to and with a line end
  std::int64_t lines = 0;           // line ends in them
  std::vector<std::int64_t> starts; // of line 1 + kStep, 1 + 2 kStep, ...
  std::uint64_t check = 0;          // of the bytes just before `covered`

  // Lines in a file of `size` bytes: a last line without its line end counts too.
  std::int64_t LinesIn(std::int64_t size) const { return lines + (size > covered ? 1 : 0); }
  // The offset of a kept start at or before `line`, and that start's line number.
  std::pair<std::int64_t, std::int64_t> StartBefore(std::int64_t line) const;
};

// The index of the open file `fd` of `size` bytes, brought up to date, read from and saved to
// `indexFile` (saving is best effort: without it every call counts again). None when the file
// could not be read.
std::optional<LineIndex> IndexOf(int fd, std::int64_t size, const std::filesystem::path& indexFile);

} // namespace cli
