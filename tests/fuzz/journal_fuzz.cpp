// Fuzzes the journal's line reader: any file reads as readings that each write back to a line
// that reads as the same reading, with a seed the deal can take; lines it can't understand are
// skipped, and no input may crash it or make it take more readings than the file has lines.
#include "deck/Journal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const std::string& JournalPath() {
  static const std::string path = [] {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/quorvel-journal-fuzz-" +
           std::to_string(::getpid()) + ".jsonl";
  }();
  return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // One line alone, as the reader takes each.
  if (const auto reading = journal::Decode(text)) {
    if (journal::Decode(journal::Encode(*reading)) != reading) std::abort();
  }
  // The whole input as a journal file.
  std::ofstream(JournalPath(), std::ios::binary | std::ios::trunc) << text;
  const journal::Contents contents = journal::ReadAll(JournalPath());
  if (!contents.trouble.empty() || contents.missing) std::abort();
  const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  if (contents.readings.size() > lines) std::abort();
  for (const journal::Reading& r : contents.readings) {
    if (journal::Decode(journal::Encode(r)) != r) std::abort();
  }
  std::remove(JournalPath().c_str());
  return 0;
}
