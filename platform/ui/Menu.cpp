// Turning a menu resource into a menu the framework can change.
#include "platform/ui/Menu.h"

namespace platform {

Menu Menu::FromResource(const MenuResource& resource) {
  Menu menu;
  menu.resourceId = resource.id;
  for (const auto& popup : resource.popups) {
    Popup& out = menu.popups.emplace_back();
    out.text = popup.text;
    for (const auto& item : popup.items) {
      out.items.push_back({std::string(item.text), item.id, (item.flags & MF_SEPARATOR) != 0,
                           (item.flags & MF_GRAYED) != 0});
    }
  }
  return menu;
}

} // namespace platform
