// Shortcut menus: built item by item, tracked by the host.
#include "platform/ui/PopupMenu.h"

#include "platform/ui/Host.h"
#include "platform/ui/Wnd.h"

// Collects items in popup_ and passes the whole popup to the host, then either returns the chosen
// command or sends it to the owner.
BOOL CMenu::CreatePopupMenu() {
  popup_ = {};
  return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT id, std::string_view text) {
  platform::Menu::Item item;
  item.separator = (flags & MF_SEPARATOR) != 0;
  item.grayed = (flags & MF_GRAYED) != 0;
  // A separator drops the caller's id, so it carries 0, the value TrackPopupMenu reads as no
  // choice.
  item.id = item.separator ? 0 : id;
  item.text = item.separator ? std::string() : std::string(text);
  popup_.items.push_back(std::move(item));
  return TRUE;
}

UINT CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner) {
  if (!owner || !owner->m_hWnd) return 0;
  const UINT chosen = platform::AfxGetHost().TrackPopupMenu(owner->m_hWnd, popup_, CPoint(x, y));
  if (flags & TPM_RETURNCMD) return chosen;
  if (chosen != 0) owner->SendMessage(WM_COMMAND, chosen, 0);
  return chosen != 0;
}
