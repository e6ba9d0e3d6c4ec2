// Disabled windows and modal dialogs through GTK's grabs.
#include "platform/wx/GrabbedInput.h"

#include <gtk/gtk.h>

namespace platform::wx {

GrabbedInput::GrabbedInput() : sink_(gtk_invisible_new()) {
  g_object_ref_sink(sink_);
  // Realised, never shown: GTK hands it the input of the windows it holds, and warns about an
  // event for a widget without a window.
  gtk_widget_realize(sink_);
}

GrabbedInput::~GrabbedInput() {
  if (Holding()) gtk_grab_remove(sink_);
  gtk_widget_destroy(sink_);
  g_object_unref(sink_);
}

void GrabbedInput::Disable(const GtkWidget* topLevel, bool disabled) {
  if (!topLevel) return;
  const bool held = Holding();
  if (disabled) {
    disabled_.insert(topLevel);
  } else {
    disabled_.erase(topLevel);
  }
  if (!held && Holding()) gtk_grab_add(sink_);
  if (held && !Holding()) gtk_grab_remove(sink_);
}

void GrabbedInput::SetModal(GtkWidget* dialog, bool modal) {
  if (dialog && GTK_IS_WINDOW(dialog)) gtk_window_set_modal(GTK_WINDOW(dialog), modal);
}

} // namespace platform::wx
