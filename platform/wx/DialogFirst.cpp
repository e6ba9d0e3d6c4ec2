// The paints of the windows behind a new dialog, frozen until it has drawn.
#include "platform/wx/DialogFirst.h"

#include <wx/toplevel.h>

#include <gtk/gtk.h>

namespace platform::wx {
namespace {

// Long enough for a dialog's first paint under a slow build; a window behind must not wait longer.
constexpr unsigned kLongestHoldMs = 150;

} // namespace

void DialogFirst::Hold(GtkWidget* dialog) {
  Release();
  for (wxWindow* window : wxTopLevelWindows) {
    GtkWidget* widget = window->GetHandle();
    if (widget == dialog || !window->IsShown()) continue;
    GdkWindow* native = gtk_widget_get_window(widget);
    if (!native || !gdk_window_is_visible(native)) continue;
    g_object_ref(native);
    gdk_window_freeze_updates(native);
    held_.push_back(native);
  }
  if (held_.empty()) return;
  dialog_ = GTK_WIDGET(g_object_ref(dialog));
  drawn_ = g_signal_connect_after(dialog, "draw", G_CALLBACK(&DialogFirst::Drawn), this);
  unmapped_ = g_signal_connect(dialog, "unmap", G_CALLBACK(&DialogFirst::Released), this);
  timer_ = g_timeout_add(kLongestHoldMs, &DialogFirst::TimeUp, this);
}

void DialogFirst::Release() {
  if (dialog_) {
    g_signal_handler_disconnect(dialog_, drawn_);
    g_signal_handler_disconnect(dialog_, unmapped_);
    g_object_unref(dialog_);
    dialog_ = nullptr;
  }
  if (timer_) g_source_remove(timer_);
  timer_ = 0;
  for (GdkWindow* native : held_) {
    gdk_window_thaw_updates(native);
    g_object_unref(native);
  }
  held_.clear();
}

void DialogFirst::Released(GtkWidget*, void* self) {
  static_cast<DialogFirst*>(self)->Release();
}

int DialogFirst::Drawn(GtkWidget*, void*, void* self) {
  static_cast<DialogFirst*>(self)->Release();
  return FALSE;
}

int DialogFirst::TimeUp(void* self) {
  auto* first = static_cast<DialogFirst*>(self);
  first->timer_ = 0; // the source ends with this call
  first->Release();
  return G_SOURCE_REMOVE;
}

} // namespace platform::wx
