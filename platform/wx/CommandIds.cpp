// Each command's wx id.
#include "platform/wx/CommandIds.h"

namespace platform::wx {

int CommandIds::WxIdOf(UINT command) {
  // The size is read before the insertion, so the first command gets 1000, the second 1001.
  // Entries are never erased, so no id is given out twice; a known command keeps its id.
  const auto [it, added] = wxIds_.try_emplace(command, kFirst + static_cast<int>(wxIds_.size()));
  // Only a new pair is entered in the reverse map, which keeps the two maps each other's inverse.
  if (added) commands_[it->second] = command;
  return it->second;
}

std::optional<UINT> CommandIds::CommandOf(int wxId) const {
  const auto it = commands_.find(wxId);
  return it == commands_.end() ? std::nullopt : std::optional<UINT>(it->second);
}

std::optional<int> CommandIds::Find(UINT command) const {
  const auto it = wxIds_.find(command);
  return it == wxIds_.end() ? std::nullopt : std::optional<int>(it->second);
}

} // namespace platform::wx
