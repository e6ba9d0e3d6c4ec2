// CCourtDlg: the choice of the subject card's court rank, dialog 151.
#pragma once

#include "platform/ui/Dialog.h"
#include "reading/SubjectChoice.h"

class CCourtDlg : public CDialog {
public:
  explicit CCourtDlg(CWnd* parent = nullptr);
  ~CCourtDlg() override;

  // The CourtRank of the radio button clicked last, or NoChoice; read after DoModal.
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
