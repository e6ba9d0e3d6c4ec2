// Key and mouse-button presses as the framework's messages (virtual keys, modifier flags).
#pragma once

#include "platform/base/Types.h"

#include <optional>

namespace platform::wx {

struct Modifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
};

// The virtual key of a wx key code, or none for a key the framework has no number for.
std::optional<UINT> VirtualKeyFromWx(int wxKeyCode);

// WM_KEYDOWN, or WM_SYSKEYDOWN with Alt held or for F10; lParam carries the modifiers.
std::optional<MSG> KeyDownMessage(HWND target, int wxKeyCode, Modifiers modifiers);

enum class MouseButton { Left, Right, Middle };

// A button press at a point of the target's client area.
MSG ButtonDownMessage(HWND target, MouseButton button, int x, int y, Modifiers modifiers);

// Where on a window's frame a non-client press fell.
enum class FramePart { MenuBar, HorizontalScrollBar, VerticalScrollBar };

// A button press on the target's frame, at a point of the screen.
MSG NonClientButtonDownMessage(HWND target, MouseButton button, FramePart part, int screenX,
                               int screenY);

struct HeldButtons {
  bool left = false;
  bool right = false;
  bool middle = false;
};

// The pointer moving to a point of the target's client area.
MSG MouseMoveMessage(HWND target, int x, int y, HeldButtons held, Modifiers modifiers);

// The second press of a left double-click.
MSG DoubleClickMessage(HWND target, int x, int y, Modifiers modifiers);

} // namespace platform::wx
