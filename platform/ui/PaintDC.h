// CPaintDC: the drawing context of one paint, over the window's backing surface, or straight
// over the host's paint buffer where the window paints in place; the paint ends (and the host
// shows the surface) when it goes.
#pragma once

#include "platform/gdi/DC.h"

class CWnd;

class CPaintDC : public CDC {
public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;

private:
  CWnd* wnd_;
};
