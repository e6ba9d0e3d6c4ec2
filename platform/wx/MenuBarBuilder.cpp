// A wx menu bar from the framework's menu.
#include "platform/wx/MenuBarBuilder.h"

#include "platform/wx/MenuKeyText.h"
#include "platform/wx/Text.h"

#include <wx/menu.h>

namespace platform::wx {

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
        wxPopup->AppendSeparator();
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
