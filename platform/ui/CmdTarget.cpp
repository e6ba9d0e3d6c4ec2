// Finding and running handlers in message maps.
#include "platform/ui/CmdTarget.h"

#include "platform/ui/CmdUI.h"

// Finds handlers by walking the chain of message maps from the most derived class down to this
// empty root, whose null base ends the walk. OnCmdMsg turns the code it is given into the kind of
// entry to look for, then runs that entry's thunk unless it is only probing.
const platform::MessageMap* CCmdTarget::GetThisMessageMap() {
  static const platform::MessageMap root{nullptr, {}};
  return &root;
}

const platform::MessageEntry* CCmdTarget::FindEntry(platform::EntryKind kind, UINT code,
                                                    UINT notify) const {
  for (const auto* map = GetMessageMap(); map; map = map->base) {
    for (const auto& entry : map->entries) {
      // The first match wins, so a derived class's entry hides its base's. The notification code
      // is compared for Notify entries alone.
      if (entry.kind == kind && entry.code == code &&
          (kind != platform::EntryKind::Notify || entry.notify == notify))
        return &entry;
    }
  }
  return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, CCmdUI* pUI, bool probe) {
  using platform::EntryKind;
  const platform::MessageEntry* entry = nullptr;
  if (nCode == CN_COMMAND) {
    // A button's click notification is 0 as well, so it counts as that control's command.
    entry = FindEntry(EntryKind::Command, nID);
    if (!entry) entry = FindEntry(EntryKind::Notify, nID, 0);
  } else if (nCode == CN_UPDATE_COMMAND_UI) {
    entry = FindEntry(EntryKind::UpdateCommandUI, nID);
  } else {
    entry = FindEntry(EntryKind::Notify, nID, static_cast<UINT>(nCode));
  }
  if (!entry) return FALSE;
  if (!probe) {
    platform::MessageArgs args;
    args.cmdUI = pUI;
    entry->thunk(*this, args);
  }
  // TRUE means that an entry exists, whatever its handler did.
  return TRUE;
}
