// CWinApp: the application. It starts up (InitInstance), runs the host's message loop, owns the
// document templates and the recent-file list, and answers the standard file commands.
#pragma once

#include "platform/base/String.h"
#include "platform/ui/RecentFileList.h"
#include "platform/ui/WinThread.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CCommandLineInfo;
class CDocTemplate;
class CDocument;

class CWinApp : public CWinThread {
public:
  // No name: the name comes from the application-title string when the program starts.
  explicit CWinApp(const char* lpszAppName = nullptr);
  ~CWinApp() override;

  const char* m_pszAppName = nullptr;
  const char* m_pszExeName = nullptr;
  int m_nNumPreviewPages = 0;

  virtual BOOL InitInstance() { return TRUE; }
  // Saves the profile; the result is the program's exit code.
  virtual int ExitInstance();
  // The host's message loop, until the main frame has gone; then ExitInstance.
  virtual int Run();

  void ParseCommandLine(CCommandLineInfo& rCmdInfo);
  // FALSE ends the program: a file that could not be opened, a printed file, --help, ...
  BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
  BOOL Enable3dControls() { return TRUE; }
  void LoadStdProfileSettings(UINT nMaxMRU = 4);
  void SaveStdProfileSettings();

  // Takes ownership of the template.
  void AddDocTemplate(CDocTemplate* pTemplate);
  const std::vector<std::unique_ptr<CDocTemplate>>& GetDocTemplates() const { return templates_; }
  // The document for that file: one already open, or a new one; nullptr when it can't be opened.
  virtual CDocument* OpenDocumentFile(const char* lpszFileName);
  virtual void AddToRecentFileList(const char* lpszPathName);
  const CRecentFileList* GetRecentFileList() const {
    return recentFiles_ ? &*recentFiles_ : nullptr;
  }
  BOOL SaveAllModified();
  void CloseAllDocuments(BOOL endSession);

  BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pUI, bool probe = false) override;

  // Handlers for the program's message map to bind.
  void OnFileNew();
  void OnFileOpen();
  void OnFilePrintSetup();
  void OnAppExit();

  // SIGTERM, SIGINT or SIGHUP, handed over by the host from its message loop: the run ends as
  // File Exit ends it, with 128 + `signal` as its exit code. Inside a modal loop (a dialog still
  // on the stack) no window can close safely: the profile is written and the process ends there.
  void EndOnSignal(int signal, bool insideModalLoop);

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  // ID_FILE_MRU_FILE1 + index: opens that entry; one that fails to open leaves the list.
  void OnOpenRecentFile(int index);

private:
  friend int AfxWinMain(int argc, char** argv);
  friend std::optional<int> AfxAnswerCommandLine(int argc, char** argv);
  // Takes the command line and settles the application's name.
  void Start(int argc, char** argv);
  void OnUpdateFrameMenus() const;

  std::string appName_;
  std::string exeName_;
  std::vector<std::string> args_; // without the program's own name
  std::vector<std::unique_ptr<CDocTemplate>> templates_;
  std::optional<CRecentFileList> recentFiles_;
  bool profileLoaded_ = false;
  int previewPagesRead_ = 0;    // what the profile said at the start
  std::optional<int> exitCode_; // set when the run ends on purpose before the loop or on a signal
};

// The application object, or nullptr when there is none (tests of windows alone).
CWinApp* AfxGetApp();
