// CWnd: creation, destruction, the message path, painting, timers, scroll bars and geometry.
#include "platform/ui/Wnd.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/Surface.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// The live windows by handle, in creation order (handles only grow).
std::map<std::uint32_t, CWnd*>& handleMap() {
  static std::map<std::uint32_t, CWnd*> windows;
  return windows;
}
std::uint32_t nextHandle = 1;

std::vector<MSG>& currentMessages() {
  static std::vector<MSG> stack;
  return stack;
}

int barIndex(int bar) {
  return bar == SB_VERT ? 1 : 0;
}

} // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
  // Derived parts are gone already, so only CWnd's own handling runs here.
  if (m_hWnd) DestroyWindow();
}

CWnd* CWnd::FromHandle(HWND hwnd) {
  const auto it = handleMap().find(hwnd.id);
  return it == handleMap().end() ? nullptr : it->second;
}

const platform::MessageMap* CWnd::GetThisMessageMap() {
  static const platform::MessageMap map{CCmdTarget::GetThisMessageMap(), {}};
  return &map;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) {
  return TRUE;
}

void CWnd::PreCreatePeer(platform::WindowSpec& request) const {
  request.kind = (style_ & WS_CHILD) ? platform::WindowKind::View : platform::WindowKind::Popup;
}

BOOL CWnd::Create(std::string_view className, std::string_view windowName, DWORD style,
                  const CRect& rect, CWnd* parent, UINT id, void* param) {
  return CreateEx(0, className, windowName, style, rect.left, rect.top, rect.Width(), rect.Height(),
                  parent ? parent->m_hWnd : HWND{}, id, param);
}

BOOL CWnd::CreateEx(DWORD exStyle, std::string_view className, std::string_view windowName,
                    DWORD style, int x, int y, int cx, int cy, HWND parent, UINT id, void* param) {
  CREATESTRUCT cs;
  cs.dwExStyle = exStyle;
  cs.lpszClass = className;
  cs.lpszName = windowName;
  cs.style = style;
  cs.x = x;
  cs.y = y;
  cs.cx = cx;
  cs.cy = cy;
  cs.hwndParent = parent;
  cs.id = id;
  cs.lpCreateParams = param;
  if (!PreCreateWindow(cs)) return FALSE;

  style_ = cs.style;
  id_ = cs.id;
  parent_ = cs.hwndParent;
  title_ = cs.lpszName;
  m_hWnd = HWND{nextHandle++};
  handleMap()[m_hWnd.id] = this;

  platform::WindowSpec request;
  request.parent = parent_;
  request.rect = CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
  request.style = style_;
  request.title = cs.lpszName;
  request.background = GetBackgroundColor();
  PreCreatePeer(request);
  platform::AfxGetHost().CreateWindow(m_hWnd, request, peer_);
  invalid_ = true;
  erasePending_ = true;

  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow();
    return FALSE;
  }
  if (style_ & WS_VISIBLE) ShowWindow((style_ & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
  return TRUE;
}

std::vector<CWnd*> CWnd::GetChildren() const {
  std::vector<CWnd*> children;
  for (const auto& [id, wnd] : handleMap()) {
    if (wnd->parent_ == m_hWnd && wnd != this) children.push_back(wnd);
  }
  return children;
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  const HWND self = m_hWnd;
  // Owned and child windows go before their owner. Held by handle: one child's destruction
  // may delete another.
  std::vector<HWND> children;
  for (const CWnd* child : GetChildren())
    children.push_back(child->m_hWnd);
  for (const HWND child : children) {
    if (CWnd* wnd = FromHandle(child)) wnd->DestroyWindow();
  }
  SendMessage(WM_DESTROY);
  peer_ = nullptr; // the host's, and it goes now
  platform::AfxGetHost().DestroyWindow(self);
  handleMap().erase(self.id);
  m_hWnd = HWND{};
  visible_ = false;
  // The last step: the window may delete itself here, so nothing of it is touched after.
  WindowProc(WM_NCDESTROY, 0, 0);
  return TRUE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Kept outside the object: a handler may destroy and delete its own window.
  currentMessages().push_back(MSG{m_hWnd, message, wParam, lParam});
  const LRESULT result = Dispatch(message, wParam, lParam);
  currentMessages().pop_back();
  return result;
}

LRESULT CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_COMMAND:
    if (OnCommand(wParam, lParam)) return 0;
    break;
  case WM_PAINT:
    if (!invalid_ && !PaintsInPlace()) {
      // Nothing changed: show the picture as it stands.
      if (backing_ && peer_) peer_->Present(*backing_);
      return 0;
    }
    break;
  case WM_SIZE:
    Invalidate(TRUE);
    break;
  case WM_SHOWWINDOW:
    if (lParam == SW_OTHERZOOM) {
      // Covered: nothing of it shows, so its pixels go; a new surface is erased when it paints.
      backing_.reset();
    } else if (lParam == SW_OTHERUNZOOM) {
      Invalidate(TRUE);
    }
    break;
  default:
    break;
  }
  if (const auto* entry = FindEntry(platform::EntryKind::Message, message)) {
    return entry->thunk(*this, platform::MessageArgs{message, wParam, lParam, nullptr});
  }
  return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::Default() {
  if (currentMessages().empty()) return 0;
  const MSG msg = currentMessages().back();
  return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_KEYDOWN:
  case WM_SYSKEYDOWN:
    // The Menu key and Shift+F10 ask for the shortcut menu of the window that has the keyboard.
    if ((message == WM_KEYDOWN && wParam == VK_APPS && lParam == 0) ||
        (message == WM_SYSKEYDOWN && wParam == VK_F10 && lParam == KF_SHIFT)) {
      SendMessage(WM_CONTEXTMENU, m_hWnd.id, -1);
    }
    return 0;
  case WM_CLOSE:
    DestroyWindow();
    return 0;
  case WM_PAINT:
    if (!HasOwnPicture()) {
      invalid_ = false;
      erasePending_ = false;
      return 0;
    }
    if (!BeginPaintInPlace()) BeginPaint();
    EndPaint();
    return 0;
  case WM_NCDESTROY:
    PostNcDestroy();
    return 0;
  default:
    return 0;
  }
}

