// CSuitDlg: the choice of the subject card's suit, dialog 141.
#pragma once

#include "reading/SubjectDlg.h"

class CSuitDlg : public CSubjectDlg {
public:
  explicit CSuitDlg(CWnd* parent = nullptr);
  ~CSuitDlg() override;

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
};
