// Pointer and key events to blocked top-level windows, dropped on their way to GTK.
#include "platform/wx/InputBlock.h"

#include <gtk/gtk.h>

namespace platform::wx {
namespace {

bool IsInput(GdkEventType type) {
  switch (type) {
  case GDK_MOTION_NOTIFY:
  case GDK_BUTTON_PRESS:
  case GDK_2BUTTON_PRESS:
  case GDK_3BUTTON_PRESS:
  case GDK_BUTTON_RELEASE:
  case GDK_KEY_PRESS:
  case GDK_KEY_RELEASE:
  case GDK_SCROLL:
  case GDK_TOUCH_BEGIN:
  case GDK_TOUCH_UPDATE:
  case GDK_TOUCH_END:
  case GDK_TOUCH_CANCEL:
    return true;
  default:
    return false;
  }
}

// What GDK calls when nobody has taken its events.
void GtkHandles(GdkEvent* event, void*) {
  gtk_main_do_event(event);
}

} // namespace

InputBlock::InputBlock() {
  gdk_event_handler_set(&InputBlock::Handle, this, nullptr);
}

InputBlock::~InputBlock() {
  gdk_event_handler_set(&GtkHandles, nullptr, nullptr);
}

void InputBlock::Block(GdkWindow* topLevel, bool block) {
  if (!topLevel) return;
  if (block) {
    // Again at every block: wx's Yield puts GTK's own handler back when it is done.
    gdk_event_handler_set(&InputBlock::Handle, this, nullptr);
    blocked_.insert(topLevel);
  } else {
    blocked_.erase(topLevel);
  }
}

void InputBlock::Handle(GdkEvent* event, void* self) {
  if (!static_cast<const InputBlock*>(self)->Drops(*event)) gtk_main_do_event(event);
}

bool InputBlock::Drops(const GdkEvent& event) const {
  if (blocked_.empty() || !event.any.window || !IsInput(event.type)) return false;
  // A modal window of GTK's own (the print dialog) holds a grab: that keeps input from the
  // blocked windows already, and hands the keys that come to them on to it.
  if (GtkWidget* grab = gtk_grab_get_current()) {
    GdkWindow* grabWindow = gtk_widget_get_window(grab);
    if (grabWindow && !blocked_.contains(gdk_window_get_toplevel(grabWindow))) return false;
  }
  return blocked_.contains(gdk_window_get_toplevel(event.any.window));
}

} // namespace platform::wx
