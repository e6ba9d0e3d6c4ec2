// CSuitDlg: the choice of the subject card's suit, dialog 141.
#pragma once

#include "platform/ui/Dialog.h"
#include "reading/SubjectChoice.h"

class CSuitDlg : public CDialog {
public:
  explicit CSuitDlg(CWnd* parent = nullptr);
  ~CSuitDlg() override;

  // The Suit of the radio button clicked last, or NoChoice; read after DoModal.
  int GetChoice() const { return choice; }

  // NoChoice also for a dialog that never opened.
  int choice = NoChoice;

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  BOOL OnInitDialog() override;
  void OnOK() override;

private:
  template <int Code> void OnChoose() { choice = Code; }
};
