// The framework's scroll bars (min..max inclusive, page, pos) in wx's terms and back.
#pragma once

#include "platform/ui/Host.h"

namespace platform::wx {

// wxWindow::SetScrollbar's arguments: position from 0, thumb size, range; all 0 hides the bar.
struct WxScrollBar {
  int position = 0;
  int thumb = 0;
  int range = 0;
  friend bool operator==(const WxScrollBar&, const WxScrollBar&) = default;
};

WxScrollBar ToWxScrollBar(const ScrollBarState& state);

// SB_* codes of WM_HSCROLL and WM_VSCROLL.
inline constexpr int SB_LINEUP = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_BOTTOM = 7;

// WM_HSCROLL/WM_VSCROLL's wParam: the code and, for the thumb codes, the framework's position.
WPARAM ScrollWParam(int code, int wxPosition, const ScrollBarState& state);

} // namespace platform::wx
