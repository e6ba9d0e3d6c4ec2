// CQuorvelApp: the application: start-up, the splash's message filter and the About box.
#pragma once

#include "platform/ui/WinApp.h"
#include "view/CardCache.h"

class CQuorvelApp : public CWinApp {
public:
  CQuorvelApp();
  ~CQuorvelApp() override;

  BOOL InitInstance() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The card blocks every spread window draws from.
  CCardCache& GetCardCache() { return cards_; }

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  void OnAbout();

private:
  // The user's own deck: the folder given on the command line (kept in the profile for the next
  // run), else the one kept. Gives what the window should tell of it, once (a printing run tells
  // it on stderr itself).
  std::string UseDeck(const CCommandLineInfo& cmdInfo);

  CCardCache cards_;
};

// The one application object of the process.
extern CQuorvelApp theApp;
