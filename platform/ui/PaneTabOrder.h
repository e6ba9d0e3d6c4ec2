// Where Tab takes the keyboard in a frame with panes: from the spread (the active view) into
// each shown pane's controls, pane after pane in the frame's order, and round to the spread
// again; Shift+Tab the other way. A picture takes no keyboard.
#pragma once

#include "platform/ui/Host.h"

#include <optional>
#include <span>

namespace platform {

// The control after `from` (before it, `backwards`) in the round of the view and the controls
// of the shown panes; 0 stands for the view. None when `from` is not in the round.
std::optional<int> NextKeyboardStop(std::span<const DialogBarLayout* const> shownBars, int from,
                                    bool backwards);

} // namespace platform
