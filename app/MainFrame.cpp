// The main frame: its style, its bars and the splash.
#include "app/MainFrame.h"

#include "app/SplashWindow.h"
#include "res/resource.h"

#include <array>

namespace {

// The message pane, then the three lock-key indicators.
constexpr std::array<UINT, 4> statusIndicators = {
    ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

} // namespace

// The map chains to the base frame's, so a message without an entry here is still looked up there.
const platform::MessageMap* CMainFrame::GetThisMessageMap() {
  static constexpr std::array entries = {
      ON_WM_CREATE<&CMainFrame::OnCreate>(),
  };
  static const platform::MessageMap map{CMDIFrameWnd::GetThisMessageMap(), entries};
  return &map;
}

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  // Assigned, not or-ed in: style bits already in cs are dropped.
  cs.style = WS_MAXIMIZE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
  return CMDIFrameWnd::PreCreateWindow(cs);
}

// Any step that fails returns -1, which makes creation of the window fail; the base goes first.
int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;

  if (!toolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
      !toolBar.LoadToolBar(IDR_QUORVETYPE)) {
    return -1;
  }
  if (!statusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
      !statusBar.SetIndicators(statusIndicators.data(),
                               static_cast<int>(statusIndicators.size()))) {
    return -1;
  }

  // Tooltips, prompts while the mouse passes over a button, reshaped when it floats.
  toolBar.SetBarStyle(toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);

  // The bar and the frame must both allow docking before DockControlBar can place the bar.
  toolBar.EnableDocking(CBRS_ALIGN_ANY);
  EnableDocking(CBRS_ALIGN_ANY);
  DockControlBar(&toolBar);

  if (!readingPane.Create(this) || !pastReadings.Create(this)) return -1;

  // Comes last, so a frame that failed above never opens a splash.
  CSplashWindow::OpenSplash(this);
  return 0;
}

// The chain stops at the first taker: the reading pane is asked only when the frame's routing
// returned FALSE, and the past readings only when both did.
BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, CCmdUI* pUI, bool probe) {
  return CMDIFrameWnd::OnCmdMsg(nID, nCode, pUI, probe) ||
         readingPane.OnCmdMsg(nID, nCode, pUI, probe) ||
         pastReadings.OnCmdMsg(nID, nCode, pUI, probe);
}
