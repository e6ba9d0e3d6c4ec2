// The keyboard's round of the spread and its frame's panes.
#include "platform/ui/PaneTabOrder.h"

#include <algorithm>
#include <vector>

namespace platform {

// Lays the stops out in one flat list, the view first, and steps from the current one with
// wrap-around.
std::optional<int> NextKeyboardStop(std::span<const DialogBarLayout* const> shownBars, int from,
                                    bool backwards) {
  std::vector<int> round{0};
  for (const DialogBarLayout* bar : shownBars)
    for (const BarControl& control : bar->controls)
      if (control.kind != BarControl::Kind::Picture) round.push_back(control.id);
  const auto at = std::ranges::find(round, from);
  if (at == round.end()) return std::nullopt;
  const auto count = static_cast<std::ptrdiff_t>(round.size());
  // Going back adds count - 1 so the sum never turns negative: from index 0 of 4, (0 + 3) % 4 = 3,
  // the last stop.
  const std::ptrdiff_t next = ((at - round.begin()) + (backwards ? count - 1 : 1)) % count;
  return round[static_cast<std::size_t>(next)];
}

} // namespace platform
