// MDI children: made hidden inside the main frame, shown and activated once ready, titled after
// their document, and taken off the main frame's list when they go.
#include "platform/ui/MDIChildWnd.h"

#include "platform/ui/Document.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinThread.h"

#include <array>

const platform::MessageMap* CMDIChildWnd::GetThisMessageMap() {
  static constexpr std::array kEntries = {
      ON_WM_DESTROY<&CMDIChildWnd::OnDestroy>(),
      ON_WM_SIZE<&CMDIChildWnd::OnSize>(),
      ON_MESSAGE<&CMDIChildWnd::OnSysCommand>(WM_SYSCOMMAND),
  };
  static const platform::MessageMap map{CFrameWnd::GetThisMessageMap(), kEntries};
  return &map;
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                             CCreateContext* pContext) {
  CWnd* parent = pParentWnd ? pParentWnd : AfxGetMainWnd();
  auto* frame = dynamic_cast<CMDIFrameWnd*>(parent);
  if (!frame || !frame->m_hWnd) {
    // No window was made, so nothing deleted the frame object: it goes here.
    delete this;
    return FALSE;
  }
  // The child is on the list before its creation ends, so its view's first commands find it.
  frame->AddMDIChild(this);
  const HWND parentHandle = frame->m_hWnd;
  const CMDIFrameWnd::OwnChildWork own(frame);
  if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle | WS_CHILD, frame, pContext)) {
    if (auto* still = dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandle(parentHandle)))
      still->RemoveMDIChild(this);
    return FALSE;
  }
  return TRUE;
}

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= WS_CHILD;
  maximized_ = (cs.style & WS_MAXIMIZE) != 0;
  show_ = (cs.style & WS_VISIBLE) != 0;
  cs.style &= ~WS_VISIBLE;
  return CFrameWnd::PreCreateWindow(cs);
}

void CMDIChildWnd::PreCreatePeer(platform::WindowSpec& request) const {
  CFrameWnd::PreCreatePeer(request);
  request.kind = platform::WindowKind::MDIChild;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
  return dynamic_cast<CMDIFrameWnd*>(GetParent());
}

void CMDIChildWnd::MDIActivate() {
  if (CMDIFrameWnd* frame = GetMDIFrame()) frame->MDIActivate(this);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow) {
  if (nCmdShow == -1) nCmdShow = maximized_ ? SW_SHOWMAXIMIZED : SW_SHOW;
  const CMDIFrameWnd::OwnChildWork own(GetMDIFrame());
  ShowWindow(nCmdShow);
  MDIActivate();
}

BOOL CMDIChildWnd::DestroyWindow() {
  const CMDIFrameWnd::OwnChildWork own(GetMDIFrame());
  return CFrameWnd::DestroyWindow(); // the last touch of this child: it may delete itself
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL addToTitle) {
  if (GetStyle() & FWS_ADDTOTITLE) {
    CDocument* document = GetActiveDocument();
    if (addToTitle && document) SetWindowText(document->GetTitle());
  }
  if (CMDIFrameWnd* frame = GetMDIFrame(); frame && frame->MDIGetActive() == this)
    frame->OnUpdateFrameTitle(TRUE);
}

void CMDIChildWnd::OnUpdateFrameMenu() {
  if (CMDIFrameWnd* frame = GetMDIFrame(); frame && frame->MDIGetActive() == this)
    frame->OnUpdateFrameMenu();
}

void CMDIChildWnd::OnDestroy() {
  if (CMDIFrameWnd* frame = GetMDIFrame()) frame->RemoveMDIChild(this);
}

void CMDIChildWnd::OnSize(UINT type, int, int) {
  // Until it is shown, the style's request stands: a hidden child's size says nothing of it.
  if (!IsWindowVisible() || type == SIZE_MINIMIZED) return;
  const bool maximized = type == SIZE_MAXIMIZED;
  if (maximized == maximized_) return;
  maximized_ = maximized;
  if (CMDIFrameWnd* frame = GetMDIFrame(); frame && frame->MDIGetActive() == this)
    frame->OnUpdateFrameTitle(TRUE);
}

LRESULT CMDIChildWnd::OnSysCommand(WPARAM command, LPARAM) {
  CMDIFrameWnd* frame = GetMDIFrame();
  switch (command & 0xFFF0) {
  case SC_CLOSE:
    SendMessage(WM_CLOSE);
    break;
  case SC_NEXTWINDOW:
    if (frame) frame->MDINext();
    break;
  case SC_PREVWINDOW:
    if (frame) frame->MDIPrev();
    break;
  default:
    break;
  }
  return 0;
}
