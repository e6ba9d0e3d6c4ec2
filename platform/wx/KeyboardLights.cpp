// Caps Lock and Num Lock as GDK keeps them; the Scroll Lock light from XKB's named indicator, or
// from GDK where the display is not X11; and the events that tell of a change.
#include "platform/wx/KeyboardLights.h"

#include <X11/XKBlib.h>
#include <gdk/gdk.h>
#include <gdk/gdkx.h>
#include <utility>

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

namespace {

GdkFilterReturn OnXEvent(GdkXEvent* native, GdkEvent*, gpointer data) {
  const auto* event = static_cast<const XEvent*>(native);
  const auto* watch = static_cast<const std::pair<int, std::function<void()>*>*>(data);
  if (event->type == watch->first &&
      reinterpret_cast<const XkbAnyEvent*>(event)->xkb_type == XkbIndicatorStateNotify) {
    (*watch->second)();
  }
  return GDK_FILTER_CONTINUE;
}

void OnKeymapState(GdkKeymap*, gpointer data) {
  (*static_cast<std::function<void()>*>(data))();
}

} // namespace

LockLightWatch::LockLightWatch(std::function<void()> changed) : changed_(std::move(changed)) {
  GdkKeymap* keymap = Keymap();
  if (!keymap) return;
  keymapHandler_ = g_signal_connect(keymap, "state-changed", G_CALLBACK(&OnKeymapState), &changed_);
  GdkDisplay* display = gdk_display_get_default();
  if (!GDK_IS_X11_DISPLAY(display)) return;
  Display* x = GDK_DISPLAY_XDISPLAY(display);
  int opcode = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  if (!XkbQueryExtension(x, &opcode, &xkbEventBase_, &error, &major, &minor)) {
    xkbEventBase_ = -1;
    return;
  }
  // Only this kind is added to what the display hears; GDK's own choice of XKB events stays.
  XkbSelectEvents(x, XkbUseCoreKbd, XkbIndicatorStateNotifyMask, XkbIndicatorStateNotifyMask);
  filterData_ = {xkbEventBase_, &changed_};
  gdk_window_add_filter(nullptr, &OnXEvent, &filterData_);
}

LockLightWatch::~LockLightWatch() {
  if (xkbEventBase_ >= 0) gdk_window_remove_filter(nullptr, &OnXEvent, &filterData_);
  if (keymapHandler_) g_signal_handler_disconnect(Keymap(), keymapHandler_);
}

} // namespace platform::wx
