// Pre-translation and dispatch of host messages; idle processing.
#include "platform/ui/Dispatch.h"

#include "platform/ui/WinThread.h"
#include "platform/ui/Wnd.h"

namespace platform {

bool AfxPumpMessage(const MSG& msg) {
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
