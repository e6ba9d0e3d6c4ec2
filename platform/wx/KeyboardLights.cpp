// The Scroll Lock light from XKB's named indicator, or from GDK where the display is not X11.
#include "platform/wx/KeyboardLights.h"

#include <X11/XKBlib.h>
#include <gdk/gdk.h>
#include <gdk/gdkx.h>

namespace platform::wx {

bool ScrollLockLit() {
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return false;
  if (!GDK_IS_X11_DISPLAY(display))
    return gdk_keymap_get_scroll_lock_state(gdk_keymap_get_for_display(display));
  Display* x = GDK_DISPLAY_XDISPLAY(display);
  // Xlib keeps the atoms it has looked up: no request for the name after the first.
  const Atom name = XInternAtom(x, "Scroll Lock", False);
  Bool on = False;
  if (!XkbGetNamedIndicator(x, name, nullptr, &on, nullptr, nullptr)) return false;
  return on;
}

} // namespace platform::wx