BOOL CWnd::PreTranslateMessage(MSG*) {
  return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = static_cast<UINT>(wParam & 0xFFFF);
  const int code = static_cast<int>((wParam >> 16) & 0xFFFF);
  // A notification from a control, or a command from a menu, key or tool bar.
  const int routed = (lParam != 0 && code != 0) ? code : CN_COMMAND;
  return OnCmdMsg(id, routed, nullptr);
}

void CWnd::Invalidate(BOOL erase) {
  InvalidateRect(nullptr, erase);
}

void CWnd::InvalidateRect(const CRect*, BOOL erase) {
  if (!m_hWnd) return;
  // The whole client area is repainted; a part is never worth tracking here.
  invalid_ = true;
  erasePending_ = erasePending_ || erase;
  if (peer_) peer_->RequestPaint();
}

void CWnd::UpdateWindow() {
  if (m_hWnd && invalid_) SendMessage(WM_PAINT);
}

bool CWnd::BackingFits(int width, int height, double scale) const {
  return backing_ && backing_->scale == scale && backing_->width == DeviceLength(width, scale) &&
         backing_->height == DeviceLength(height, scale);
}

Surface& CWnd::BeginPaint() {
  CRect client;
  GetClientRect(&client);
  const int w = std::max(client.Width(), 0);
  const int h = std::max(client.Height(), 0);
  const auto background = GetBackgroundColor();
  // As many device pixels as the screen shows the window in, so pictures show at their density.
  const double scale = peer_ ? peer_->Scale() : 1.0;
  if (!BackingFits(w, h, scale)) {
    // A new surface has no old pixels: erase it whatever was asked.
    backing_ = std::make_unique<Surface>(static_cast<int>(DeviceLength(w, scale)),
                                         static_cast<int>(DeviceLength(h, scale)));
    backing_->scale = scale;
    erasePending_ = true;
  }
  if (erasePending_ && background) backing_->fill(PixelFromColor(*background));
  invalid_ = false;
  erasePending_ = false;
  return *backing_;
}

bool CWnd::PaintsInPlace() const {
  return peer_ && PaintCoversClient() && peer_->PaintBuffer();
}

PaintDevice* CWnd::BeginPaintInPlace() {
  if (!PaintsInPlace()) return nullptr;
  PaintDevice* device = peer_->PaintBuffer();
  // Nothing is kept: the paint starts from the background whatever was asked.
  backing_.reset();
  if (const auto background = GetBackgroundColor()) {
    CRect client;
    GetClientRect(&client);
    device->Fill(client, PixelFromColor(*background));
  }
  invalid_ = false;
  erasePending_ = false;
  paintingInPlace_ = true;
  return device;
}

