// Frames: loading from a resource set, command routing, keys, menus, bars, titles and closing.
#include "platform/ui/FrameWnd.h"

#include "platform/base/Resources.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/DialogBar.h"
#include "platform/ui/Document.h"
#include "platform/ui/FramePeer.h"
#include "platform/ui/PaneTabOrder.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Field `index` of a "\n"-separated string resource; empty when there is none.
CString StringField(UINT id, int index) {
  // A missing resource counts as an empty string. With "Open a file\nOpen", index 0 gives "Open a
  // file", index 1 gives "Open", and index 2 finds no second newline and gives an empty string.
  std::string_view rest = platform::AfxFindString(id).value_or(std::string_view{});
  for (int field = 0; field < index; ++field) {
    const auto end = rest.find('\n');
    if (end == std::string_view::npos) return {};
    rest.remove_prefix(end + 1);
  }
  return CString(rest.substr(0, rest.find('\n')));
}

// Translates the key state in a message's lParam into accelerator flags, so that
// PreTranslateMessage can compare the two directly.
std::uint8_t ModifiersOf(LPARAM keys) {
  std::uint8_t bits = 0;
  if (keys & KF_SHIFT) bits |= platform::FSHIFT;
  if (keys & KF_CONTROL) bits |= platform::FCONTROL;
  if (keys & KF_ALT) bits |= platform::FALT;
  return bits;
}

} // namespace

CString AfxGetCommandPrompt(UINT id) {
  return StringField(id, 0);
}
CString AfxGetCommandTip(UINT id) {
  return StringField(id, 1);
}

// The search starts at the parent, so a frame never finds itself. Other methods rely on this: a
// null result for `this` means the frame is not inside another one.
CFrameWnd* AfxGetParentFrame(const CWnd* wnd) {
  for (CWnd* parent = wnd ? wnd->GetParent() : nullptr; parent; parent = parent->GetParent()) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(parent)) return frame;
  }
  return nullptr;
}

// What is not listed here goes on to the map of CWnd. The two bar commands each have an update
// handler too, which sets their check mark and disables them while the bar is absent.
const platform::MessageMap* CFrameWnd::GetThisMessageMap() {
  static constexpr std::array kEntries = {
      ON_WM_CREATE<&CFrameWnd::OnCreate>(),
      ON_WM_CLOSE<&CFrameWnd::OnClose>(),
      ON_MESSAGE<&CFrameWnd::OnEnable>(WM_ENABLE),
      ON_MESSAGE<&CFrameWnd::OnSetFocus>(WM_SETFOCUS),
      ON_MESSAGE<&CFrameWnd::OnIdleUpdateCmdUI>(WM_IDLEUPDATECMDUI),
      ON_MESSAGE<&CFrameWnd::OnSetMessageString>(WM_SETMESSAGESTRING),
      ON_MESSAGE<&CFrameWnd::OnInitMenuPopup>(WM_INITMENUPOPUP),
      ON_MESSAGE<&CFrameWnd::OnBarNotify>(WM_BARNOTIFY),
      ON_MESSAGE<&CFrameWnd::OnBarState>(WM_BARSTATE),
      ON_MESSAGE<&CFrameWnd::OnDpiChanged>(WM_DPICHANGED),
      ON_COMMAND<&CFrameWnd::OnViewToolBar>(ID_VIEW_TOOLBAR),
      ON_COMMAND<&CFrameWnd::OnViewStatusBar>(ID_VIEW_STATUS_BAR),
      ON_UPDATE_COMMAND_UI<&CFrameWnd::OnUpdateViewToolBar>(ID_VIEW_TOOLBAR),
      ON_UPDATE_COMMAND_UI<&CFrameWnd::OnUpdateViewStatusBar>(ID_VIEW_STATUS_BAR),
  };
  static const platform::MessageMap map{CWnd::GetThisMessageMap(), kEntries};
  return &map;
}

