// MemoryProfile: the headless host's settings store, held in memory for a test to read and set.
#pragma once

#include "platform/ui/Host.h"

#include <map>
#include <string>
#include <utility>

namespace platform {

class MemoryProfile final : public ProfileStore {
public:
  using Section = std::map<std::string, std::string, std::less<>>;
  using Contents = std::map<std::string, Section, std::less<>>;

  std::optional<std::string> GetString(std::string_view section,
                                       std::string_view key) const override;
  void WriteString(std::string_view section, std::string_view key, std::string_view value) override;
  void Remove(std::string_view section, std::string_view key) override;
  bool Flush() override;
  bool Readable() const override { return readable_; }

  const Contents& GetContents() const { return contents_; }
  void SetContents(Contents contents) { contents_ = std::move(contents); }
  // Whether the next flushes succeed (a full disk, a read-only file).
  void SetFlushSucceeds(bool succeeds) { flushSucceeds_ = succeeds; }
  int FlushCount() const { return flushCount_; }
  // A profile that exists but could not be read.
  void SetReadable(bool readable) { readable_ = readable; }
  // The contents as of the last successful flush: what a restarted program would read.
  const Contents& GetFlushed() const { return flushed_; }

private:
  Contents contents_;
  Contents flushed_;
  bool flushSucceeds_ = true;
  bool readable_ = true;
  int flushCount_ = 0;
};

} // namespace platform
