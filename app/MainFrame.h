// CMainFrame: the main frame, holding the spread windows, the tool bar and the status bar; the
// splash comes up while it is created.
#pragma once

#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"

class CMainFrame : public CMDIFrameWnd {
public:
  CMainFrame();
  ~CMainFrame() override;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  int OnCreate(LPCREATESTRUCT lpCreateStruct);

  // Order matters: the tool bar goes before the status bar.
  CStatusBar statusBar;
  CToolBar toolBar;
};
