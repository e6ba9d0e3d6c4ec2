// The accessible name and description of a window, through its GTK widget's ATK object.
#include "platform/wx/AccessibleText.h"

#include "platform/wx/Text.h"

#include <string>

#include <gtk/gtk.h>
#include <wx/window.h>

namespace platform::wx {
namespace {

// The widget that takes the focus and the pointer: the client area of a window of wx's own
// class, the native widget of any other.
GtkWidget* FocusWidget(wxWindow& window) {
  return window.m_wxwindow ? window.m_wxwindow : window.m_widget;
}

AtkObject* AccessibleOf(wxWindow& window) {
  GtkWidget* widget = FocusWidget(window);
  return widget ? gtk_widget_get_accessible(widget) : nullptr;
}

std::string_view Text(const char* text) {
  return text ? std::string_view(text) : std::string_view();
}

} // namespace

void SetAccessibleText(wxWindow& window, std::string_view name, std::string_view description) {
  AtkObject* accessible = AccessibleOf(window);
  if (!accessible) return;
  // ATK speaks UTF-8; the framework's texts are the program's single-byte ones.
  atk_object_set_name(accessible, ToWx(name).utf8_str());
  atk_object_set_description(accessible, ToWx(description).utf8_str());
}

std::string_view AccessibleName(wxWindow& window) {
  AtkObject* accessible = AccessibleOf(window);
  return accessible ? Text(atk_object_get_name(accessible)) : std::string_view();
}

std::string_view AccessibleDescription(wxWindow& window) {
  AtkObject* accessible = AccessibleOf(window);
  return accessible ? Text(atk_object_get_description(accessible)) : std::string_view();
}

} // namespace platform::wx