// Title, menu and keys are loaded before CreateEx, since OnCreate runs inside it and already shows
// the menu. The frame must come from new; after FALSE the caller's pointer is dead.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext) {
  m_nIDHelp = nIDResource;
  m_strTitle = StringField(nIDResource, 0);
  if (const auto* menu = platform::AfxFindMenu(static_cast<int>(nIDResource)))
    menu_ = platform::Menu::FromResource(*menu);
  accelerators_ = platform::AfxFindAccelerators(static_cast<int>(nIDResource));
  // A frame lives on the heap: one that fails is gone afterwards, whether its window was made
  // (and it went with it) or not.
  bool deleted = false;
  // PostNcDestroy sets this local through the pointer, which is how the code below learns that the
  // object is gone.
  deletedFlag_ = &deleted;
  const BOOL created = CreateEx(0, {}, m_strTitle, dwDefaultStyle, 0, 0, 0, 0,
                                pParentWnd ? pParentWnd->m_hWnd : HWND{}, nIDResource, pContext);
  // This test must come before any use of a member, even the reset of deletedFlag_.
  if (deleted) return FALSE;
  // Left in place, the pointer would make a later PostNcDestroy write to a local that no longer
  // exists.
  deletedFlag_ = nullptr;
  // Creation failed without PostNcDestroy having run, so the frame is deleted here instead.
  if (!created) {
    delete this;
    return FALSE;
  }
  const int icon = static_cast<int>(nIDResource);
  if (!platform::AfxFindIcon(icon, 32).empty() || !platform::AfxFindIcon(icon, 16).empty())
    if (GetPeer()) GetPeer()->SetIcon(icon);
  SendMessage(WM_SETMESSAGESTRING, 0);
  return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  return CWnd::PreCreateWindow(cs);
}

void CFrameWnd::PreCreatePeer(platform::WindowSpec& request) const {
  CWnd::PreCreatePeer(request);
  // Set after the base class has filled in the request, so that this kind is the one that stands.
  request.kind = platform::WindowKind::MDIFrame;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs) {
  // Returning -1 refuses the window, so a view that can't be made fails the whole LoadFrame.
  if (!OnCreateClient(cs, static_cast<CCreateContext*>(cs->lpCreateParams))) return -1;
  OnUpdateFrameMenu();
  return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
  // Without a view class the frame is accepted with an empty client area.
  if (context && context->m_pNewViewClass) return CreateView(context) != nullptr;
  return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT nID) {
  auto* view = context->m_pNewViewClass->CreateAs<CWnd>();
  if (!view) return nullptr;
  // A view whose window fails has deleted itself.
  if (!view->Create({}, {}, WS_CHILD | WS_VISIBLE, CRect(), this, nID, context)) return nullptr;
  // The view received the context in Create and may have joined a document there; it is attached
  // here only if it has none. A window that is not a CView is accepted without a document.
  if (auto* docView = dynamic_cast<CView*>(view); docView && context->m_pCurrentDoc) {
    if (!docView->m_pDocument) context->m_pCurrentDoc->AddView(docView);
  }
  return view;
}

CView* CFrameWnd::GetActiveView() const {
  // The active view is held by handle, so once its window is gone this gives nullptr and not a
  // dangling pointer.
  return dynamic_cast<CView*>(CWnd::FromHandle(activeView_));
}

void CFrameWnd::SetActiveView(CView* view, BOOL) {
  activeView_ = view ? view->m_hWnd : HWND{};
  if (view) view->SetFocus();
}

CDocument* CFrameWnd::GetActiveDocument() {
  CView* view = GetActiveView();
  return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, BOOL makeVisible) {
  if (!GetActiveView()) {
    if (auto* view = dynamic_cast<CView*>(GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST))))
      SetActiveView(view, FALSE);
  }
  if (makeVisible) {
    // Views get their initial update before the frame is shown. With makeVisible FALSE neither
    // happens here, and only the title is brought up to date.
    for (CWnd* child : GetChildren()) {
      if (auto* view = dynamic_cast<CView*>(child)) view->OnInitialUpdate();
    }
    ActivateFrame();
  }
  if (document) OnUpdateFrameTitle(TRUE);
}

