// A GLib emission hook on every widget's button-press-event, turned into framework messages.
#include "platform/wx/PressWatch.h"

#include "platform/ui/Dispatch.h"
#include "platform/wx/InputMessages.h"
#include "platform/wx/WxHost.h"

#include <wx/toplevel.h>
#include <wx/window.h>

#include <gtk/gtk.h>

namespace platform::wx {
namespace {

std::optional<MouseButton> ButtonOf(unsigned gdkButton) {
  switch (gdkButton) {
  case 1:
    return MouseButton::Left;
  case 2:
    return MouseButton::Middle;
  case 3:
    return MouseButton::Right;
  default:
    return std::nullopt;
  }
}

gboolean OnButtonPress(GSignalInvocationHint*, guint count, const GValue* values, gpointer data) {
  if (count < 2) return true;
  const auto* event = static_cast<const GdkEvent*>(g_value_get_boxed(&values[1]));
  if (!event || event->type != GDK_BUTTON_PRESS) return true;
  const GdkEventButton& press = event->button;
  void* widget = nullptr;
  if (press.window) gdk_window_get_user_data(press.window, &widget);
  static_cast<PressWatch*>(data)->Pass(
      widget, {press.time, press.x_root, press.y_root, press.button}, press.state);
  return true; // stay installed
}

} // namespace

PressWatch::PressWatch(const WxHost& host) : host_(host) {
  signal_ = g_signal_lookup("button-press-event", GTK_TYPE_WIDGET);
  hook_ = g_signal_add_emission_hook(signal_, 0, OnButtonPress, this, nullptr);
}

PressWatch::~PressWatch() {
  g_signal_remove_emission_hook(signal_, hook_);
}

bool PressWatch::Pass(void* eventWidget, const Press& press, unsigned modifierState) {
  if (last_ == press) return !Taken(press.time);
  last_ = press;
  taken_.reset();
  const auto button = ButtonOf(press.button);
  if (!button || !eventWidget) return true;
  // Up from the widget the press fell on to the first that is a framework window's, noting a
  // menu bar or a scroll bar on the way: a press on either is one on the window's frame. An open
  // menu is a window of its own.
  std::optional<FramePart> bar;
  std::optional<std::pair<HWND, wxWindow*>> target;
  for (auto* widget = static_cast<GtkWidget*>(eventWidget); widget && !target;
       widget = gtk_widget_get_parent(widget)) {
    if (GTK_IS_MENU(widget)) return true;
    if (GTK_IS_MENU_BAR(widget) && !bar) bar = FramePart::MenuBar;
    if (GTK_IS_SCROLLBAR(widget) && !bar) {
      const bool horizontal =
          gtk_orientable_get_orientation(GTK_ORIENTABLE(widget)) == GTK_ORIENTATION_HORIZONTAL;
      bar = horizontal ? FramePart::HorizontalScrollBar : FramePart::VerticalScrollBar;
    }
    target = host_.TargetOfWidget(widget);
  }
  if (!target) return true;
  const auto [hwnd, window] = *target;
  // A window behind a modal dialog hears nothing, as a disabled one.
  if (const wxWindow* top = wxGetTopLevelParent(window); top && !top->IsEnabled()) return true;
  const int x = static_cast<int>(press.x);
  const int y = static_cast<int>(press.y);
  const Modifiers modifiers{(modifierState & GDK_SHIFT_MASK) != 0,
                            (modifierState & GDK_CONTROL_MASK) != 0,
                            (modifierState & GDK_MOD1_MASK) != 0};
  MSG msg{};
  if (bar) {
    msg = NonClientButtonDownMessage(hwnd, *button, *bar, x, y);
  } else {
    const wxPoint at = window->ScreenToClient(wxPoint(x, y));
    msg = ButtonDownMessage(hwnd, *button, at.x, at.y, modifiers);
  }
  if (AfxPumpMessage(msg)) taken_ = press.time;
  return !Taken(press.time);
}

} // namespace platform::wx
