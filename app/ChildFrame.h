// CChildFrame: the frame of one spread window, maximised inside the main frame.
#pragma once

#include "platform/ui/MDIChildWnd.h"

class CChildFrame : public CMDIChildWnd {
public:
  CChildFrame();
  ~CChildFrame() override;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
  // The view, drawing from the application's cache of card blocks.
  BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
};
