// CQuorvelApp: the application: start-up, the splash's message filter and the About box.
#pragma once

#include "platform/ui/WinApp.h"

class CQuorvelApp : public CWinApp {
public:
  CQuorvelApp();
  ~CQuorvelApp() override;

  BOOL InitInstance() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  void OnAbout();
};

// The one application object of the process.
extern CQuorvelApp theApp;
