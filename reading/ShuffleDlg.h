// CShuffleDlg: the shuffle box with its running progress bar, dialog 181.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/ProgressCtrl.h"

class CShuffleDlg : public CDialog {
public:
  explicit CShuffleDlg(CWnd* parent = nullptr);
  ~CShuffleDlg() override;

  // Bound to control 1012 while the dialog is open.
  CProgressCtrl progress;

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

private:
  void OnTimer(UINT_PTR timerId);
};
