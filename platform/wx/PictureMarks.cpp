// Adwaita's check, radio and dash marks from its symbolic pictures.
#include "platform/wx/PictureMarks.h"

#include <cstdlib>
#include <string_view>

#include <gtk/gtk.h>

namespace platform::wx {
namespace {

// Above the theme's (which GTK adds at the settings' priority), below the user's own CSS.
constexpr guint kPriority = GTK_STYLE_PROVIDER_PRIORITY_APPLICATION;

constexpr char kMarks[] = R"css(
check:checked {
  -gtk-icon-source: -gtk-recolor(url("resource:///org/gtk/libgtk/theme/Adwaita/assets/check-symbolic.symbolic.png"));
}
check:indeterminate, radio:indeterminate {
  -gtk-icon-source: -gtk-recolor(url("resource:///org/gtk/libgtk/theme/Adwaita/assets/dash-symbolic.symbolic.png"));
}
radio:checked {
  -gtk-icon-source: -gtk-recolor(url("resource:///org/gtk/libgtk/theme/Adwaita/assets/bullet-symbolic.symbolic.png"));
}
)css";

// GTK_THEME ("Adwaita:dark") wins over the settings, as in GTK itself.
bool ThemeIsAdwaita() {
  constexpr std::string_view kAdwaita = "Adwaita";
  if (const char* forced = std::getenv("GTK_THEME"); forced && *forced) {
    return std::string_view(forced).starts_with(kAdwaita);
  }
  GtkSettings* settings = gtk_settings_get_default();
  if (!settings) return false;
  gchar* name = nullptr;
  g_object_get(settings, "gtk-theme-name", &name, nullptr);
  const bool adwaita = name && std::string_view(name).starts_with(kAdwaita);
  g_free(name);
  return adwaita;
}

} // namespace

void PreferPictureMarks() {
  GdkScreen* screen = gdk_screen_get_default();
  if (!screen || !ThemeIsAdwaita()) return;
  GtkCssProvider* marks = gtk_css_provider_new();
  if (gtk_css_provider_load_from_data(marks, kMarks, -1, nullptr)) {
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(marks), kPriority);
  }
  g_object_unref(marks);
}

} // namespace platform::wx
