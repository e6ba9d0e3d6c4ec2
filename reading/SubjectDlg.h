// CSubjectDlg: what the suit and court dialogs share: the choice of a radio button, reset on
// every opening, and OK refused until one was clicked.
#pragma once

#include "platform/ui/Dialog.h"

inline constexpr int NoChoice = 4;

class CSubjectDlg : public CDialog {
public:
  CSubjectDlg(UINT templateId, CWnd* parent);
  ~CSubjectDlg() override;

  // The code of the radio button clicked last, or NoChoice; read after DoModal.
  int GetChoice() const { return choice; }

  // NoChoice also for a dialog that never opened.
  int choice = NoChoice;

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

  // The radio buttons' click handlers.
  template <int Code> void OnChoose() { choice = Code; }
};
