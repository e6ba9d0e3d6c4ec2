// A paint's context: BeginPaint on the way in, EndPaint on the way out.
#include "platform/ui/PaintDC.h"

#include "platform/ui/Wnd.h"

CPaintDC::CPaintDC(CWnd* wnd) : wnd_(wnd) {
  if (PaintDevice* device = wnd->BeginPaintInPlace()) {
    AttachDevice(device);
  } else {
    AttachSurface(&wnd->BeginPaint());
  }
}

CPaintDC::~CPaintDC() {
  wnd_->EndPaint();
}
