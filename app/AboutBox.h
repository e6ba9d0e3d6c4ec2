// CAboutBox: the About box, dialog 100, with the portrait and the version line.
#pragma once

#include "platform/ui/Dialog.h"

class CAboutBox : public CDialog {
public:
  CAboutBox();
  ~CAboutBox() override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
