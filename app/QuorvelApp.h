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

private:
  // The user's own deck: the folder given on the command line (kept in the profile for the next
  // run), else the one kept; what the user should know of it is told once.
  void UseDeck(const CCommandLineInfo& cmdInfo);
};

// The one application object of the process.
extern CQuorvelApp theApp;