LRESULT CFrameWnd::OnEnable(WPARAM enable, LPARAM) {
  // A frame inside another (an MDI child) goes with its top-level frame.
  if (GetStyle() & WS_CHILD) return 0;
  // The flag keeps the pair balanced: a repeated disable or enable changes nothing.
  if (!enable && !inModalState_) BeginModalState();
  if (enable && inModalState_) EndModalState();
  return 0;
}

namespace {

// The top-level windows `owner` owns, and those they own in turn.
void CollectOwned(const CWnd& owner, std::vector<CWnd*>& owned) {
  // The children of a window include the top-level windows it owns. Real child windows are
  // skipped, as they take no input while their top-level window is disabled.
  for (CWnd* window : owner.GetChildren()) {
    if (window->GetStyle() & WS_CHILD) continue;
    owned.push_back(window);
    CollectOwned(*window, owned);
  }
}

} // namespace

void CFrameWnd::BeginModalState() {
  if (inModalState_) return;
  // Set before EnableWindow, whose WM_ENABLE can come back through OnEnable and would otherwise
  // start a second modal state.
  inModalState_ = true;
  if (IsWindowEnabled()) EnableWindow(FALSE);
  std::vector<CWnd*> owned;
  CollectOwned(*this, owned);
  for (CWnd* window : owned) {
    // A window that is already disabled is not recorded, so EndModalState won't enable it. Of two
    // owned windows with one disabled beforehand, only the other is switched off now and on again
    // later.
    if (!window->IsWindowEnabled()) continue;
    modalDisabled_.push_back(window->m_hWnd);
    window->EnableWindow(FALSE);
  }
}

void CFrameWnd::EndModalState() {
  if (!inModalState_) return;
  // Cleared before any window is enabled, so that a WM_ENABLE arriving at OnEnable meanwhile finds
  // nothing left to end.
  inModalState_ = false;
  // Held by handle: a window may have gone meanwhile.
  for (const HWND hwnd : std::exchange(modalDisabled_, {})) {
    if (CWnd* window = CWnd::FromHandle(hwnd)) window->EnableWindow(TRUE);
  }
  // When WM_ENABLE brought us here the frame is enabled already; a direct call still has to do it.
  if (!IsWindowEnabled()) EnableWindow(TRUE);
}

LRESULT CFrameWnd::OnSetFocus(WPARAM, LPARAM) {
  // The keyboard never rests on the frame while there is a view to take it; the active frame may
  // be a document window inside this one.
  CFrameWnd* active = GetActiveFrame();
  if (CView* view = active ? active->GetActiveView() : nullptr) view->SetFocus();
  return 0;
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
  ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
}

