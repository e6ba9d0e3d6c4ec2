// CButton: a push button, default push button or auto radio button of a dialog.
#pragma once

#include "platform/ui/DialogControl.h"

inline constexpr DWORD BS_TYPEMASK = 0x000F;
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;

class CButton : public CDialogControl {
public:
  CButton() = default;

  // The framework keeps the check state; the host only shows it.
  int GetCheck() const { return checked_ ? BST_CHECKED : BST_UNCHECKED; }
  void SetCheck(int check);
  UINT GetButtonStyle() const { return GetStyle() & BS_TYPEMASK; }

  // A click reported by the host: an auto radio button checks itself and unchecks the other
  // radio buttons of its group (the controls from one WS_GROUP to the next).
  void OnClicked();

protected:
  void OnCreateControl() override;

private:
  bool checked_ = false;
};
