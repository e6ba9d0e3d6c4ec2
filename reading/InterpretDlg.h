// CInterpretDlg: the meaning of one position and of the card on it, dialog 250.
#pragma once

#include "platform/base/String.h"
#include "platform/ui/Dialog.h"

class CInterpretDlg : public CDialog {
public:
  explicit CInterpretDlg(CWnd* parent = nullptr);
  ~CInterpretDlg() override;

  // Assigned before each DoModal; shown in controls 1014 and 1015.
  CString positionMeaning;
  CString cardMeaning;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
