// Key and mouse-button presses as the framework's messages.
#include "platform/wx/InputMessages.h"

#include <utility>

#include <wx/defs.h>

namespace platform::wx {
namespace {

// Turns wx key codes, mouse buttons and pointer positions into MSG values for a target window.
// Nothing here sends a message or keeps state: each builder works from its arguments alone and
// returns the MSG to its caller. Key presses go through VirtualKeyFromWx first and yield no
// message when the key has no virtual key. The mouse builders always yield one, with the point
// packed into lParam by PointParam; those for the client area also put button and modifier flags
// in wParam.
constexpr UINT VK_F1 = 0x70;

// wx key codes with a virtual key of their own; letters, digits and function keys are computed.
constexpr std::pair<int, UINT> kKeyTable[] = {
    {WXK_BACK, VK_BACK},
    {WXK_TAB, VK_TAB},
    {WXK_RETURN, VK_RETURN},
    {WXK_ESCAPE, VK_ESCAPE},
    {WXK_SPACE, VK_SPACE},
    {WXK_DELETE, VK_DELETE},
    {WXK_INSERT, VK_INSERT},
    {WXK_SHIFT, VK_SHIFT},
    {WXK_CONTROL, VK_CONTROL},
    {WXK_ALT, VK_MENU},
    {WXK_CAPITAL, VK_CAPITAL},
    {WXK_NUMLOCK, VK_NUMLOCK},
    {WXK_SCROLL, VK_SCROLL},
    {WXK_PAUSE, 0x13},
    {WXK_PAGEUP, 0x21},
    {WXK_PAGEDOWN, 0x22},
    {WXK_END, 0x23},
    {WXK_HOME, 0x24},
    {WXK_LEFT, 0x25},
    {WXK_UP, 0x26},
    {WXK_RIGHT, 0x27},
    {WXK_DOWN, 0x28},
    {WXK_PRINT, 0x2C},
    {WXK_SNAPSHOT, 0x2C},
    {WXK_HELP, 0x2F},
    {WXK_MENU, 0x5D},
    {WXK_NUMPAD_ENTER, VK_RETURN},
    {WXK_NUMPAD_SPACE, VK_SPACE},
    {WXK_NUMPAD_TAB, VK_TAB},
    {WXK_NUMPAD_HOME, 0x24},
    {WXK_NUMPAD_END, 0x23},
    {WXK_NUMPAD_LEFT, 0x25},
    {WXK_NUMPAD_UP, 0x26},
    {WXK_NUMPAD_RIGHT, 0x27},
    {WXK_NUMPAD_DOWN, 0x28},
    {WXK_NUMPAD_PAGEUP, 0x21},
    {WXK_NUMPAD_PAGEDOWN, 0x22},
    {WXK_NUMPAD_INSERT, VK_INSERT},
    {WXK_NUMPAD_DELETE, VK_DELETE},
    {WXK_NUMPAD_MULTIPLY, 0x6A},
    {WXK_NUMPAD_ADD, 0x6B},
    {WXK_NUMPAD_SUBTRACT, 0x6D},
    {WXK_NUMPAD_DECIMAL, 0x6E},
    {WXK_NUMPAD_DIVIDE, 0x6F},
    {';', 0xBA},
    {'=', 0xBB},
    {',', 0xBC},
    {'-', 0xBD},
    {'.', 0xBE},
    {'/', 0xBF},
    {'`', 0xC0},
    {'[', 0xDB},
    {'\\', 0xDC},
    {']', 0xDD},
    {'\'', 0xDE},
};

LPARAM KeyFlags(Modifiers m) {
  return (m.shift ? KF_SHIFT : 0) | (m.control ? KF_CONTROL : 0) | (m.alt ? KF_ALT : 0);
}

// Alt is left out: the MK_ flags of a mouse message have no bit for it.
WPARAM MouseKeys(Modifiers m) {
  return (m.shift ? MK_SHIFT : 0) | (m.control ? MK_CONTROL : 0);
}

// x goes in the low 16 bits and y in the next 16, so (10, 3) becomes 0x3000A. The masks keep a
// negative x from spilling into y's half: -1 is stored as 0xFFFF, which a reader must take as a
// signed 16-bit value.
LPARAM PointParam(int x, int y) {
  return static_cast<LPARAM>((x & 0xFFFF) | ((y & 0xFFFF) << 16));
}

} // namespace

std::optional<UINT> VirtualKeyFromWx(int code) {
  // Virtual keys know no case, so 'a' and 'A' both give 'A'; Shift travels separately in the
  // modifiers.
  if (code >= 'a' && code <= 'z') return static_cast<UINT>(code - 'a' + 'A');
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return static_cast<UINT>(code);
  // Both ranges run in step, so the offset carries over: WXK_F5 is 4 past WXK_F1 and gives 0x74.
  if (code >= WXK_F1 && code <= WXK_F24) return VK_F1 + static_cast<UINT>(code - WXK_F1);
  if (code >= WXK_NUMPAD0 && code <= WXK_NUMPAD9) {
    return VK_NUMPAD0 + static_cast<UINT>(code - WXK_NUMPAD0);
  }
  // Punctuation is listed by single characters only: ';' is found, while ':' falls through to no
  // key.
  for (const auto& [wxCode, vk] : kKeyTable) {
    if (wxCode == code) return vk;
  }
  return std::nullopt;
}

std::optional<MSG> KeyDownMessage(HWND target, int wxKeyCode, Modifiers modifiers) {
  const auto vk = VirtualKeyFromWx(wxKeyCode);
  if (!vk) return std::nullopt;
  // F10 counts as a system key even without Alt, as on Windows.
  const bool system = modifiers.alt || *vk == VK_F10;
  return MSG{target, system ? WM_SYSKEYDOWN : WM_KEYDOWN, *vk, KeyFlags(modifiers)};
}

MSG ButtonDownMessage(HWND target, MouseButton button, int x, int y, Modifiers modifiers) {
  UINT message = WM_LBUTTONDOWN;
  WPARAM state = MK_LBUTTON;
  if (button == MouseButton::Right) {
    message = WM_RBUTTONDOWN;
    state = MK_RBUTTON;
  } else if (button == MouseButton::Middle) {
    message = WM_MBUTTONDOWN;
    state = MK_MBUTTON;
  }
  // The state includes the button just pressed: a right press with Shift held carries MK_RBUTTON |
  // MK_SHIFT.
  return MSG{target, message, state | MouseKeys(modifiers), PointParam(x, y)};
}

MSG NonClientButtonDownMessage(HWND target, MouseButton button, FramePart part, int screenX,
                               int screenY) {
  constexpr WPARAM HTMENU = 5;
  constexpr WPARAM HTHSCROLL = 6;
  constexpr WPARAM HTVSCROLL = 7;
  UINT message = WM_NCLBUTTONDOWN;
  if (button == MouseButton::Right) message = WM_NCRBUTTONDOWN;
  if (button == MouseButton::Middle) message = WM_NCMBUTTONDOWN;
  // A non-client message carries a hit-test code in wParam, not button and modifier flags, and its
  // point stays in screen coordinates.
  WPARAM hit = HTMENU;
  if (part == FramePart::HorizontalScrollBar) hit = HTHSCROLL;
  if (part == FramePart::VerticalScrollBar) hit = HTVSCROLL;
  return MSG{target, message, hit, PointParam(screenX, screenY)};
}

MSG MouseMoveMessage(HWND target, int x, int y, HeldButtons held, Modifiers modifiers) {
  // Several buttons may be held at once; with none held and no modifier the state is 0.
  const WPARAM state = (held.left ? MK_LBUTTON : 0) | (held.right ? MK_RBUTTON : 0) |
                       (held.middle ? MK_MBUTTON : 0) | MouseKeys(modifiers);
  return MSG{target, WM_MOUSEMOVE, state, PointParam(x, y)};
}

MSG DoubleClickMessage(HWND target, int x, int y, Modifiers modifiers) {
  return MSG{target, WM_LBUTTONDBLCLK, MK_LBUTTON | MouseKeys(modifiers), PointParam(x, y)};
}

} // namespace platform::wx
