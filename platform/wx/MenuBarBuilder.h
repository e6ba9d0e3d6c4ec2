// A wx menu bar from the framework's menu. Keys stay the framework's: items show their key text
// but wx binds no accelerator, so every key is translated once, by the framework.
#pragma once

#include "platform/ui/Menu.h"
#include "platform/wx/CommandIds.h"

#include <set>
#include <string>

class wxMenuBar;

namespace platform::wx {

struct MenuText {
  std::string label;   // with its '&' mnemonic
  std::string keyText; // "Ctrl+N", or empty
  friend bool operator==(const MenuText&, const MenuText&) = default;
};

MenuText SplitMenuText(std::string_view text);

// The bar is the caller's (hand it to a frame). Items take their wx ids from `ids`; those in
// `checkable` can show a check mark.
wxMenuBar* BuildMenuBar(const Menu& menu, CommandIds& ids, const std::set<UINT>& checkable);

} // namespace platform::wx
