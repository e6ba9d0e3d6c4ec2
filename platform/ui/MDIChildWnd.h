// CMDIChildWnd: a document window inside the main MDI frame. Its menu (the template's) shows on
// the main frame while it is active; it takes its document's title.
#pragma once

#include "platform/ui/FrameWnd.h"

class CMDIFrameWnd;

class CMDIChildWnd : public CFrameWnd {
public:
  CMDIChildWnd() = default;

  // As CFrameWnd's, inside the application's main frame when `pParentWnd` is null.
  BOOL LoadFrame(UINT nIDResource,
                 DWORD dwDefaultStyle = WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                 CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;

  CMDIFrameWnd* GetMDIFrame() const;
  void MDIActivate();
  void ActivateFrame(int nCmdShow = -1) override;
  BOOL DestroyWindow() override;
  void OnUpdateFrameTitle(BOOL addToTitle) override;
  void OnUpdateFrameMenu() override;
  // Whether the child shows maximised: as its style asked, then as the host last told.
  bool IsMaximized() const { return maximized_; }

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  // A child is made hidden and shown by ActivateFrame, once its view is ready.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PreCreatePeer(platform::WindowSpec& request) const override;
  void OnDestroy();
  // Restored or maximised by the user: the main frame's caption follows.
  void OnSize(UINT type, int cx, int cy);
  // The child's system commands: closing goes the way of the close box, WM_CLOSE.
  LRESULT OnSysCommand(WPARAM command, LPARAM);

private:
  bool maximized_ = false;
  bool show_ = false;
};
