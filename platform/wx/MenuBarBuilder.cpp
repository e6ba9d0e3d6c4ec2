// A wx menu bar from the framework's menu.
#include "platform/wx/MenuBarBuilder.h"

#include "platform/wx/MenuKeyText.h"
#include "platform/wx/Text.h"

#include <wx/menu.h>

#include <gtk/gtk.h>

namespace platform::wx {
namespace {

// GTK draws a separator as a line with no room around it: at the top of a popup it lies on the
// popup's own border and cannot be seen. It gets room there, as other separators have
// the items around them: room above it and below.
void ShowAtTop(wxMenuItem& separator) {
  static GtkCssProvider* const room = [] {
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, "separator { margin: 4px 0; }", -1, nullptr);
    return css;
  }();
  if (GtkWidget* widget = separator.GetMenuItem())
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(room),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

} // namespace

MenuText SplitMenuText(std::string_view text) {
  const auto tab = text.find('\t');
  if (tab == std::string_view::npos) return {std::string(text), {}};
  return {std::string(text.substr(0, tab)), std::string(text.substr(tab + 1))};
}

wxMenuBar* BuildMenuBar(const Menu& menu, CommandIds& ids, const std::set<UINT>& checkable) {
  auto* bar = new wxMenuBar;
  for (const auto& popup : menu.popups) {
    auto* wxPopup = new wxMenu;
    for (const auto& item : popup.items) {
      if (item.separator) {
        wxMenuItem* separator = wxPopup->AppendSeparator();
        if (&item == &popup.items.front()) ShowAtTop(*separator);
        continue;
      }
      const MenuText text = SplitMenuText(item.text);
      const wxItemKind kind = checkable.count(item.id) ? wxITEM_CHECK : wxITEM_NORMAL;
      wxMenuItem* added = wxPopup->Append(ids.WxIdOf(item.id), ToWx(text.label), wxString(), kind);
      added->Enable(!item.grayed);
      if (!text.keyText.empty()) ShowKeyText(*added, text.keyText);
    }
    bar->Append(wxPopup, ToWx(popup.text));
  }
  return bar;
}

} // namespace platform::wx
