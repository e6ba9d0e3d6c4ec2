// The keyboard's lock lights as the window system keeps them.
#pragma once

#include <functional>
#include <utility>

namespace platform::wx {

// Whether Caps Lock or Num Lock is on: GDK keeps the locked modifiers from XKB's state events,
// with no request to the server (they are read at every idle time, for the status bar).
bool CapsLockOn();
bool NumLockOn();
// Whether Scroll Lock is on. X11 reports the key only as held; its toggle is the keyboard's
// Scroll Lock indicator, in XKB's indicator state. One request to the server per call.
bool ScrollLockLit();

// Calls `changed` when a lock light may have changed, whoever changed it: GDK's keymap tells of
// the locked modifiers; on X11, XKB's indicator events tell of a light set with no key (Scroll
// Lock is often no modifier at all). Nothing runs in between: no polling.
class LockLightWatch {
public:
  explicit LockLightWatch(std::function<void()> changed);
  ~LockLightWatch();
  LockLightWatch(const LockLightWatch&) = delete;
  LockLightWatch& operator=(const LockLightWatch&) = delete;

private:
  std::function<void()> changed_;
  unsigned long keymapHandler_ = 0; // a gulong
  int xkbEventBase_ = -1;           // -1: no indicator events heard
  std::pair<int, std::function<void()>*> filterData_;
};

} // namespace platform::wx
