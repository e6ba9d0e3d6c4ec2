// CMainFrame: the main frame, holding the spread windows, the tool bar and the status bar; the
// splash comes up while it is created.
#pragma once

#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "reading/PastReadings.h"
#include "reading/ReadingPane.h"

class CMainFrame : public CMDIFrameWnd {
public:
  CMainFrame();
  ~CMainFrame() override;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // After the frame's own routing, the reading pane and the past readings take theirs.
  BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pUI, bool probe = false) override;

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  int OnCreate(LPCREATESTRUCT lpCreateStruct);

  // Order matters: the tool bar goes before the status bar.
  CStatusBar statusBar;
  CToolBar toolBar;
  // Beside the Parts: hidden until the user opens it.
  CReadingPane readingPane;
  CPastReadings pastReadings;
};
