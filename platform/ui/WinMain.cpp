// The program's start and end around the application object.
#include "platform/ui/WinMain.h"

#include "platform/ui/CommandLineInfo.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

int AfxWinMain(int argc, char** argv) {
  CWinApp* app = AfxGetApp();
  if (!app) return 1;
  app->Start(argc, argv);
  if (app->InitInstance()) return app->Run();
  // Start-up gave up: its main window goes without ending a loop that never ran.
  if (CWnd* main = app->m_pMainWnd) {
    app->m_pMainWnd = nullptr;
    main->DestroyWindow();
  }
  if (!app->exitCode_) app->exitCode_ = 1;
  return app->ExitInstance();
}

std::optional<int> AfxAnswerCommandLine(int argc, char** argv) {
  CWinApp* app = AfxGetApp();
  if (!app) return std::nullopt;
  app->Start(argc, argv);
  CCommandLineInfo cmdInfo;
  app->ParseCommandLine(cmdInfo);
  switch (cmdInfo.m_nShellCommand) {
  case CCommandLineInfo::AppShowHelp:
  case CCommandLineInfo::AppShowVersion:
  case CCommandLineInfo::AppBadParameters:
    app->ProcessShellCommand(cmdInfo);
    return app->exitCode_.value_or(0);
  default:
    return std::nullopt;
  }
}
