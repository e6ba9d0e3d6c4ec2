// Start-up in its order, the message filter, the command map and the About box.
#include "app/QuorvelApp.h"

#include "app/AboutBox.h"
#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/QuorvelDoc.h"
#include "app/SplashWindow.h"
#include "platform/base/Resources.h"
#include "platform/ui/CommandLineInfo.h"
#include "platform/ui/MultiDocTemplate.h"
#include "res/ProgramResources.h"
#include "res/resource.h"
#include "view/QuorvelView.h"
#include "view/UserDeck.h"

#include <array>
#include <cstdio>
#include <memory>

CQuorvelApp theApp;

const platform::MessageMap* CQuorvelApp::GetThisMessageMap() {
  static constexpr std::array entries = {
      ON_COMMAND<&CQuorvelApp::OnAbout>(ID_APP_ABOUT),
      ON_COMMAND<&CWinApp::OnFileNew>(ID_FILE_NEW),
      ON_COMMAND<&CWinApp::OnFileOpen>(ID_FILE_OPEN),
      ON_COMMAND<&CWinApp::OnFilePrintSetup>(ID_FILE_PRINT_SETUP),
  };
  static const platform::MessageMap map{CWinApp::GetThisMessageMap(), entries};
  return &map;
}

// No name: the framework takes it from AFX_IDS_APP_TITLE.
CQuorvelApp::CQuorvelApp() {
  // The one place the program's resources are installed.
  platform::AfxSetResourceSet(&res::ProgramResources());
}

CQuorvelApp::~CQuorvelApp() = default;

BOOL CQuorvelApp::InitInstance() {
  // The splash is decided before anything else is made.
  {
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    CSplashWindow::SetSplashEnabled(cmdInfo.m_bShowSplash);
  }

  Enable3dControls();
  LoadStdProfileSettings(4);

  // The application owns the template from here.
  AddDocTemplate(std::make_unique<CMultiDocTemplate>(IDR_QUORVETYPE, RUNTIME_CLASS<CQuorvelDoc>(),
                                                     RUNTIME_CLASS<CChildFrame>(),
                                                     RUNTIME_CLASS<CQuorvelView>())
                     .release());

  auto* mainFrame = new CMainFrame;
  if (!mainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr,
                            nullptr)) {
    return FALSE;
  }
  m_pMainWnd = mainFrame;

  CCommandLineInfo cmdInfo;
  ParseCommandLine(cmdInfo);
  const std::string deckTold = UseDeck(cmdInfo);
  if (!ProcessShellCommand(cmdInfo)) return FALSE;

  // Maximised whatever show state the program was started with.
  mainFrame->ShowWindow(SW_SHOWMAXIMIZED);
  mainFrame->UpdateWindow();
  // Once the frame shows, so that its first prompt does not cover it.
  if (!deckTold.empty()) mainFrame->SetMessageText(deckTold.c_str());
  return TRUE;
}

std::string CQuorvelApp::UseDeck(const CCommandLineInfo& cmdInfo) {
  platform::ProfileStore& profile = platform::AfxGetHost().Profile();
  std::string folder = cmdInfo.m_strDeckFolder.str();
  if (!folder.empty()) {
    // Onto what the profile holds now; one that could not be read is never written over.
    profile.Refresh();
    if (profile.Readable()) {
      profile.WriteString(userdeck::kProfileSection, userdeck::kProfileFolder, folder);
      profile.Flush();
    }
  } else if (const auto kept =
                 profile.GetString(userdeck::kProfileSection, userdeck::kProfileFolder)) {
    folder = *kept;
  }
  if (folder.empty()) return {};
  const platform::WindowPeer* main = m_pMainWnd ? m_pMainWnd->GetPeer() : nullptr;
  std::string told = userdeck::UseDeck(folder, main ? main->Scale() : 1.0);
  if (!told.empty() && cmdInfo.m_nShellCommand == CCommandLineInfo::FilePrint) {
    // A printing run shows no window: the word goes where its other words go.
    std::fprintf(stderr, "%s: %s\n", m_pszExeName && *m_pszExeName ? m_pszExeName : "quorvel",
                 told.c_str());
    return {};
  }
  return told;
}

BOOL CQuorvelApp::PreTranslateMessage(MSG* pMsg) {
  CSplashWindow::FilterAppMessage(pMsg);
  return CWinApp::PreTranslateMessage(pMsg);
}

void CQuorvelApp::OnAbout() {
  CAboutBox aboutBox;
  aboutBox.DoModal();
}
