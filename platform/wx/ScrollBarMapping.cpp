// The framework's scroll bars in wx's terms and back.
#include "platform/wx/ScrollBarMapping.h"

#include <algorithm>

namespace platform::wx {

WxScrollBar ToWxScrollBar(const ScrollBarState& s) {
  if (!s.visible || s.maxPos < s.minPos) return {};
  // wx's last position is range - thumb; the framework's is max - page + 1 (max without a page).
  return {s.pos - s.minPos, std::max(s.page, 1), s.maxPos - s.minPos + 1};
}

WPARAM ScrollWParam(int code, int wxPosition, const ScrollBarState& state) {
  const bool thumb = code == SB_THUMBPOSITION || code == SB_THUMBTRACK;
  const int pos = thumb ? wxPosition + state.minPos : 0;
  return static_cast<WPARAM>(code) | (static_cast<WPARAM>(pos & 0xFFFF) << 16);
}

} // namespace platform::wx
