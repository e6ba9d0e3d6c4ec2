// CCourtDlg: the choice of the subject card's court rank, dialog 151.
#pragma once

#include "reading/SubjectDlg.h"

class CCourtDlg : public CSubjectDlg {
public:
  explicit CCourtDlg(CWnd* parent = nullptr);
  ~CCourtDlg() override;

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
};
