// CMenu as a shortcut menu: items appended one by one, shown at a point of the screen; the
// command chosen goes to the owner window as WM_COMMAND, as a menu bar's would.
#pragma once

#include "platform/base/Types.h"
#include "platform/ui/Menu.h"

#include <string_view>

class CWnd;

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

class CMenu {
public:
  BOOL CreatePopupMenu();
  BOOL AppendMenu(UINT flags, UINT id = 0, std::string_view text = {});
  // Shows the menu with its top-left corner at the screen point. With TPM_RETURNCMD the command
  // chosen is the result and nothing is sent; else it goes to `owner` and the result is whether
  // one was chosen.
  UINT TrackPopupMenu(UINT flags, int x, int y, CWnd* owner);
  const platform::Menu::Popup& Items() const { return popup_; }

private:
  platform::Menu::Popup popup_;
};
