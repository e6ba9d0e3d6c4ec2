// The accessible name and description of a window, through its GTK widget's ATK object.
#include "platform/wx/AccessibleText.h"

#include "platform/wx/Text.h"

#include <string>

#include <gtk/gtk.h>
#include <wx/window.h>

namespace platform::wx {
namespace {

// The outermost widget: for a canvas with scroll bars the scrolled window around the drawing
// area, whose own accessible then keeps GTK's default description, the tip shown now.
GtkWidget* OuterWidget(wxWindow& window) {
  return window.m_widget;
}

AtkObject* AccessibleOf(wxWindow& window) {
  GtkWidget* widget = OuterWidget(window);
  return widget ? gtk_widget_get_accessible(widget) : nullptr;
}

} // namespace

void SetAccessibleText(wxWindow& window, std::string_view name, std::string_view description) {
  AtkObject* accessible = AccessibleOf(window);
  if (!accessible) return;
  // ATK speaks UTF-8; the framework's texts are the program's single-byte ones.
  atk_object_set_name(accessible, ToWx(name).utf8_str());
  atk_object_set_description(accessible, ToWx(description).utf8_str());
}

} // namespace platform::wx
