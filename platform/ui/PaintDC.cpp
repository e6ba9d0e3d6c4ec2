// A paint's context: BeginPaint on the way in, EndPaint on the way out.
#include "platform/ui/PaintDC.h"

#include "platform/ui/Wnd.h"

CPaintDC::CPaintDC(CWnd* wnd) : CDC(wnd->BeginPaint()), wnd_(wnd) {}

CPaintDC::~CPaintDC() {
  wnd_->EndPaint();
}
