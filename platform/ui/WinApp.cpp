// The application: command line, shell commands, profile, templates and the file commands.
#include "platform/ui/WinApp.h"

#include "platform/base/Resources.h"
#include "platform/base/Utf8Path.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/CommandLineInfo.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/View.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// What --help and --version print is checked as it leaves, as cat and git check theirs: a failed
// write is one line on standard error and exit 1.
int Answered(const char* exeName) {
#ifdef _WIN32
  if (_fileno(stdout) < 0) return 0; // a program without a console has no output to fail
#endif
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  std::fprintf(stderr, "%s: can't write standard output: %s\n", exeName,
               errno ? std::strerror(errno) : "the write failed");
  return 1;
}

constexpr const char* kRecentSection = "Recent File List";
constexpr const char* kSettingsSection = "Settings";
constexpr int kMaxRecentFiles = 16; // ID_FILE_MRU_FILE1 to ID_FILE_MRU_FILE16

bool IsFlag(std::string_view arg) {
  if (arg.size() >= 2 && arg[0] == '-') return true;
#if defined(_WIN32)
  // "/p" is an option, "/data/reading.txt" (a path from the root) is not.
  if (arg.size() >= 2 && arg[0] == '/')
    return arg.find_first_of("/\\", 1) == std::string_view::npos;
#endif
  return false;
}

std::string_view FlagName(std::string_view arg) {
  arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
  return arg;
}

} // namespace

CWinApp* AfxGetApp() {
  return dynamic_cast<CWinApp*>(AfxGetThread());
}

CWinApp::CWinApp(const char* lpszAppName) {
  if (lpszAppName) {
    appName_ = lpszAppName;
    m_pszAppName = appName_.c_str();
  }
}

CWinApp::~CWinApp() = default;

const platform::MessageMap* CWinApp::GetThisMessageMap() {
  static constexpr std::array kEntries = {
      ON_COMMAND<&CWinApp::OnAppExit>(ID_APP_EXIT),
  };
  static const platform::MessageMap map{CWinThread::GetThisMessageMap(), kEntries};
  return &map;
}

void CWinApp::Start(int argc, char** argv) {
  exeName_ = argc > 0 && argv[0] ? platform::Utf8OfPath(platform::PathOfUtf8(argv[0]).stem()) : "";
  m_pszExeName = exeName_.c_str();
  args_.assign(argv + (argc > 0 ? 1 : 0), argv + std::max(argc, 0));
  if (!m_pszAppName) {
    appName_ = std::string(platform::AfxFindString(AFX_IDS_APP_TITLE).value_or(exeName_));
    m_pszAppName = appName_.c_str();
  }
}

int CWinApp::Run() {
  platform::AfxGetHost().Run();
  return ExitInstance();
}

int CWinApp::ExitInstance() {
  SaveStdProfileSettings();
  return exitCode_.value_or(0);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
  bool options = true;
  for (std::size_t i = 0; i < args_.size(); ++i) {
    const std::string& arg = args_[i];
    const BOOL last = i + 1 == args_.size();
    if (options && arg == "--") {
      // What follows is a file, whatever it looks like.
      options = false;
      if (last) rCmdInfo.ParseParam("", FALSE, TRUE);
      continue;
    }
    const bool flag = options && IsFlag(arg);
    const std::string name(flag ? FlagName(arg) : std::string_view(arg));
    rCmdInfo.ParseParam(name.c_str(), flag, last);
  }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
  const char* exe = m_pszExeName && *m_pszExeName ? m_pszExeName : "quorvel";
  switch (rCmdInfo.m_nShellCommand) {
  case CCommandLineInfo::FileNew:
    OnFileNew();
    return m_pMainWnd != nullptr;
  case CCommandLineInfo::FileOpen:
    return OpenDocumentFile(rCmdInfo.m_strFileName.GetString()) != nullptr;
  case CCommandLineInfo::FilePrint:
  case CCommandLineInfo::FilePrintTo: {
    CDocument* document = OpenDocumentFile(rCmdInfo.m_strFileName.GetString());
    if (!document) return FALSE;
    // The view prints on the default printer, without a dialog; the run ends after it, and
    // says by its exit code whether the pages went out, whatever the user was shown.
    exitCode_ = 1;
    for (CView* view : document->GetViews()) {
      view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
      if (view->LastPrintDone()) exitCode_ = 0;
      break;
    }
    return FALSE;
  }
  case CCommandLineInfo::AppShowHelp:
    std::printf("Usage: %s [options] [FILE]\n"
                "  FILE               open FILE in a new window\n"
                "  -p, --print FILE   print FILE on the default printer, then end\n"
                "  --nosplash         start without the splash picture\n"
                "  --deck DIR         show the cards of the deck in DIR (kept for next time)\n"
                "  --help             show this help, then end\n"
                "  --version          show the version, then end\n"
                "  --                 end of options: what follows is a file name\n",
                exe);
    exitCode_ = Answered(exe);
    return FALSE;
  case CCommandLineInfo::AppShowVersion: {
    const std::string version = platform::AfxGetProductVersion();
    std::printf("%s%s%s\n", m_pszAppName ? m_pszAppName : "", version.empty() ? "" : " ",
                version.c_str());
    exitCode_ = Answered(exe);
    return FALSE;
  }
  case CCommandLineInfo::AppBadParameters:
    std::fprintf(stderr, "%s: %s (try --help)\n", exe, rCmdInfo.m_strError.GetString());
    exitCode_ = 2;
    return FALSE;
  default:
    return TRUE;
  }
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
  auto& profile = platform::AfxGetHost().Profile();
  profileLoaded_ = true;
  recentFiles_.emplace(ID_FILE_MRU_FILE1, kRecentSection, "File%d",
                       std::min(static_cast<int>(nMaxMRU), kMaxRecentFiles));
  recentFiles_->ReadList(profile);
  m_nNumPreviewPages = 0;
  if (!profile.Readable()) return;
  if (const auto pages = profile.GetString(kSettingsSection, "PreviewPages")) {
    int value = 0;
    const auto [end, error] = std::from_chars(pages->data(), pages->data() + pages->size(), value);
    if (error == std::errc{} && end == pages->data() + pages->size() && value >= 0)
      m_nNumPreviewPages = value;
  }
  previewPagesRead_ = m_nNumPreviewPages;
}

