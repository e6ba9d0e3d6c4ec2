// Tips through GTK's widgets: a tip goes when the widget under the pointer has none and GTK is
// asked at once what to show there.
#include "platform/wx/ToolTips.h"

#include "platform/wx/Text.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace platform::wx {
namespace {

void HideTipOf(GtkWidget* widget) {
  gtk_widget_set_has_tooltip(widget, FALSE);
  gtk_widget_trigger_tooltip_query(widget);
}

// The widget whose tip GTK would show where the pointer is, or none.
GtkWidget* WidgetWithTipUnderPointer() {
  GdkDisplay* display = gdk_display_get_default();
  GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
  GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
  GdkWindow* under =
      pointer ? gdk_device_get_window_at_position(pointer, nullptr, nullptr) : nullptr;
  gpointer data = nullptr;
  if (under) gdk_window_get_user_data(under, &data);
  for (auto* widget = static_cast<GtkWidget*>(data); widget;
       widget = gtk_widget_get_parent(widget)) {
    if (gtk_widget_get_has_tooltip(widget)) return widget;
  }
  return nullptr;
}

} // namespace

void SetToolTipText(wxWindow& window, std::string_view text) {
  GtkWidget* widget = window.m_widget;
  if (!widget) return;
  if (gtk_widget_get_has_tooltip(widget) && gtk_widget_get_mapped(widget)) HideTipOf(widget);
  gtk_widget_set_tooltip_text(widget, text.empty() ? nullptr : ToWx(text).utf8_str().data());
}

ToolTipPause::ToolTipPause() : widget_(WidgetWithTipUnderPointer()) {
  if (!widget_) return;
  g_object_ref(widget_);
  HideTipOf(widget_);
}

ToolTipPause::~ToolTipPause() {
  if (!widget_) return;
  gtk_widget_set_has_tooltip(widget_, TRUE);
  g_object_unref(widget_);
}

} // namespace platform::wx
