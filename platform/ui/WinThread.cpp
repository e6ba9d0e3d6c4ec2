// The one user-interface thread object and the pre-translation walk.
#include "platform/ui/WinThread.h"

#include "platform/ui/Wnd.h"

namespace {
CWinThread* theThread = nullptr;
}

CWinThread::CWinThread() {
  theThread = this;
}
CWinThread::~CWinThread() {
  if (theThread == this) theThread = nullptr;
}

BOOL CWinThread::PreTranslateMessage(MSG* msg) {
  if (AfxWalkPreTranslateTree(msg)) return TRUE;
  // A key pressed in another top-level window (the splash, say) still reaches the main frame's
  // keys; a disabled frame (a modal dialog is running) takes none.
  CWnd* target = CWnd::FromHandle(msg->hwnd);
  while (target && (target->GetStyle() & WS_CHILD))
    target = target->GetParent();
  if (m_pMainWnd && target && target != m_pMainWnd) return m_pMainWnd->PreTranslateMessage(msg);
  return FALSE;
}

BOOL AfxWalkPreTranslateTree(MSG* msg) {
  for (CWnd* wnd = CWnd::FromHandle(msg->hwnd); wnd; wnd = wnd->GetParent()) {
    if (wnd->PreTranslateMessage(msg)) return TRUE;
    // Top-level windows end the walk: a dialog's owner does not see its keys.
    if (!(wnd->GetStyle() & WS_CHILD)) break;
  }
  return FALSE;
}

BOOL CWinThread::OnIdle(long) {
  if (m_pMainWnd && m_pMainWnd->m_hWnd) m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
  return FALSE;
}

CWinThread* AfxGetThread() {
  return theThread;
}
CWnd* AfxGetMainWnd() {
  return theThread ? theThread->m_pMainWnd : nullptr;
}
