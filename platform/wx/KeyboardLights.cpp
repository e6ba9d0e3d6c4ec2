// Caps Lock and Num Lock as GDK keeps them; the Scroll Lock light from XKB's named indicator, or
// from GDK where the display is not X11.
#include "platform/wx/KeyboardLights.h"

#include <X11/XKBlib.h>
#include <gdk/gdk.h>
#include <gdk/gdkx.h>

namespace platform::wx {
namespace {

GdkKeymap* Keymap() {
  GdkDisplay* display = gdk_display_get_default();
  return display ? gdk_keymap_get_for_display(display) : nullptr;
}

} // namespace

bool CapsLockOn() {
  GdkKeymap* keymap = Keymap();
  return keymap && gdk_keymap_get_caps_lock_state(keymap);
}

bool NumLockOn() {
  GdkKeymap* keymap = Keymap();
  return keymap && gdk_keymap_get_num_lock_state(keymap);
}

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
