// Pre-translation and dispatch of host messages; idle processing.
#include "platform/ui/Dispatch.h"

#include "platform/ui/WinThread.h"
#include "platform/ui/Wnd.h"

namespace platform {
namespace {

// What a person does to a window: keys, the pointer, menus, bars, scroll bars and close boxes.
bool IsInput(UINT message) {
  if (message >= WM_KEYDOWN && message <= WM_SYSKEYUP) return true;
  if (message >= WM_MOUSEMOVE && message <= WM_MBUTTONUP) return true;
  if (message >= WM_NCLBUTTONDOWN && message <= WM_NCMBUTTONUP) return true;
  switch (message) {
  case WM_COMMAND:
  case WM_SYSCOMMAND:
  case WM_CLOSE:
  case WM_HSCROLL:
  case WM_VSCROLL:
  case WM_INITMENUPOPUP:
  case WM_MDIACTIVATE:
    return true;
  default:
    return false;
  }
}

// A disabled window takes none, nor does anything inside a disabled top-level window.
bool TakesInput(const CWnd& window) {
  for (const CWnd* w = &window; w; w = (w->GetStyle() & WS_CHILD) ? w->GetParent() : nullptr) {
    if (!w->IsWindowEnabled()) return false;
  }
  return true;
}

} // namespace

bool AfxPumpMessage(const MSG& msg) {
  // A host may hear input for a window that the framework has disabled (a part of it the
  // toolkit keeps apart, as a floating tool bar): it goes nowhere, as behind a modal dialog.
  if (IsInput(msg.message)) {
    const CWnd* target = CWnd::FromHandle(msg.hwnd);
    if (target && !TakesInput(*target)) return true;
  }
  MSG copy = msg;
  CWinThread* thread = AfxGetThread();
  if (thread ? thread->PreTranslateMessage(&copy) : AfxWalkPreTranslateTree(&copy)) return true;
  // The target may have gone during pre-translation (a splash closing on this very key).
  if (CWnd* target = CWnd::FromHandle(copy.hwnd)) {
    target->SendMessage(copy.message, copy.wParam, copy.lParam);
  }
  return false;
}

void AfxOnIdle() {
  if (CWinThread* thread = AfxGetThread()) {
    for (long count = 0; thread->OnIdle(count); ++count) {
    }
  }
}

} // namespace platform
