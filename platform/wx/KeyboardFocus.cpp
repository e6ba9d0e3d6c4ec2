// The keyboard to a window, through GDK's focus rather than GTK's present.
#include "platform/wx/KeyboardFocus.h"

#include <wx/window.h>

#include <wx/weakref.h> // after the window's header, which brings the standard traits it needs

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <memory>

namespace platform::wx {
namespace {

constexpr char kPendingKey[] = "quorvel-focus-when-active";

// The time GTK's present would hand the window manager, so it does not take the request for a
// window stealing the focus.
guint32 UserTime(GdkWindow* window) {
  GdkDisplay* display = gdk_window_get_display(window);
#ifdef GDK_WINDOWING_X11
  if (GDK_IS_X11_DISPLAY(display)) return gdk_x11_display_get_user_time(display);
#endif
  (void)display;
  return gtk_get_current_event_time();
}

GdkWindow* ShownNativeWindow(wxWindow& window) {
  GtkWidget* widget = window.GetHandle();
  if (!widget || !GTK_IS_WINDOW(widget) || !gtk_widget_get_visible(widget)) return nullptr;
  GdkWindow* native = gtk_widget_get_window(widget);
  return native && gdk_window_is_visible(native) ? native : nullptr;
}

// The window waiting for its top-level window to become active, kept on that window's widget
// (which then listens for the change) until it has the keyboard.
struct Pending {
  wxWeakRef<wxWindow> window;
};

std::unique_ptr<Pending> TakePending(GObject* topLevel) {
  return std::unique_ptr<Pending>(
      static_cast<Pending*>(g_object_steal_data(topLevel, kPendingKey)));
}

void OnActiveChanged(GObject* topLevel, GParamSpec*, void*) {
  if (!gtk_window_is_active(GTK_WINDOW(topLevel))) return;
  const std::unique_ptr<Pending> pending = TakePending(topLevel);
  g_signal_handlers_disconnect_by_func(topLevel, reinterpret_cast<void*>(&OnActiveChanged),
                                       nullptr);
  if (wxWindow* window = pending ? pending->window.get() : nullptr) window->SetFocus();
}

} // namespace

void AskForKeyboard(wxWindow& topLevel) {
  GdkWindow* native = ShownNativeWindow(topLevel);
  if (!native) {
    topLevel.Raise();
    return;
  }
  if (!gtk_window_is_active(GTK_WINDOW(topLevel.GetHandle())))
    gdk_window_focus(native, UserTime(native));
}

void FocusWhenActive(wxWindow& window) {
  wxWindow* top = wxGetTopLevelParent(&window);
  GtkWidget* topWidget = top ? top->GetHandle() : nullptr;
  if (!top || !ShownNativeWindow(*top) || gtk_window_is_active(GTK_WINDOW(topWidget))) {
    window.SetFocus();
    return;
  }
  AskForKeyboard(*top);
  if (!TakePending(G_OBJECT(topWidget)))
    g_signal_connect(topWidget, "notify::is-active", G_CALLBACK(&OnActiveChanged), nullptr);
  g_object_set_data_full(G_OBJECT(topWidget), kPendingKey,
                         std::make_unique<Pending>(Pending{&window}).release(),
                         [](void* p) { delete static_cast<Pending*>(p); });
}

} // namespace platform::wx
