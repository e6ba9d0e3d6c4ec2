// The shell tests' resources, classes and running of the application.
#include "shell_fixture.h"

#include "gdi_test_pictures.h"
#include "platform/base/Utf8Path.h"
#include "platform/ui/Archive.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/WinMain.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace shelltest {
namespace {

using platform::Accel;
using platform::FCONTROL;
using platform::FVIRTKEY;
using platform::MenuItem;
using platform::MenuPopup;
using platform::MF_GRAYED;
using platform::MF_SEPARATOR;

// The text after a tab only shows the shortcut; the key itself works through kAccels. The greyed
// "Recent File" entry marks the place where the list of recent files is put.
constexpr std::array kFileItems128 = {
    MenuItem{"&New\tCtrl+N", ID_FILE_NEW}, MenuItem{"&Open...\tCtrl+O", ID_FILE_OPEN},
    MenuItem{"", 0, MF_SEPARATOR},         MenuItem{"P&rint Setup...", ID_FILE_PRINT_SETUP},
    MenuItem{"", 0, MF_SEPARATOR},         MenuItem{"Recent File", ID_FILE_MRU_FILE1, MF_GRAYED},
    MenuItem{"", 0, MF_SEPARATOR},         MenuItem{"E&xit", ID_APP_EXIT},
};
constexpr std::array kViewItems128 = {
    MenuItem{"&Toolbar", ID_VIEW_TOOLBAR},
    MenuItem{"&Status Bar", ID_VIEW_STATUS_BAR},
};
constexpr std::array kHelpItems = {MenuItem{"&About Quorvel...", ID_APP_ABOUT}};
// Each label names the first receiver on the command route that handles the id. kRouted is handled
// by all five classes, and every further id by one fewer, until kRouted + 5 has no handler at all.
constexpr std::array kRoutedItems = {
    MenuItem{"View's", kRouted},
    MenuItem{"Document's", kRouted + 1},
    MenuItem{"Child's", kRouted + 2},
    MenuItem{"Main frame's", kRouted + 3},
    MenuItem{"Application's", kRouted + 4},
    MenuItem{"Nobody's", kRouted + 5},
};
constexpr std::array kPopups128 = {
    MenuPopup{"&File", kFileItems128},
    MenuPopup{"&View", kViewItems128},
    MenuPopup{"&Help", kHelpItems},
    MenuPopup{"&Routed", kRoutedItems},
};
constexpr std::array kFileItems129 = {
    MenuItem{"", 0, MF_SEPARATOR},
    MenuItem{"E&xit", ID_APP_EXIT},
};
constexpr std::array kStartItems = {MenuItem{"&Do reading. . .", ID_DO_READING}};
constexpr std::array kPopups129 = {
    MenuPopup{"&File", kFileItems129},
    MenuPopup{"&Start", kStartItems},
    MenuPopup{"&Help", kHelpItems},
};
// Menu 128 comes with the main frame through LoadFrame(128), menu 129 with the document template
// made for 129.
constexpr std::array kMenus = {
    platform::MenuResource{128, kPopups128},
    platform::MenuResource{129, kPopups129},
};

// Save and Undo stand in neither menu, so here they can be reached by key only. Undo has two keys,
// Ctrl+Z and Alt+Backspace.
constexpr std::array kAccels = {
    Accel{FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
    Accel{FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
    Accel{FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
    Accel{FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},
    Accel{FVIRTKEY | platform::FALT, VK_BACK, ID_EDIT_UNDO},
};
constexpr std::array kAccelTables = {platform::AccelTable{128, kAccels}};

constexpr std::array<UINT, 2> kButtons = {ID_DO_READING, ID_APP_ABOUT};
// Two buttons of 16 by 15 pixels need a picture 32 wide, which is the size ToolBarPicture makes.
constexpr std::array kToolBars = {platform::ToolBarResource{129, 129, 16, 15, kButtons}};

// String 129 describes the document type in fields parted by line feeds. The first, the window
// title, is empty; the second, "Quorve", is the base for the names of new documents, hence the
// title "Quorve1". For a command, the part before the line feed goes to the status bar and the
// part after it to the tooltip.
constexpr std::array kStrings = {
    platform::StringResource{128, "Quorvel"},
    platform::StringResource{129, "\nQuorve\nQuorve\n\n\nQuorvel.Document\nQuorve Document"},
    platform::StringResource{ID_DO_READING, "Start the Tarot reading \n Start"},
    platform::StringResource{AFX_IDS_APP_TITLE, "Quorvel"},
    platform::StringResource{AFX_IDS_IDLEMESSAGE, "Ready"},
    platform::StringResource{ID_APP_ABOUT, "Help \nHelp"},
    platform::StringResource{ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    platform::StringResource{ID_FILE_MRU_FILE1, "Open this document"},
    platform::StringResource{ID_FILE_MRU_FILE1 + 1, "Open this document"},
    platform::StringResource{ID_INDICATOR_CAPS, "CAP"},
    platform::StringResource{ID_INDICATOR_NUM, "NUM"},
    platform::StringResource{ID_INDICATOR_SCRL, "SCRL"},
};

constexpr std::array<std::uint8_t, 4> kIconBytes = {0x89, 'P', 'N', 'G'};
constexpr std::array kIcons = {platform::IconResource{128, 32, kIconBytes}};

const std::vector<std::uint8_t>& ToolBarPicture() {
  static const auto bytes = testpictures::EncodeBmp(testpictures::PositionPicture(32, 15));
  return bytes;
}

// The leading separator is the pane for messages; the other three show the state of the lock keys.
constexpr std::array<UINT, 4> kIndicators = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                             ID_INDICATOR_SCRL};

} // namespace

// One log for the whole process, written by the handlers of all the test classes. What came before
// stays in it, so a test that compares it exactly clears it first.
std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

const platform::ResourceSet& Resources() {
  // Static like the set itself, so that the bitmaps live as long as the set that names them.
  static const std::array bitmaps = {platform::BitmapResource{129, ToolBarPicture()}};
  static const platform::ResourceSet set{.bitmaps = bitmaps,
                                         .doubleBitmaps = {},
                                         .icons = kIcons,
                                         .strings = kStrings,
                                         .menus = kMenus,
                                         .accelerators = kAccelTables,
                                         .toolBars = kToolBars,
                                         .dialogs = {},
                                         .version = nullptr};
  return set;
}

// Nothing is read or written; only the direction is logged, which is enough to show that a load or
// a store took place.
void TestDoc::Serialize(CArchive& ar) {
  Events().push_back(ar.IsStoring() ? "store" : "load");
}

const platform::MessageMap* TestDoc::GetThisMessageMap() {
  // kRouted is listed here although the view handles it too: that shows the view being asked
  // before its document.
  static constexpr std::array kEntries = {
      ON_COMMAND<&TestDoc::OnRouted>(kRouted + 1),
      ON_COMMAND<&TestDoc::OnRouted>(kRouted),
  };
  static const platform::MessageMap map{CDocument::GetThisMessageMap(), kEntries};
  return &map;
}

void TestView::OnInitialUpdate() {
  // Logged before the base class runs, and with the title, which shows that the document was
  // already named when its view was first updated.
  Events().push_back("initial update " + GetDocument()->GetTitle().str());
  CView::OnInitialUpdate();
}

const platform::MessageMap* TestView::GetThisMessageMap() {
  static constexpr std::array kEntries = {
      ON_COMMAND<&TestView::OnRouted>(kRouted),
      ON_COMMAND<&TestView::OnDoReading>(ID_DO_READING),
      ON_COMMAND<&TestView::OnFilePrintDirect>(ID_FILE_PRINT_DIRECT),
  };
  static const platform::MessageMap map{CView::GetThisMessageMap(), kEntries};
  return &map;
}

const platform::MessageMap* TestChildFrame::GetThisMessageMap() {
  static constexpr std::array kEntries = {
      ON_COMMAND<&TestChildFrame::OnRouted>(kRouted),
      ON_COMMAND<&TestChildFrame::OnRouted>(kRouted + 1),
      ON_COMMAND<&TestChildFrame::OnRouted>(kRouted + 2),
  };
  static const platform::MessageMap map{CMDIChildWnd::GetThisMessageMap(), kEntries};
  return &map;
}

BOOL TestChildFrame::PreCreateWindow(CREATESTRUCT& cs) {
  // The style is replaced as a whole, not added to, and before the base class sees it. WS_MAXIMIZE
  // makes the child start maximised, and FWS_ADDTOTITLE puts the document's name into the caption.
  cs.style = WS_CHILD | WS_VISIBLE | WS_MAXIMIZE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
  return CMDIChildWnd::PreCreateWindow(cs);
}

const platform::MessageMap* TestMainFrame::GetThisMessageMap() {
  static constexpr std::array kEntries = {
      ON_WM_CREATE<&TestMainFrame::OnCreate>(),
      ON_COMMAND<&TestMainFrame::OnRouted>(kRouted),
      ON_COMMAND<&TestMainFrame::OnRouted>(kRouted + 1),
      ON_COMMAND<&TestMainFrame::OnRouted>(kRouted + 2),
      ON_COMMAND<&TestMainFrame::OnRouted>(kRouted + 3),
  };
  static const platform::MessageMap map{CMDIFrameWnd::GetThisMessageMap(), kEntries};
  return &map;
}

BOOL TestMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style = WS_MAXIMIZE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
  return CMDIFrameWnd::PreCreateWindow(cs);
}

int TestMainFrame::OnCreate(LPCREATESTRUCT cs) {
  Events().push_back("main frame created");
  // The base class sets up the frame's own parts first. Returning -1, here or below, makes the
  // creation of the window fail, and with it LoadFrame.
  if (CMDIFrameWnd::OnCreate(cs) == -1) return -1;
  // LoadToolBar runs only if the bar was created; it needs the tool bar and the bitmap, which
  // share the number 129.
  if (!toolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
      !toolBar.LoadToolBar(129))
    return -1;
  if (!statusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
      !statusBar.SetIndicators(kIndicators.data(), static_cast<int>(kIndicators.size())))
    return -1;
  // The flags are added to the present style, so that CBRS_TOP from the creation is kept.
  toolBar.SetBarStyle(toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
  // Both the bar and the frame must allow docking before DockControlBar is called.
  toolBar.EnableDocking(CBRS_ALIGN_ANY);
  EnableDocking(CBRS_ALIGN_ANY);
  DockControlBar(&toolBar);
  return 0;
}

// The command line is parsed twice, each time into a fresh object: first for the splash flag
// alone, then, once the frame stands, for the command to carry out. Returning FALSE at any step
// ends the run without the main loop.
BOOL TestApp::InitInstance() {
  CCommandLineInfo first;
  ParseCommandLine(first);
  firstShowSplash = first.m_bShowSplash;
  Enable3dControls();
  LoadStdProfileSettings(4);
  // The application takes over the template and deletes it. The classes are passed as runtime
  // classes because the template itself creates a document, a frame and a view for each file.
  AddDocTemplate(new CMultiDocTemplate(129, RUNTIME_CLASS<TestDoc>(),
                                       RUNTIME_CLASS<TestChildFrame>(), RUNTIME_CLASS<TestView>()));
  auto* frame = new TestMainFrame;
  if (!frame->LoadFrame(128)) return FALSE;
  // Set before the shell command is carried out, because the child windows that it opens need the
  // main window as their parent.
  m_pMainWnd = frame;
  CCommandLineInfo info;
  ParseCommandLine(info);
  // A refused file ends up here: the result is FALSE, the loop never starts and "shown" is not
  // logged.
  if (!ProcessShellCommand(info)) return FALSE;
  Events().push_back("shown");
  frame->ShowWindow(SW_SHOWMAXIMIZED);
  frame->UpdateWindow();
  return TRUE;
}

const platform::MessageMap* TestApp::GetThisMessageMap() {
  // The application is the last stop of the route, so it has an entry for each routed id but
  // kRouted + 5.
  static constexpr std::array kEntries = {
      ON_COMMAND<&CWinApp::OnFileNew>(ID_FILE_NEW),
      ON_COMMAND<&CWinApp::OnFileOpen>(ID_FILE_OPEN),
      ON_COMMAND<&CWinApp::OnFilePrintSetup>(ID_FILE_PRINT_SETUP),
      ON_COMMAND<&TestApp::OnAbout>(ID_APP_ABOUT),
      ON_COMMAND<&TestApp::OnRouted>(kRouted),
      ON_COMMAND<&TestApp::OnRouted>(kRouted + 1),
      ON_COMMAND<&TestApp::OnRouted>(kRouted + 2),
      ON_COMMAND<&TestApp::OnRouted>(kRouted + 3),
      ON_COMMAND<&TestApp::OnRouted>(kRouted + 4),
  };
  static const platform::MessageMap map{CWinApp::GetThisMessageMap(), kEntries};
  return &map;
}

namespace {

int CallWinMain(std::vector<std::string> args) {
  // Stands in for the program's path, which argv carries first; the callers pass only the
  // arguments proper.
  args.insert(args.begin(), "/usr/bin/quorvel");
  std::vector<char*> argv;
  // The pointers lead into this function's own copy of the strings, which lives until AfxWinMain
  // has returned.
  for (auto& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  return AfxWinMain(static_cast<int>(args.size()), argv.data());
}

} // namespace

// Runs the whole application with body in place of the main loop, so body finds the windows open
// and the command line carried out. If start-up fails, body is not run. The result is the exit
// code.
int ShellTest::RunApp(std::vector<std::string> args, const std::function<void()>& body) {
  host.SetMainLoop([&](platform::HeadlessHost& h) {
    if (body) body();
    // Ends the run as a user would. A body that has already asked to quit, or has ended the main
    // window, must not be followed by a second exit.
    if (!h.QuitRequested() && app.m_pMainWnd) h.Command(MainHwnd(), ID_APP_EXIT);
  });
  return CallWinMain(std::move(args));
}

// For runs that should end during start-up. Reaching the loop is noted as a failure but does not
// stop the test, so the exit code still comes back.
int ShellTest::RunWithoutLoop(std::vector<std::string> args) {
  host.SetMainLoop([](platform::HeadlessHost&) { ADD_FAILURE() << "the loop must not run"; });
  const int code = CallWinMain(std::move(args));
  // Takes the failing loop out again, so that it can't be met by a later run on the same host.
  host.SetMainLoop(nullptr);
  return code;
}

// The popup is counted from 0, so 0 is File in both menus. A missing menu or a number out of range
// throws instead of giving an empty list.
std::vector<std::string> ShellTest::MenuTexts(int popup) const {
  std::vector<std::string> texts;
  for (const auto& item :
       MainRecord().menu.value().popups.at(static_cast<std::size_t>(popup)).items)
    texts.push_back(item.separator ? "-" : item.text);
  return texts;
}

std::vector<std::string> ShellTest::ChildTitles() const {
  std::vector<std::string> titles;
  for (HWND child : host.FindWindows(platform::WindowKind::MDIChild, MainHwnd()))
    titles.push_back(host.Window(child).title);
  return titles;
}

// The folder is made at the first call and shared by all later ones of the same test. The call
// needs a running test, whose name goes into the folder's name. Nothing is created for the file
// itself; only its path comes back, in UTF-8.
std::string ShellTest::PathInFolder(const std::string& name) {
  if (folder_.empty()) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // One folder, even for a case of a parameterised test ("Name/0").
    std::string test = info->name();
    // A slash would nest a second folder: "Name/0" becomes "Name-0".
    std::ranges::replace(test, '/', '-');
    // The random number keeps runs of the same test side by side out of each other's folders.
    folder_ = (std::filesystem::temp_directory_path() /
               ("quorvel-shell-" + test + "-" + std::to_string(std::random_device{}())))
                  .string();
    // Should the name exist already, its old content goes first, so that the test starts with an
    // empty folder.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  return platform::Utf8OfPath(platform::PathOfUtf8(folder_) / platform::PathOfUtf8(name));
}

std::string ShellTest::MakeFile(const std::string& name, const std::string& bytes) {
  const std::string path = PathInFolder(name);
  // The stream is a temporary and closes at the end of this statement, so the bytes are in the
  // file before the path is handed out. Binary mode keeps line ends as given, and an existing file
  // is replaced.
  std::ofstream(platform::PathOfUtf8(path), std::ios::binary) << bytes;
  return path;
}

// A file that can't be opened gives an empty string, just as an empty file does, so this can't
// show whether a file exists.
std::string ShellTest::ReadFile(const std::string& path) {
  std::ifstream in(platform::PathOfUtf8(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace shelltest