bool CFrameWnd::IsMainFrame() const {
  return AfxGetMainWnd() == this;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, CCmdUI* pUI, bool probe) {
  // The view (and through it its document) first, then the frame, then, for a frame of its own
  // (not one inside another frame), the application.
  if (CView* view = GetActiveView(); view && view->OnCmdMsg(nID, nCode, pUI, probe)) return TRUE;
  if (CWnd::OnCmdMsg(nID, nCode, pUI, probe)) return TRUE;
  // An inner frame leaves the application to the outer one, so the application isn't asked out of
  // turn.
  if (AfxGetParentFrame(this)) return FALSE;
  CWinApp* app = AfxGetApp();
  return app && app->OnCmdMsg(nID, nCode, pUI, probe);
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // A menu or key command that its update handler has disabled does not run.
  if (lParam == 0) {
    CCmdUI state(static_cast<UINT>(wParam & 0xFFFF));
    // Enabled to begin with, so a command that has no update handler still runs.
    state.Enable(TRUE);
    OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state);
    // TRUE reports the command as handled, which ends it here without running its handler.
    if (!state.IsEnabled()) return TRUE;
  }
  return CWnd::OnCommand(wParam, lParam);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return FALSE;
  // A disabled frame (a modal dialog is up) takes no keys.
  if (!IsWindowEnabled()) return FALSE;
  // The modifiers must match exactly: an entry for Ctrl+S does not fire on Ctrl+Shift+S, where
  // `held` has FSHIFT as well. Entries without FVIRTKEY are passed over.
  const std::uint8_t held = ModifiersOf(msg->lParam);
  constexpr std::uint8_t modifiers = platform::FSHIFT | platform::FCONTROL | platform::FALT;
  const auto keys = accelerators_ ? accelerators_->entries : std::span<const platform::Accel>{};
  for (const auto& accel : keys) {
    if ((accel.fVirt & platform::FVIRTKEY) && accel.key == msg->wParam &&
        (accel.fVirt & modifiers) == held) {
      SendMessage(WM_COMMAND, accel.cmd);
      return TRUE;
    }
  }
  // Accelerators have been tried first, so one bound to Tab wins over moving among the bars.
  return TabAmongBars(*msg);
}

bool CFrameWnd::TabAmongBars(const MSG& msg) {
  // Tab with Ctrl or Alt is left to others; Shift is let through because it only reverses the
  // direction.
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_TAB || (msg.lParam & (KF_CONTROL | KF_ALT)))
    return false;
  // The frame that holds the bars: a document window's keys go on to its parent's.
  platform::FramePeer* frame = AfxGetParentFrame(this) ? nullptr : GetFramePeer();
  CFrameWnd* active = GetActiveFrame();
  CView* view = active ? active->GetActiveView() : nullptr;
  if (!frame || !view) return false;
  // Where the keyboard is: the view, or a bar's control (whose keys come to the frame).
  const bool inBar = msg.hwnd == m_hWnd;
  // Stop 0 stands for the view, here and in the answer from NextKeyboardStop.
  const int from = inBar ? frame->DialogBarFocus() : 0;
  // Moves the keyboard only when it is in a bar's control or in the active view itself. Tab
  // pressed in some other window goes on to that window.
  if (inBar ? from == 0 : msg.hwnd != view->m_hWnd) return false;
  std::vector<const platform::DialogBarLayout*> shown;
  std::vector<CDialogBar*> shownBars;
  for (CControlBar* bar : bars_) {
    auto* dialogBar = dynamic_cast<CDialogBar*>(bar);
    // Hidden bars offer no stops. The rest keep the order in which they joined the frame.
    if (!dialogBar || !dialogBar->IsVisible()) continue;
    shown.push_back(&dialogBar->Layout());
    shownBars.push_back(dialogBar);
  }
  const std::optional<int> to =
      platform::NextKeyboardStop(shown, from, (msg.lParam & KF_SHIFT) != 0);
  // Without a next stop the key is not consumed and reaches its window as usual.
  if (!to) return false;
  if (*to == from) return true; // the view alone: it keeps the keyboard
  if (*to == 0) {
    view->SetFocus();
    return true;
  }
  for (CDialogBar* bar : shownBars)
    if (bar->HasControl(*to)) bar->FocusControl(*to);
  return true;
}

void CFrameWnd::OnUpdateFrameMenu() {
  // A frame inside another one shows no menu of its own through this path.
  if (!AfxGetParentFrame(this)) ShowMenu(GetMenu());
}

void CFrameWnd::ShowMenu(const platform::Menu* menu) {
  if (!menu) {
    if (platform::FramePeer* frame = GetFramePeer()) frame->SetMenu(nullptr);
    return;
  }
  // The recent files are written into a copy, so the menu passed in stays as it was loaded.
  platform::Menu shown = *menu;
  if (CWinApp* app = AfxGetApp(); app && app->GetRecentFileList())
    app->GetRecentFileList()->UpdateMenu(shown);
  // Kept as a member because UpdateMenuPopup walks it later to refresh the items.
  shownMenu_ = std::move(shown);
  if (platform::FramePeer* frame = GetFramePeer()) frame->SetMenu(&shownMenu_);
}

