// wx takes menu and tool ids below 0x7FFF only, the framework's commands run to 0xFFFF: each
// command gets a wx id of its own, the same in every menu bar and tool bar of a frame.
#pragma once

#include "platform/base/Types.h"

#include <map>
#include <optional>

namespace platform::wx {

class CommandIds {
public:
  int WxIdOf(UINT command);
  std::optional<UINT> CommandOf(int wxId) const;
  // The wx id of a command that has one, without giving out a new one.
  std::optional<int> Find(UINT command) const;

private:
  static constexpr int kFirst = 1000;
  std::map<UINT, int> wxIds_;
  std::map<int, UINT> commands_;
};

} // namespace platform::wx
