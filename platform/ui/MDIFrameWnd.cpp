// The MDI main frame: its children, the active one, menu and title following it, routing.
#include "platform/ui/MDIFrameWnd.h"

#include "platform/ui/Document.h"
#include "platform/ui/MDIChildWnd.h"

#include <algorithm>
#include <array>
#include <utility>

const platform::MessageMap* CMDIFrameWnd::GetThisMessageMap() {
  static constexpr std::array kEntries = {
      ON_MESSAGE<&CMDIFrameWnd::OnMDIActivate>(WM_MDIACTIVATE),
  };
  static const platform::MessageMap map{CFrameWnd::GetThisMessageMap(), kEntries};
  return &map;
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*) {
  // The host's MDI frame has its client area for the children built in.
  return TRUE;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* maximized) const {
  if (maximized) *maximized = active_ && active_->IsMaximized();
  return active_;
}

void CMDIFrameWnd::AddMDIChild(CMDIChildWnd* child) {
  if (std::ranges::find(children_, child) == children_.end()) children_.push_back(child);
}

void CMDIFrameWnd::RemoveMDIChild(CMDIChildWnd* child) {
  std::erase(children_, child);
  std::erase(activation_, child);
  // The most recently active of the others takes over.
  if (active_ == child) MDIActivate(activation_.empty() ? nullptr : activation_.back());
}

void CMDIFrameWnd::SetActive(CMDIChildWnd* child) {
  active_ = child;
  if (child) {
    std::erase(activation_, child);
    activation_.push_back(child);
  }
  OnUpdateFrameMenu();
  OnUpdateFrameTitle(TRUE);
}

void CMDIFrameWnd::MDIActivate(CMDIChildWnd* child) {
  SetActive(child);
  if (!m_hWnd) return;
  const OwnChildWork own(this);
  if (platform::FramePeer* frame = GetFramePeer())
    frame->ActivateChild(child ? child->m_hWnd : HWND{});
}

void CMDIFrameWnd::MDINext() {
  ActivateNeighbour(1);
}

void CMDIFrameWnd::MDIPrev() {
  ActivateNeighbour(-1);
}

void CMDIFrameWnd::ActivateNeighbour(int step) {
  const auto it = std::ranges::find(children_, active_);
  if (it == children_.end() || children_.size() < 2) return;
  const auto count = static_cast<std::ptrdiff_t>(children_.size());
  const std::ptrdiff_t at = ((it - children_.begin()) + step + count) % count;
  MDIActivate(children_[static_cast<std::size_t>(at)]);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* msg) {
  return CFrameWnd::PreTranslateMessage(msg) || TranslateMDISysAccel(*msg);
}

BOOL CMDIFrameWnd::TranslateMDISysAccel(const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return FALSE;
  // A disabled frame (a modal dialog is up) takes no keys; Alt makes them other keys.
  if (!active_ || !IsWindowEnabled() || !(msg.lParam & KF_CONTROL) || (msg.lParam & KF_ALT))
    return FALSE;
  const bool shift = (msg.lParam & KF_SHIFT) != 0;
  WPARAM command = 0;
  if (msg.wParam == VK_F4 && !shift) command = SC_CLOSE;
  if (msg.wParam == VK_F6 || msg.wParam == VK_TAB) command = shift ? SC_PREVWINDOW : SC_NEXTWINDOW;
  if (command == 0) return FALSE;
  active_->SendMessage(WM_SYSCOMMAND, command);
  return TRUE;
}

LRESULT CMDIFrameWnd::OnMDIActivate(WPARAM wParam, LPARAM) {
  auto* child =
      dynamic_cast<CMDIChildWnd*>(CWnd::FromHandle(HWND{static_cast<std::uint32_t>(wParam)}));
  // The frame's own work echoed, or the active one again: no news. Otherwise the user switched,
  // and the host shows that child already: it needs no word back.
  if (ownChildWork_ || !child || child == active_) return 0;
  if (std::ranges::find(children_, child) != children_.end()) SetActive(child);
  return 0;
}

CMDIFrameWnd::OwnChildWork::OwnChildWork(CMDIFrameWnd* frame)
    : frame_(frame ? frame->m_hWnd : HWND{}),
      outer_(frame && !std::exchange(frame->ownChildWork_, true)) {}

CMDIFrameWnd::OwnChildWork::~OwnChildWork() {
  if (!outer_) return;
  if (auto* frame = dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandle(frame_)))
    frame->ownChildWork_ = false;
}

CDocument* CMDIFrameWnd::GetActiveDocument() {
  return active_ ? active_->GetActiveDocument() : nullptr;
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
  return active_ ? static_cast<CFrameWnd*>(active_) : this;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, CCmdUI* pUI, bool probe) {
  // The active child (its view and document, then itself) before the main frame and the app.
  if (active_ && active_->OnCmdMsg(nID, nCode, pUI, probe)) return TRUE;
  return CFrameWnd::OnCmdMsg(nID, nCode, pUI, probe);
}

void CMDIFrameWnd::OnUpdateFrameMenu() {
  const platform::Menu* childMenu = active_ ? active_->GetMenu() : nullptr;
  ShowMenu(childMenu ? childMenu : GetMenu());
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
  if (!(GetStyle() & FWS_ADDTOTITLE)) return;
  CDocument* document = addToTitle ? GetActiveDocument() : nullptr;
  if (!document) {
    UpdateFrameTitleForDocument(nullptr);
    return;
  }
  // A maximised child shows in the frame's caption in brackets, as MDI does.
  const CString& name = document->GetTitle();
  UpdateFrameTitleForDocument(
      (active_->IsMaximized() ? "[" + name.str() + "]" : name.str()).c_str());
}
