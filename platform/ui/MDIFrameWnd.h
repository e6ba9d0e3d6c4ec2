// CMDIFrameWnd: the main frame of a multiple-document program. It keeps its MDI children and the
// active one, shows the active child's menu (its own when none is active) and routes commands to
// the active child first.
#pragma once

#include "platform/ui/FrameWnd.h"

#include <vector>

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
public:
  CMDIFrameWnd() = default;

  CMDIChildWnd* MDIGetActive(BOOL* maximized = nullptr) const;
  // Makes `child` the active one (nullptr: none), swapping menu and title.
  void MDIActivate(CMDIChildWnd* child);
  // The children, oldest first.
  const std::vector<CMDIChildWnd*>& GetMDIChildren() const { return children_; }
  // Activates the child after the active one (or before it), round the list of children.
  void MDINext();
  void MDIPrev();

  // After the frame's accelerators, the MDI children's own keys: Ctrl+F4 closes the active child,
  // Ctrl+F6 and Ctrl+Tab go to the next one, with Shift to the one before.
  BOOL PreTranslateMessage(MSG* msg) override;

  CDocument* GetActiveDocument() override;
  CFrameWnd* GetActiveFrame() override;
  BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pUI, bool probe = false) override;
  void OnUpdateFrameTitle(BOOL addToTitle) override;
  void OnUpdateFrameMenu() override;

  // Called by the children as they come and go.
  void AddMDIChild(CMDIChildWnd* child);
  void RemoveMDIChild(CMDIChildWnd* child);

  // While one lives, the frame is activating, making, showing or destroying a child itself: the
  // host's WM_MDIACTIVATE echoes of that work are not the user's switches, and change nothing.
  // No frame (nullptr): no work of a frame's.
  class OwnChildWork {
  public:
    explicit OwnChildWork(CMDIFrameWnd* frame);
    ~OwnChildWork();
    OwnChildWork(const OwnChildWork&) = delete;
    OwnChildWork& operator=(const OwnChildWork&) = delete;

  private:
    HWND frame_; // by handle: the frame may go during the work
    bool outer_;
  };

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
  // The host switched tabs: wParam is the number of the child's handle.
  LRESULT OnMDIActivate(WPARAM wParam, LPARAM);

private:
  void SetActive(CMDIChildWnd* child);
  void ActivateNeighbour(int step);
  BOOL TranslateMDISysAccel(const MSG& msg);

  std::vector<CMDIChildWnd*> children_;
  std::vector<CMDIChildWnd*> activation_; // least recently active first
  CMDIChildWnd* active_ = nullptr;
  bool ownChildWork_ = false;
};