void CWinApp::SaveStdProfileSettings() {
  if (!profileLoaded_) return;
  auto& profile = platform::AfxGetHost().Profile();
  // What is there now, another program's or the user's changes included, is what this run's
  // changes go onto.
  profile.Refresh();
  // A profile that could not be read keeps what it holds: the program never saw it.
  if (!profile.Readable()) return;
  if (recentFiles_) {
    recentFiles_->ReadList(profile);
    recentFiles_->WriteList(profile);
  }
  // Written only when this run changed it: a value the user put there meanwhile stays.
  if (m_nNumPreviewPages != previewPagesRead_)
    profile.WriteString(kSettingsSection, "PreviewPages", std::to_string(m_nNumPreviewPages));
  if (profile.Flush() && recentFiles_) recentFiles_->Saved();
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
  templates_.emplace_back(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(const char* lpszFileName) {
  if (!lpszFileName || templates_.empty()) return nullptr;
  const CString path = AfxFullPath(CString(lpszFileName));
  // A file already open is shown, not opened twice.
  for (const auto& docTemplate : templates_) {
    for (CDocument* document : docTemplate->GetDocuments()) {
      if (!AfxComparePath(document->GetPathName(), path)) continue;
      for (CView* view : document->GetViews()) {
        if (CFrameWnd* frame = AfxGetParentFrame(view)) {
          frame->ActivateFrame();
          break;
        }
      }
      AddToRecentFileList(path.GetString());
      return document;
    }
  }
  return templates_.front()->OpenDocumentFile(path.GetString());
}

void CWinApp::AddToRecentFileList(const char* lpszPathName) {
  if (!recentFiles_) return;
  recentFiles_->Add(lpszPathName);
  // Written now, not only at the end: a run that is killed keeps its recent files.
  SaveStdProfileSettings();
  OnUpdateFrameMenus();
}

void CWinApp::OnUpdateFrameMenus() const {
  if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd)) frame->OnUpdateFrameMenu();
}

BOOL CWinApp::SaveAllModified() {
  for (const auto& docTemplate : templates_) {
    if (!docTemplate->SaveAllModified()) return FALSE;
  }
  return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL endSession) {
  for (const auto& docTemplate : templates_)
    docTemplate->CloseAllDocuments(endSession);
}

BOOL CWinApp::OnCmdMsg(UINT nID, int nCode, CCmdUI* pUI, bool probe) {
  // The recent-file entries: a command for each entry the list holds.
  if (recentFiles_ && nID >= ID_FILE_MRU_FILE1 && nID <= ID_FILE_MRU_LAST &&
      (nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI)) {
    const int index = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    if (index >= recentFiles_->GetCount()) return CWinThread::OnCmdMsg(nID, nCode, pUI, probe);
    if (nCode == CN_UPDATE_COMMAND_UI) {
      if (pUI && !probe) pUI->Enable(TRUE);
    } else if (!probe) {
      OnOpenRecentFile(index);
    }
    return TRUE;
  }
  return CWinThread::OnCmdMsg(nID, nCode, pUI, probe);
}

void CWinApp::OnOpenRecentFile(int index) {
  const CString path = (*recentFiles_)[index];
  if (OpenDocumentFile(path.GetString())) return;
  // It can't be opened any more (the document said why): it leaves the list.
  for (int i = 0; i < recentFiles_->GetCount(); ++i) {
    if (AfxComparePath((*recentFiles_)[i], path)) {
      recentFiles_->Remove(i);
      break;
    }
  }
  SaveStdProfileSettings();
  OnUpdateFrameMenus();
}

void CWinApp::OnFileNew() {
  if (!templates_.empty()) templates_.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
  platform::FileDialogSpec request;
  request.title = "Open";
  request.filter = "All Files (*.*)";
  const auto chosen =
      platform::AfxGetHost().ChooseFile(m_pMainWnd ? m_pMainWnd->m_hWnd : HWND{}, request);
  if (chosen && !chosen->empty()) OpenDocumentFile(chosen->c_str());
}

void CWinApp::OnFilePrintSetup() {
  platform::AfxGetHost().PrintSetup(m_pMainWnd ? m_pMainWnd->m_hWnd : HWND{});
}

void CWinApp::OnAppExit() {
  if (m_pMainWnd) {
    m_pMainWnd->SendMessage(WM_CLOSE);
  } else {
    platform::AfxGetHost().Quit();
  }
}

void CWinApp::EndOnSignal(int signal, bool insideModalLoop) {
  exitCode_ = 128 + signal;
  if (insideModalLoop) {
    SaveStdProfileSettings();
    std::fflush(nullptr);
    std::_Exit(*exitCode_);
  }
  OnAppExit();
}
