// The wx host's shortcut menus and clipboard.
#include "platform/wx/Text.h"
#include "platform/wx/WxHost.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>

namespace platform::wx {

UINT WxHost::TrackPopupMenu(HWND owner, const Menu::Popup& menu, CPoint screen) {
  wxWindow* window = Window(owner);
  if (!window) return 0;
  // wx ids of our own, 1 up, so no command lands on one of wx's stock ids.
  wxMenu popup;
  for (std::size_t k = 0; k < menu.items.size(); ++k) {
    const Menu::Item& item = menu.items[k];
    if (item.separator) {
      popup.AppendSeparator();
      continue;
    }
    wxMenuItem* made = popup.Append(static_cast<int>(k) + 1, ToWx(item.text));
    made->Enable(!item.grayed);
  }
  const int chosen = window->GetPopupMenuSelectionFromUser(
      popup, window->ScreenToClient(wxPoint(screen.x, screen.y)));
  if (chosen < 1 || chosen > static_cast<int>(menu.items.size())) return 0;
  return menu.items[static_cast<std::size_t>(chosen - 1)].id;
}

bool WxHost::SetClipboardText(std::string_view text) {
  wxClipboardLocker open(wxTheClipboard);
  if (!open) return false;
  const bool put = wxTheClipboard->SetData(new wxTextDataObject(ToWx(text)));
  // Kept for other programs when this one ends, where a clipboard manager runs.
  wxTheClipboard->Flush();
  return put;
}

} // namespace platform::wx
