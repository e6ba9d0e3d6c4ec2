// The in-memory settings store.
#include "platform/headless/MemoryProfile.h"

namespace platform {

// Keeps settings as text in nested ordered maps, section first and key second. Writes and removals
// change only the live tree; a successful flush copies that whole tree aside, so the flushed copy
// lags behind until then.
std::optional<std::string> MemoryProfile::GetString(std::string_view section,
                                                    std::string_view key) const {
  const auto s = contents_.find(section);
  if (s == contents_.end()) return std::nullopt;
  const auto k = s->second.find(key);
  if (k == s->second.end()) return std::nullopt;
  return k->second;
}

void MemoryProfile::WriteString(std::string_view section, std::string_view key,
                                std::string_view value) {
  auto s = contents_.find(section);
  if (s == contents_.end()) s = contents_.emplace(std::string(section), Section{}).first;
  s->second.insert_or_assign(std::string(key), std::string(value));
}

void MemoryProfile::Remove(std::string_view section, std::string_view key) {
  const auto s = contents_.find(section);
  if (s == contents_.end()) return;
  if (const auto k = s->second.find(key); k != s->second.end()) s->second.erase(k);
  // Dropping the last key drops its section too, so the contents equal those of a store that never
  // had it.
  if (s->second.empty()) contents_.erase(s);
}

bool MemoryProfile::Flush() {
  // A failed flush is counted as well, and leaves the earlier snapshot as it was.
  ++flushCount_;
  if (flushSucceeds_) flushed_ = contents_;
  return flushSucceeds_;
}

} // namespace platform