void CWnd::ScrollWindow(int dx, int dy) {
  if (!m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  const int w = client.Width();
  const int h = client.Height();
  // A surface of another size is made anew (and erased) at the next paint anyway.
  if (backing_ && BackingFits(w, h, backing_->scale)) {
    CDC dc(*backing_);
    dc.BitBlt(dx, dy, w, h, &dc, 0, 0, SRCCOPY);
    if (const auto background = GetBackgroundColor()) {
      if (dx > 0) dc.FillSolidRect(0, 0, std::min(dx, w), h, *background);
      if (dx < 0) dc.FillSolidRect(std::max(w + dx, 0), 0, w, h, *background);
      if (dy > 0) dc.FillSolidRect(0, 0, w, std::min(dy, h), *background);
      if (dy < 0) dc.FillSolidRect(0, std::max(h + dy, 0), w, h, *background);
    }
  }
  InvalidateRect(nullptr, FALSE);
}

void CWnd::EndPaint() {
  if (std::exchange(paintingInPlace_, false)) return;
  if (peer_ && backing_) peer_->Present(*backing_);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void (*)(HWND, UINT, UINT_PTR, DWORD)) {
  if (!m_hWnd) return 0;
  platform::AfxGetHost().SetTimer(m_hWnd, id, elapse);
  return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
  if (!m_hWnd) return FALSE;
  platform::AfxGetHost().KillTimer(m_hWnd, id);
  return TRUE;
}

int CWnd::GetScrollLimit(int bar) const {
  const auto& s = scroll_[barIndex(bar)];
  return std::max(s.minPos, s.maxPos - std::max(s.page - 1, 0));
}

void CWnd::ClampScroll(int bar) {
  auto& s = scroll_[barIndex(bar)];
  s.pos = std::clamp(s.pos, s.minPos, GetScrollLimit(bar));
}

void CWnd::PublishScrollBars() const {
  if (peer_) peer_->SetScrollBars(scroll_[0], scroll_[1]);
}

int CWnd::SetScrollPos(int bar, int pos, BOOL) {
  auto& s = scroll_[barIndex(bar)];
  const int previous = s.pos;
  s.pos = pos;
  ClampScroll(bar);
  PublishScrollBars();
  return previous;
}

int CWnd::GetScrollPos(int bar) const {
  return scroll_[barIndex(bar)].pos;
}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL) {
  auto& s = scroll_[barIndex(bar)];
  s.minPos = minPos;
  s.maxPos = maxPos;
  ClampScroll(bar);
  PublishScrollBars();
}

void CWnd::GetScrollRange(int bar, int* minPos, int* maxPos) const {
  const auto& s = scroll_[barIndex(bar)];
  if (minPos) *minPos = s.minPos;
  if (maxPos) *maxPos = s.maxPos;
}

void CWnd::SetScrollPage(int bar, int page) {
  scroll_[barIndex(bar)].page = std::max(page, 0);
  ClampScroll(bar);
  PublishScrollBars();
}

void CWnd::ShowScrollBar(int bar, BOOL show) {
  scroll_[barIndex(bar)].visible = show != FALSE;
  PublishScrollBars();
}

void CWnd::GetClientRect(CRect* rect) const {
  const CSize size = peer_ ? peer_->ClientSize() : CSize{};
  *rect = CRect(0, 0, size.cx, size.cy);
}

void CWnd::GetWindowRect(CRect* rect) const {
  *rect = peer_ ? peer_->WindowRect() : CRect{};
}

void CWnd::MoveWindow(const CRect& rect, BOOL) {
  if (peer_) peer_->Move(rect);
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
  if (!m_hWnd) return;
  CWnd* owner = alternateOwner ? alternateOwner : GetOwner();
  CRect area = platform::AfxGetHost().GetWorkArea();
  if (owner && owner->IsWindowVisible()) owner->GetWindowRect(&area);
  CRect self;
  GetWindowRect(&self);
  // A child moves in its parent's client coordinates: centre it in that area.
  const bool child = (style_ & WS_CHILD) && GetParent();
  if (child) GetParent()->GetClientRect(&area);
  int x = area.left + (area.Width() - self.Width()) / 2;
  int y = area.top + (area.Height() - self.Height()) / 2;
  if (!child) {
    // Kept on the work area, over an owner smaller than itself or partly off the screen; one
    // larger than the area keeps its top-left corner on it.
    const CRect work = platform::AfxGetHost().GetWorkArea();
    x = std::max(work.left, std::min(x, work.right - self.Width()));
    y = std::max(work.top, std::min(y, work.bottom - self.Height()));
  }
  MoveWindow(CRect(x, y, x + self.Width(), y + self.Height()));
}

BOOL CWnd::ShowWindow(int showCommand) {
  const BOOL wasVisible = visible_;
  if (!m_hWnd) return FALSE;
  visible_ = showCommand != SW_HIDE;
  if (peer_) peer_->Show(showCommand);
  return wasVisible;
}

void CWnd::SetWindowText(std::string_view text) {
  title_ = text;
  if (peer_) peer_->SetText(text);
}

BOOL CWnd::EnableWindow(BOOL enable) {
  const BOOL wasDisabled = !enabled_;
  enabled_ = enable != FALSE;
  if (!m_hWnd) return wasDisabled;
  if (peer_) peer_->Enable(enabled_);
  // Told once the state has changed, as the window may pass it on to the windows it owns.
  if (enabled_ == static_cast<bool>(wasDisabled)) SendMessage(WM_ENABLE, enabled_ ? TRUE : FALSE);
  return wasDisabled;
}

void CWnd::SetFocus() {
  if (!m_hWnd) return;
  if (peer_) peer_->Focus();
  // A window may hand the keyboard on (a frame to its active view).
  SendMessage(WM_SETFOCUS);
}

CWnd* CWnd::GetParent() const {
  return FromHandle(parent_);
}

CWnd* CWnd::GetDlgItem(int id) const {
  for (CWnd* child : GetChildren()) {
    if (child->GetDlgCtrlID() == id) return child;
  }
  return nullptr;
}