void CFrameWnd::UpdateMenuPopup(int popupIndex) {
  platform::FramePeer* frame = GetFramePeer();
  const int count = static_cast<int>(shownMenu_.popups.size());
  for (int p = 0; p < count; ++p) {
    // A negative index updates all popups; index 1 updates the second one alone.
    if (popupIndex >= 0 && popupIndex != p) continue;
    for (const auto& item : shownMenu_.popups[static_cast<std::size_t>(p)].items) {
      if (item.separator) continue;
      CCmdUI ui(item.id);
      ui.DoUpdate(*this);
      if (!frame) continue;
      frame->EnableMenuItem(item.id, ui.IsEnabled());
      // Plain items are never told a check state, so a host draws no check box on them.
      if (ui.IsCheckSet()) frame->CheckMenuItem(item.id, ui.IsChecked());
    }
  }
}

LRESULT CFrameWnd::OnInitMenuPopup(WPARAM, LPARAM lParam) {
  UpdateMenuPopup(static_cast<int>(lParam));
  return 0;
}

LRESULT CFrameWnd::OnDpiChanged(WPARAM, LPARAM) {
  // Here and in the other handlers that call into bars, a copy is walked, since a bar may join or
  // leave the frame during the call.
  for (CControlBar* bar : std::vector(bars_))
    bar->OnScaleChanged();
  // The windows in it paint again at the new density.
  for (CWnd* child : GetChildren())
    child->Invalidate();
  Invalidate();
  return 0;
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
  for (CControlBar* bar : std::vector(bars_))
    bar->OnUpdateCmdUI(*this);
  return 0;
}

LRESULT CFrameWnd::OnBarNotify(WPARAM wParam, LPARAM lParam) {
  // The low 16 bits name the control and the next 16 hold the code: 0x000103E9 is control 1001
  // with code 1.
  const int control = static_cast<int>(wParam & 0xFFFF);
  const UINT code = static_cast<UINT>((wParam >> 16) & 0xFFFF);
  for (CControlBar* bar : std::vector(bars_)) {
    auto* dialogBar = dynamic_cast<CDialogBar*>(bar);
    if (dialogBar && dialogBar->HasControl(control)) {
      // The first bar holding the control gets the notification and the search ends, so control
      // ids must be unique across the frame's dialog bars.
      dialogBar->Notify(control, code, static_cast<int>(lParam));
      break;
    }
  }
  return 0;
}

LRESULT CFrameWnd::OnBarState(WPARAM wParam, LPARAM lParam) {
  // wParam is the bar's id; bit 0 of lParam is its visibility and bits 1 and 2 its side. An lParam
  // of 5 (binary 101) means visible, on side 2. An id that belongs to no dialog bar is ignored.
  if (auto* bar = dynamic_cast<CDialogBar*>(GetControlBar(static_cast<UINT>(wParam))))
    bar->NoteState((lParam & 1) != 0, static_cast<platform::DockSide>((lParam >> 1) & 3));
  return 0;
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM) {
  const UINT id = static_cast<UINT>(wParam);
  // Id 0 asks for the idle message. Only the first field of the string is shown; the second is the
  // tip.
  SetMessageText(AfxGetCommandPrompt(id == 0 ? AFX_IDS_IDLEMESSAGE : id).GetString());
  return 0;
}

