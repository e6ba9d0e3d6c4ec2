// The spread window's frame: always maximised, titled after its document.
#include "app/ChildFrame.h"

#include "app/QuorvelApp.h"
#include "view/QuorvelView.h"

// Fixes the style of a spread window before it is created, then builds its view and hands a spread
// view the application's card cache, so all spread windows draw from the same blocks.
CChildFrame::CChildFrame() = default;

CChildFrame::~CChildFrame() = default;

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style = WS_CHILD | WS_VISIBLE | WS_MAXIMIZE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
  return CMDIChildWnd::PreCreateWindow(cs);
}

BOOL CChildFrame::OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) {
  // With no view class to create from, the base class decides the result.
  if (!context || !context->m_pNewViewClass) return CMDIChildWnd::OnCreateClient(cs, context);
  CWnd* view = CreateView(context);
  if (!view) return FALSE;
  if (auto* spread = dynamic_cast<CQuorvelView*>(view))
    spread->UseCardCache(static_cast<CQuorvelApp*>(AfxGetApp())->GetCardCache());
  return TRUE;
}
