// A top-level window with what a window manager puts around it: its frame, title bar, borders.
#pragma once

#include "platform/base/Rect.h"

#include <optional>

class wxWindow;

namespace platform::wx {

struct FrameExtents {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// The window with its frame on the screen once it shows, and the frame alone (nothing without
// a window manager).
struct ShownFrame {
  CRect outer;
  FrameExtents extents;
};
std::optional<ShownFrame> ShownFrameOf(const wxWindow& topLevel);

// Before it shows: where it is to go (the frame's corner) and its own size, with `extents`.
CRect UnshownOuterRect(const wxWindow& topLevel, const FrameExtents& extents);

} // namespace platform::wx
