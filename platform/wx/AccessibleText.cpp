// The accessible name and description of a window through its GTK widgets' ATK objects.
#include "platform/wx/AccessibleText.h"

#include "platform/wx/Text.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace platform::wx {

void SetAccessibleText(wxWindow& window, std::string_view name, std::string_view description) {
  GtkWidget* focus = window.m_wxwindow ? window.m_wxwindow : window.m_widget;
  AtkObject* accessible = focus ? gtk_widget_get_accessible(focus) : nullptr;
  if (!accessible) return;
  // ATK speaks UTF-8; the framework's texts are the program's single-byte ones.
  atk_object_set_name(accessible, ToWx(name).utf8_str());
  atk_object_set_description(accessible, ToWx(description).utf8_str());
}

} // namespace platform::wx
