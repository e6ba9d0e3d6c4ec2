// Control bars: joining a frame, showing and hiding through the host.
#include "platform/ui/ControlBar.h"

#include "platform/ui/FrameWnd.h"

// Ties a bar to its frame by window handle and looks the frame up again at each use, so that once
// the frame has gone the calls to it and its peer are skipped.
CControlBar::~CControlBar() {
  if (CFrameWnd* frame = GetParentFrame()) frame->RemoveControlBar(this);
}

CFrameWnd* CControlBar::GetParentFrame() const {
  return dynamic_cast<CFrameWnd*>(CWnd::FromHandle(frame_));
}

platform::FramePeer* CControlBar::GetFramePeer() const {
  const CFrameWnd* frame = GetParentFrame();
  return frame ? frame->GetFramePeer() : nullptr;
}

BOOL CControlBar::CreateBar(CWnd* parent, DWORD style, UINT id) {
  auto* frame = dynamic_cast<CFrameWnd*>(parent);
  if (!frame || !frame->m_hWnd) return FALSE;
  frame_ = frame->m_hWnd;
  id_ = id;
  style_ = style & ~(WS_CHILD | WS_VISIBLE);
  frame->AddControlBar(this);
  // Comes after frame_ is set, since the peer is reached through it. The call is virtual, so a
  // derived bar's own SetVisible runs here.
  SetVisible((style & WS_VISIBLE) != 0);
  return TRUE;
}

void CControlBar::SetVisible(BOOL visible) {
  visible_ = visible;
  if (platform::FramePeer* frame = GetFramePeer()) frame->ShowBar(toolBar_, visible != FALSE);
}