void CFrameWnd::SetMessageText(const char* text) {
  // Without a status bar the text is dropped.
  if (auto* bar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR)))
    bar->SetPaneText(0, text);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
  // A frame without this style keeps whatever title it was given.
  if (!(GetStyle() & FWS_ADDTOTITLE)) return;
  CDocument* document = GetActiveDocument();
  // Null, for no document or for addToTitle FALSE, brings back the frame's bare title.
  UpdateFrameTitleForDocument(addToTitle && document ? document->GetTitle().GetString() : nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(const char* docName) {
  CString title = m_strTitle;
  // "Editor" and "notes.txt" give "Editor - notes.txt"; with an empty frame title the document's
  // name stands alone. m_strTitle itself is not changed, so names don't pile up over repeated
  // calls.
  if (docName) title = title.IsEmpty() ? CString(docName) : title + " - " + docName;
  SetWindowText(title);
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle) {
  // Keeps the alignment bits and drops the other style bits.
  dockStyle_ = dwDockStyle & CBRS_ALIGN_ANY;
}

void CFrameWnd::DockControlBar(CControlBar*, UINT, const CRect*) {
  // The host docks each bar on the side its style names and lets the user move it to the sides
  // that both bar and frame allow; there is nothing for the frame to place.
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL) {
  if (bar) bar->SetVisible(show);
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const {
  const auto it = std::ranges::find_if(
      bars_, [id](const CControlBar* bar) { return bar->GetDlgCtrlID() == id; });
  return it == bars_.end() ? nullptr : *it;
}

void CFrameWnd::AddControlBar(CControlBar* bar) {
  // A bar is listed once even if added again, so each update or notification reaches it once.
  if (std::ranges::find(bars_, bar) == bars_.end()) bars_.push_back(bar);
}

void CFrameWnd::RemoveControlBar(CControlBar* bar) {
  // Only forgets the pointer; the bar itself is not deleted.
  std::erase(bars_, bar);
}

void CFrameWnd::ToggleBar(UINT barId) {
  if (CControlBar* bar = GetControlBar(barId)) ShowControlBar(bar, !bar->IsVisible(), FALSE);
}

void CFrameWnd::UpdateBarCheck(UINT barId, CCmdUI* ui) {
  CControlBar* bar = GetControlBar(barId);
  // A command for a bar this frame doesn't have is disabled, and OnCommand then won't run it.
  ui->Enable(bar != nullptr);
  ui->SetCheck(bar && bar->IsVisible());
}

void CFrameWnd::OnClose() {
  CWinApp* app = AfxGetApp();
  // Closing the documents can destroy this very frame, so the handle is kept in a local to ask
  // afterwards whether the window still belongs to this object.
  const HWND self = m_hWnd;
  if (app && IsMainFrame()) {
    // Closing the main frame closes every document first; nothing unsaved is lost unasked.
    if (!app->SaveAllModified()) return;
    app->CloseAllDocuments(FALSE);
    if (CWnd::FromHandle(self) == this) DestroyWindow();
    return;
  }
  CDocument* document = GetActiveDocument();
  // A cancelled or failed save leaves the window open.
  if (document && !document->CanCloseFrame(this)) return;
  if (document && document->DeletesItself()) {
    // The document's last frame: closing the document takes frame and view with it.
    bool onlyFrame = true;
    for (CView* view : document->GetViews())
      onlyFrame = onlyFrame && AfxGetParentFrame(view) == this;
    if (onlyFrame) {
      // Destroys this frame along with the document, so nothing but the return may follow.
      document->OnCloseDocument();
      return;
    }
  }
  // Reached when there is no document, when other frames still show it, or when it doesn't delete
  // itself: only this window goes.
  DestroyWindow();
}

void CFrameWnd::PostNcDestroy() {
  // The window is gone; ending the application comes after it.
  if (CWinThread* thread = AfxGetThread(); thread && thread->m_pMainWnd == this) {
    // Cleared before Quit, so the thread is not left pointing at a frame about to be deleted.
    thread->m_pMainWnd = nullptr;
    platform::AfxGetHost().Quit();
  }
  // Set only while LoadFrame is still running, which must then not touch the object again.
  if (deletedFlag_) *deletedFlag_ = true;
  // The frame owns itself through its window, so destroying the window ends the object. It must
  // not live on the stack or be deleted by others as well.
  delete this;
}
