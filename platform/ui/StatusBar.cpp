// The status bar: panes from indicator ids, the message pane, key indicators kept current.
#include "platform/ui/StatusBar.h"

#include "platform/base/Resources.h"
#include "platform/ui/FrameWnd.h"

namespace {

// The key an indicator follows, or 0 for one that follows none.
UINT KeyOf(UINT indicator) {
  switch (indicator) {
  case ID_INDICATOR_CAPS:
    return VK_CAPITAL;
  case ID_INDICATOR_NUM:
    return VK_NUMLOCK;
  case ID_INDICATOR_SCRL:
    return VK_SCROLL;
  default:
    return 0;
  }
}

} // namespace

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  return CreateBar(pParentWnd, dwStyle, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
  if (!GetParentFrame() || nIDCount < 0 || (nIDCount > 0 && !lpIDArray)) return FALSE;
  std::vector<Pane> panes;
  for (int i = 0; i < nIDCount; ++i) {
    const UINT id = lpIDArray[i];
    std::string indicator;
    if (id != ID_SEPARATOR) {
      const auto text = platform::AfxFindString(id);
      if (!text) return FALSE;
      indicator = *text;
    }
    panes.push_back({id, indicator, {}});
  }
  panes_ = std::move(panes);
  // The host sizes each indicator pane to its text.
  std::vector<std::string> widths;
  for (const Pane& pane : panes_)
    widths.push_back(pane.indicator);
  if (platform::FramePeer* frame = GetFramePeer()) {
    frame->SetStatusPanes(widths);
    for (int i = 0; i < GetCount(); ++i)
      frame->SetStatusText(i, {});
  }
  return TRUE;
}

BOOL CStatusBar::SetPaneText(int nIndex, const char* text) {
  if (nIndex < 0 || nIndex >= GetCount() || !GetParentFrame()) return FALSE;
  Pane& pane = panes_[static_cast<std::size_t>(nIndex)];
  const std::string value = text ? text : "";
  if (pane.text != value) {
    pane.text = value;
    if (platform::FramePeer* frame = GetFramePeer()) frame->SetStatusText(nIndex, value);
  }
  return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) return {};
  return CString(panes_[static_cast<std::size_t>(nIndex)].text);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd&) {
  const auto& host = platform::AfxGetHost();
  for (int i = 0; i < GetCount(); ++i) {
    const Pane& pane = panes_[static_cast<std::size_t>(i)];
    if (pane.id == ID_SEPARATOR) continue;
    // Indicators that follow no key here (EXT, OVR, REC) stay empty.
    const UINT key = KeyOf(pane.id);
    SetPaneText(i, key && host.IsKeyToggled(key) ? pane.indicator.c_str() : "");
  }
}
