// CCmdUI: asks the command targets whether a menu item or a tool-bar button is enabled.
#pragma once

#include "platform/base/Types.h"

class CCmdTarget;

class CCmdUI {
public:
  explicit CCmdUI(UINT id) : m_nID(id) {}
  virtual ~CCmdUI() = default;

  UINT m_nID;

  virtual void Enable(BOOL on = TRUE) {
    enabled_ = on != FALSE;
    enableChanged_ = true;
  }
  virtual void SetCheck(int check = 1) {
    checked_ = check != 0;
    checkSet_ = true;
  }

  // Routes the update through `target`; a command nobody updates is enabled exactly when some
  // target handles it.
  void DoUpdate(CCmdTarget& target);

  bool IsEnabled() const { return enabled_; }
  bool IsChecked() const { return checked_; }
  // Whether an update handler set a check state: only such an item is a check item.
  bool IsCheckSet() const { return checkSet_; }

private:
  bool enabled_ = false;
  bool checked_ = false;
  bool enableChanged_ = false;
  bool checkSet_ = false;
};
