// A top-level window's drawing held for a scope, through GDK's freeze of its updates.
#include "platform/wx/HeldUpdates.h"

#include <wx/toplevel.h>

#include <gtk/gtk.h>

namespace platform::wx {

HeldUpdates::HeldUpdates(wxWindow& window) {
  wxWindow* top = wxGetTopLevelParent(&window);
  GtkWidget* widget = top ? top->GetHandle() : nullptr;
  held_ = widget ? gtk_widget_get_window(widget) : nullptr;
  if (held_) {
    g_object_ref(held_);
    gdk_window_freeze_updates(held_);
  }
}

HeldUpdates::~HeldUpdates() {
  if (!held_) return;
  gdk_window_thaw_updates(held_);
  g_object_unref(held_);
}

} // namespace platform::wx
