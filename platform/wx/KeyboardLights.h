// The keyboard's lock lights as the window system keeps them.
#pragma once

namespace platform::wx {

// Whether Caps Lock or Num Lock is on: GDK keeps the locked modifiers from XKB's state events,
// with no request to the server (they are read at every idle time, for the status bar).
bool CapsLockOn();
bool NumLockOn();
// Whether Scroll Lock is on. X11 reports the key only as held; its toggle is the keyboard's
// Scroll Lock indicator, in XKB's indicator state. One request to the server per call.
bool ScrollLockLit();

} // namespace platform::wx
