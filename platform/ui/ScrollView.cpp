// CScrollView: scroll sizes, the shifted paint, scrolling to a point and the scroll-bar requests.
#include "platform/ui/ScrollView.h"

#include "platform/gdi/DC.h"
#include "platform/ui/Host.h"

#include <algorithm>
#include <array>

const CSize CScrollView::sizeDefault{0, 0};

const platform::MessageMap* CScrollView::GetThisMessageMap() {
  static constexpr std::array kScrollViewEntries = {
      ON_WM_SIZE<&CScrollView::OnSize>(),
      ON_MESSAGE<&CScrollView::OnHScroll>(WM_HSCROLL),
      ON_MESSAGE<&CScrollView::OnVScroll>(WM_VSCROLL),
  };
  static const platform::MessageMap map{CView::GetThisMessageMap(), kScrollViewEntries};
  return &map;
}

void CScrollView::SetScrollSizes(int nMapMode, CSize sizeTotal, const CSize& sizePage,
                                 const CSize& sizeLine) {
  if (nMapMode != MM_TEXT) return;
  total_ = sizeTotal;
  page_ = sizePage == sizeDefault ? CSize(total_.cx / 10, total_.cy / 10) : sizePage;
  line_ = sizeLine == sizeDefault ? CSize(page_.cx / 10, page_.cy / 10) : sizeLine;
  UpdateBars();
}

void CScrollView::UpdateBars() {
  if (!m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  const CSize thickness = GetPeer() ? GetPeer()->ScrollBarSize() : CSize{};
  // The client area without bars: the room of the bars shown now is given back.
  const CSize room{client.Width() + (barShown_[1] ? thickness.cx : 0),
                   client.Height() + (barShown_[0] ? thickness.cy : 0)};
  // A bar takes room from the other direction, which may then need its bar too.
  bool horz = false;
  bool vert = false;
  for (;;) {
    const bool needHorz = total_.cx > room.cx - (vert ? thickness.cx : 0);
    const bool needVert = total_.cy > room.cy - (needHorz ? thickness.cy : 0);
    if (needHorz == horz && needVert == vert) break;
    horz = needHorz;
    vert = needVert;
  }
  // The page first: a smaller page never pulls the position in on the old range.
  auto setBar = [this](int bar, int extent, int shown, bool show) {
    SetScrollPage(bar, shown);
    SetScrollRange(bar, 0, std::max(extent - 1, 0), FALSE);
    ShowScrollBar(bar, show);
    barShown_[bar == SB_HORZ ? 0 : 1] = show;
  };
  setBar(SB_HORZ, total_.cx, std::max(room.cx - (vert ? thickness.cx : 0), 0), horz);
  setBar(SB_VERT, total_.cy, std::max(room.cy - (horz ? thickness.cy : 0), 0), vert);
}

CPoint CScrollView::GetScrollPosition() const {
  return {GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT)};
}

void CScrollView::ScrollToPosition(CPoint pt) {
  const CPoint from = GetScrollPosition();
  // The bars clamp to their range; what they settle on is where the view scrolls to.
  SetScrollPos(SB_HORZ, pt.x);
  SetScrollPos(SB_VERT, pt.y);
  const CPoint to = GetScrollPosition();
  if (to != from) ScrollWindow(from.x - to.x, from.y - to.y);
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
  pDC->SetMapMode(MM_TEXT);
  if (!pDC->IsPrinting()) {
    const CPoint pos = GetScrollPosition();
    pDC->SetViewportOrg(-pos.x, -pos.y);
  }
  CView::OnPrepareDC(pDC, pInfo);
}

void CScrollView::OnSize(UINT, int, int) {
  UpdateBars();
}

LRESULT CScrollView::OnHScroll(WPARAM wParam, LPARAM) {
  OnScroll(SB_HORZ, static_cast<UINT>(wParam & 0xFFFF), static_cast<int>((wParam >> 16) & 0xFFFF));
  return 0;
}

LRESULT CScrollView::OnVScroll(WPARAM wParam, LPARAM) {
  OnScroll(SB_VERT, static_cast<UINT>(wParam & 0xFFFF), static_cast<int>((wParam >> 16) & 0xFFFF));
  return 0;
}

void CScrollView::OnScroll(int bar, UINT code, int thumb) {
  const int pos = GetScrollPos(bar);
  const int line = bar == SB_HORZ ? line_.cx : line_.cy;
  const int page = bar == SB_HORZ ? page_.cx : page_.cy;
  int target = pos;
  switch (code) {
  case SB_LINEUP:
    target = pos - line;
    break;
  case SB_LINEDOWN:
    target = pos + line;
    break;
  case SB_PAGEUP:
    target = pos - page;
    break;
  case SB_PAGEDOWN:
    target = pos + page;
    break;
  case SB_THUMBPOSITION:
  case SB_THUMBTRACK:
    target = thumb;
    break;
  case SB_TOP:
    target = 0;
    break;
  case SB_BOTTOM:
    target = GetScrollLimit(bar);
    break;
  default:
    return;
  }
  const CPoint at = GetScrollPosition();
  ScrollToPosition(bar == SB_HORZ ? CPoint(target, at.y) : CPoint(at.x, target));
}
