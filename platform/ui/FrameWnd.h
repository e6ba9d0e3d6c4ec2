// CFrameWnd: a frame with a menu, accelerators, control bars and a view; it routes commands
// through its active view (and that view's document) before itself and the application, and
// keeps its bars and menus up to date when the application is idle.
#pragma once

#include "platform/ui/Menu.h"
#include "platform/ui/RuntimeClass.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/Wnd.h"

#include <optional>
#include <vector>

class CControlBar;
class CDocTemplate;
class CDocument;
class CFrameWnd;
class CView;

// What a frame is created with when it shows a document: the view to make and its document.
struct CCreateContext {
  const platform::RuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};

class CFrameWnd : public CWnd {
public:
  CFrameWnd() = default;

  // The frame's part of its peer: a main frame's, nullptr for a document window or none.
  platform::FramePeer* GetFramePeer() const { return GetPeer() ? GetPeer()->AsFrame() : nullptr; }

  // Creates the frame from resource set `nIDResource`: title (string), menu, accelerators and
  // icon of that number, each if present. A frame lives on the heap: on failure it is gone.
  virtual BOOL LoadFrame(UINT nIDResource,
                         DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                         CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

  CView* GetActiveView() const;
  void SetActiveView(CView* view, BOOL notify = TRUE);
  virtual CDocument* GetActiveDocument();
  // The frame whose view is active: this one, or an MDI frame's active child.
  virtual CFrameWnd* GetActiveFrame() { return this; }

  // Makes the view of `context` as a child of this frame; nullptr on failure.
  CWnd* CreateView(CCreateContext* context, UINT nID = AFX_IDW_PANE_FIRST);
  // The views' OnInitialUpdate, then the frame is activated and shown.
  void InitialUpdateFrame(CDocument* document, BOOL makeVisible);
  virtual void ActivateFrame(int nCmdShow = -1);
  virtual void OnUpdateFrameTitle(BOOL addToTitle);
  // Shows the frame's menu (with the recent-file list of the application put in).
  virtual void OnUpdateFrameMenu();

  // Control bars. The bars are drawn by the host as parts of the frame.
  void EnableDocking(DWORD dwDockStyle);
  DWORD GetDockingStyle() const { return dockStyle_; }
  void DockControlBar(CControlBar* bar, UINT nDockBarID = 0, const CRect* rect = nullptr);
  void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
  CControlBar* GetControlBar(UINT id) const;
  // The text in the status bar's first pane, if the frame has a status bar.
  void SetMessageText(const char* text);
  void AddControlBar(CControlBar* bar);
  void RemoveControlBar(CControlBar* bar);

  BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pUI, bool probe = false) override;
  // Translates keys through the frame's accelerator table into commands to the frame.
  BOOL PreTranslateMessage(MSG* msg) override;

  // While a modal dialog runs, the frame is disabled and so are the top-level windows it owns
  // (its splash, other dialogs): only the dialog takes input. Begun and ended as the frame is
  // disabled and enabled again; a window disabled before stays so afterwards.
  void BeginModalState();
  void EndModalState();
  BOOL InModalState() const { return inModalState_; }

  const platform::Menu* GetMenu() const { return menu_ ? &*menu_ : nullptr; }
  const CString& GetTitle() const { return m_strTitle; }

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PreCreatePeer(platform::WindowSpec& request) const override;
  // A frame is covered by its bars and its client: nothing of its own shows.
  bool HasOwnPicture() const override { return false; }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Frames live on the heap and go with their windows; the main frame ends the application.
  void PostNcDestroy() override;
  virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
  // Shows `menu` as the frame's menu bar, with the recent-file list put in.
  void ShowMenu(const platform::Menu* menu);
  void UpdateFrameTitleForDocument(const char* docName);
  // Enables and checks the items of one popup of the shown menu (-1: all of them).
  void UpdateMenuPopup(int popupIndex);

  int OnCreate(LPCREATESTRUCT cs);
  void OnClose();
  LRESULT OnEnable(WPARAM enable, LPARAM);
  // The keyboard goes on to the active view (an MDI frame's: its active child's).
  LRESULT OnSetFocus(WPARAM, LPARAM);
  LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM);
  // The frame came onto a screen of another density: its bars show again at it.
  LRESULT OnDpiChanged(WPARAM, LPARAM);
  LRESULT OnSetMessageString(WPARAM wParam, LPARAM);
  LRESULT OnInitMenuPopup(WPARAM, LPARAM lParam);
  LRESULT OnBarNotify(WPARAM wParam, LPARAM lParam);
  LRESULT OnBarState(WPARAM wParam, LPARAM lParam);
  void OnViewToolBar() { ToggleBar(ID_VIEW_TOOLBAR); }
  void OnViewStatusBar() { ToggleBar(ID_VIEW_STATUS_BAR); }
  void OnUpdateViewToolBar(CCmdUI* ui) { UpdateBarCheck(ID_VIEW_TOOLBAR, ui); }
  void OnUpdateViewStatusBar(CCmdUI* ui) { UpdateBarCheck(ID_VIEW_STATUS_BAR, ui); }

  CString m_strTitle;
  UINT m_nIDHelp = 0;
  std::optional<platform::Menu> menu_; // the frame's own menu resource

private:
  // Tab (Shift+Tab) in the active view or a shown dialog bar's control takes the keyboard on
  // round them (PaneTabOrder.h). True when the key was the round's.
  bool TabAmongBars(const MSG& msg);
  void ToggleBar(UINT barId);
  void UpdateBarCheck(UINT barId, CCmdUI* ui);
  bool IsMainFrame() const;

  HWND activeView_;
  const platform::AccelTable* accelerators_ = nullptr;
  std::vector<CControlBar*> bars_;
  DWORD dockStyle_ = 0;
  platform::Menu shownMenu_;    // what the host was last given
  bool* deletedFlag_ = nullptr; // set while LoadFrame waits to learn whether the frame went
  bool inModalState_ = false;
  std::vector<HWND> modalDisabled_; // what the modal state disabled, to enable again
};

// The frame a window sits in (its nearest frame parent), or nullptr.
CFrameWnd* AfxGetParentFrame(const CWnd* wnd);
// The prompt of a command (its string up to the first "\n") and its tooltip (the field after).
CString AfxGetCommandPrompt(UINT id);
CString AfxGetCommandTip(UINT id);
