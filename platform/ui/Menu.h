// A menu bar as the host shows it: popups of items, built from a menu resource and changed by
// the framework (the recent-file entries).
#pragma once

#include "platform/base/ResourceTypes.h"

#include <string>
#include <vector>

namespace platform {

struct Menu {
  struct Item {
    std::string text; // "&New\tCtrl+N": '&' marks the mnemonic, a tab the key text
    UINT id = 0;
    bool separator = false;
    bool grayed = false;
    friend bool operator==(const Item&, const Item&) = default;
  };
  struct Popup {
    std::string text;
    std::vector<Item> items;
    friend bool operator==(const Popup&, const Popup&) = default;
  };
  int resourceId = 0;
  std::vector<Popup> popups;

  static Menu FromResource(const MenuResource& resource);
  friend bool operator==(const Menu&, const Menu&) = default;
};

} // namespace platform
