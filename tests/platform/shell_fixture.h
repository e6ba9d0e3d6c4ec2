// The application shell on the headless host: a small resource set in the program's shape, a
// test application with its main frame, child frame, document and view, and a way to run it.
#pragma once

#include "headless_fixture.h"
#include "platform/base/Resources.h"
#include "platform/ui/CommandLineInfo.h"
#include "platform/ui/Document.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

#include <filesystem>
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace shelltest {

inline constexpr UINT ID_DO_READING = 32772;
// Commands handled from the view up to the application: kRouted + n is handled by the first n+1
// of view, document, child frame, main frame and application; kRouted + 5 by none.
inline constexpr UINT kRouted = 40001;

// What the test classes did, in order.
std::vector<std::string>& Events();
const platform::ResourceSet& Resources();

class TestDoc : public CDocument {
public:
  void Serialize(CArchive& ar) override;

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
  void OnRouted() { Events().push_back("document"); }
};

class TestView : public CView {
public:
  void OnDraw(CDC*) override {}
  void OnInitialUpdate() override;

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
  void OnRouted() { Events().push_back("view"); }
  void OnDoReading() { Events().push_back("reading"); }
  void OnFilePrintDirect() {
    Events().push_back("print " + GetDocument()->GetTitle().str());
    OnFilePrint();
  }
};

class TestChildFrame : public CMDIChildWnd {
protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void OnRouted() { Events().push_back("child frame"); }
};

class TestMainFrame : public CMDIFrameWnd {
public:
  CStatusBar statusBar;
  CToolBar toolBar;

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  int OnCreate(LPCREATESTRUCT cs);
  void OnRouted() { Events().push_back("main frame"); }
};

class TestApp : public CWinApp {
public:
  BOOL InitInstance() override;
  BOOL firstShowSplash = FALSE;

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
  void OnRouted() { Events().push_back("application"); }
  void OnAbout() { Events().push_back("about"); }
};

class ShellTest : public HeadlessTest {
protected:
  ShellTest() { Events().clear(); }
  ~ShellTest() override {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  // Runs the application on `args` (after the program's name); `body` runs inside its message
  // loop, which then ends with Exit unless the body ended it. The exit code.
  int RunApp(std::vector<std::string> args, const std::function<void()>& body = {});
  // Runs the application on `args` when start-up is to end it before its message loop.
  int RunWithoutLoop(std::vector<std::string> args);

  TestMainFrame& Main() const { return *dynamic_cast<TestMainFrame*>(app.m_pMainWnd); }
  HWND MainHwnd() const { return Main().m_hWnd; }
  const platform::HeadlessWindow& MainRecord() const { return host.Window(MainHwnd()); }
  // The menu bar's items of one popup, by text.
  std::vector<std::string> MenuTexts(int popup) const;
  std::string StatusPane(int pane) const {
    return MainRecord().statusPanes.at(static_cast<std::size_t>(pane));
  }
  std::vector<std::string> ChildTitles() const;
  // A file in a fresh temporary folder with these bytes.
  // A path in the test's own folder (made on first use), in the platform's own form.
  std::string PathInFolder(const std::string& name);
  std::string MakeFile(const std::string& name, const std::string& bytes);
  static std::string ReadFile(const std::string& path);

  platform::ScopedResourceSet resources{Resources()};
  TestApp app;
  std::string folder_;
};

} // namespace shelltest
