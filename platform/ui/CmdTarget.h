// CCmdTarget: the root of everything that takes commands; finds handlers in message maps.
#pragma once

#include "platform/ui/MessageMap.h"

inline constexpr int CN_COMMAND = 0;
inline constexpr int CN_UPDATE_COMMAND_UI = -1;

class CCmdTarget {
public:
  virtual ~CCmdTarget() = default;

  // Runs the handler for a command (CN_COMMAND), its update handler (CN_UPDATE_COMMAND_UI,
  // pUI set) or a control notification (nCode the notification, for a control id). With `probe`
  // nothing runs: the result tells whether a handler exists. Routing classes override this to
  // pass what they don't handle on to the next target.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pUI, bool probe = false);

protected:
  static const platform::MessageMap* GetThisMessageMap();
  virtual const platform::MessageMap* GetMessageMap() const { return GetThisMessageMap(); }

  // The first entry of this kind and code, from the most derived map to the root.
  const platform::MessageEntry* FindEntry(platform::EntryKind kind, UINT code,
                                          UINT notify = 0) const;
};
