// CQuorvelView beside the Parts: zoom, the keyboard's scrolling, the ring round a chosen card
// and the spread's shortcut menu. At 100% and with nothing chosen, the paint and the scroll
// positions are the Parts' own.
#include "view/QuorvelView.h"

#include "platform/ui/Host.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/WinThread.h"
#include "res/resource.h"
#include "view/SpreadText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF kRingColour = RGB(0, 102, 204);
constexpr int kRingGap = 3;   // between the card and the ring
constexpr int kRingWidth = 3; // pixels at any zoom
constexpr int kWheelLines = 3;

int Coordinate(CPoint p, int bar) {
  return bar == SB_HORZ ? p.x : p.y;
}

// A logical length or place at a zoom, as the zoomed paint scales it.
int Scaled(int v, int zoom) {
  return static_cast<int>(std::floor(static_cast<double>(v) * zoom / 100.0));
}

} // namespace

int CQuorvelView::DeviceScroll(int bar, int logical) const {
  // The card at logical + anchor lands where the zoomed paint puts it, less the anchor.
  const int anchor = Coordinate(kZoomAnchor, bar);
  return Scaled(logical + anchor, zoom_) - anchor;
}

int CQuorvelView::SetScrollPos(int bar, int pos, BOOL redraw) {
  const int previous = Coordinate(logicalScroll_, bar);
  (bar == SB_HORZ ? logicalScroll_.x : logicalScroll_.y) = pos;
  CScrollView::SetScrollPos(bar, DeviceScroll(bar, pos), redraw);
  return previous;
}

void CQuorvelView::ScrollToPosition(CPoint logical) {
  logicalScroll_ = logical;
  CScrollView::ScrollToPosition(
      CPoint(DeviceScroll(SB_HORZ, logical.x), DeviceScroll(SB_VERT, logical.y)));
}

CPoint CQuorvelView::ClientToLogical(CPoint client) const {
  const CPoint device = client + GetScrollPosition();
  auto unscale = [this](int v) {
    return static_cast<int>(std::floor(static_cast<double>(v) * 100.0 / zoom_));
  };
  return {unscale(device.x), unscale(device.y)};
}

void CQuorvelView::FollowBars() {
  const CPoint device = GetScrollPosition();
  auto logical = [this](int d, int anchor) {
    return static_cast<int>(std::lround(
        (static_cast<double>(d) * 100.0 - static_cast<double>(anchor) * (zoom_ - 100)) / zoom_));
  };
  logicalScroll_ = {logical(device.x, kZoomAnchor.x), logical(device.y, kZoomAnchor.y)};
}

LRESULT CQuorvelView::OnHScroll(WPARAM wParam, LPARAM lParam) {
  CScrollView::OnHScroll(wParam, lParam);
  FollowBars();
  return 0;
}

LRESULT CQuorvelView::OnVScroll(WPARAM wParam, LPARAM lParam) {
  CScrollView::OnVScroll(wParam, lParam);
  FollowBars();
  return 0;
}

void CQuorvelView::SetZoom(int percent) {
  percent = std::clamp(percent, kZoomMin, kZoomMax);
  if (percent == zoom_) return;
  zoom_ = percent;
  SetScrollSizes(MM_TEXT, ZoomedArea(), sizeDefault, sizeDefault);
  // The bars alone: the whole window is painted again, erased, below.
  CScrollView::SetScrollPos(SB_HORZ, DeviceScroll(SB_HORZ, logicalScroll_.x), TRUE);
  CScrollView::SetScrollPos(SB_VERT, DeviceScroll(SB_VERT, logicalScroll_.y), TRUE);
  InvalidateRect(nullptr, TRUE);
  KeepZoom();
}

void CQuorvelView::ZoomToFit() {
  const CRect cross = CardsBounds();
  CRect client;
  GetClientRect(&client);
  if (cross.IsRectEmpty() || client.IsRectEmpty()) return;
  // The spread's area stays larger than the window at any zoom that fits the cross: the bars
  // stay, so the client area as it is now is what the cross must fit in.
  SetZoom(std::min(client.Width() * 100 / cross.Width(), client.Height() * 100 / cross.Height()));
  // The cross in the middle, as far as the bars allow; the logical position stays for Actual
  // size to come back to.
  GetClientRect(&client);
  const CPoint centre((cross.left + cross.right) * zoom_ / 200,
                      (cross.top + cross.bottom) * zoom_ / 200);
  const CPoint keep = logicalScroll_;
  CScrollView::ScrollToPosition(centre - CPoint(client.Width() / 2, client.Height() / 2));
  logicalScroll_ = keep;
  InvalidateRect(nullptr, TRUE);
}

void CQuorvelView::KeepZoom() const {
  platform::AfxGetHost().Profile().WriteString("View", "Zoom", std::to_string(zoom_));
}

void CQuorvelView::ShowPosition(int position) {
  if (position < 0 || position > catalogue::kPositionCount) position = 0;
  if (position == 1) {
    // Explained at home, as the reading does: the bars alone, vertical first.
    SetScrollPos(SB_VERT, kHomeScroll.y, TRUE);
    SetScrollPos(SB_HORZ, kHomeScroll.x, TRUE);
  } else if (position >= 2) {
    ScrollToPosition(CPoint(kHomeScroll.x + scrollDeltaX[position - 2],
                            kHomeScroll.y + scrollDeltaY[position - 2]));
  }
  if (position == 0 && chosen_ == 0) return; // nothing ringed, nothing to take away
  chosen_ = position;
  // The ring goes, or moves, over the background: erased.
  InvalidateRect(nullptr, TRUE);
}

void CQuorvelView::DrawZoomed(CDC* pDC) {
  const CRect cards = CardsBounds();
  if (cards.IsRectEmpty()) return;
  const COLORREF background = GetBackgroundColor().value_or(RGB(255, 255, 255));
  Surface picture(cards.Width(), cards.Height(), PixelFromColor(background));
  CDC memory(picture);
  memory.SetViewportOrg(-cards.left, -cards.top);
  for (const CardDraw& d : PaintOrder())
    DrawCard(d.topLeft.x, d.topLeft.y, d.bitmap, &memory, d.transform);
  auto scale = [this](int v) { return Scaled(v, zoom_); };
  pDC->StretchBlt(scale(cards.left), scale(cards.top), scale(cards.right) - scale(cards.left),
                  scale(cards.bottom) - scale(cards.top), &memory, cards.left, cards.top,
                  cards.Width(), cards.Height(), SRCCOPY);
}

void CQuorvelView::DrawRing(CDC* pDC) {
  if (chosen_ < 1 || readingRuns_) return;
  for (const CardDraw& d : PaintOrder()) {
    if (d.place != chosen_) continue;
    const CSize size = BlockSize(d);
    auto scale = [this](int v) { return Scaled(v, zoom_); };
    const int gap = kRingGap + kRingWidth;
    const CRect ring(scale(d.topLeft.x) - gap, scale(d.topLeft.y) - gap,
                     scale(d.topLeft.x + size.cx) + gap, scale(d.topLeft.y + size.cy) + gap);
    pDC->FillSolidRect(ring.left, ring.top, ring.Width(), kRingWidth, kRingColour);
    pDC->FillSolidRect(ring.left, ring.bottom - kRingWidth, ring.Width(), kRingWidth, kRingColour);
    pDC->FillSolidRect(ring.left, ring.top, kRingWidth, ring.Height(), kRingColour);
    pDC->FillSolidRect(ring.right - kRingWidth, ring.top, kRingWidth, ring.Height(), kRingColour);
    return;
  }
}

void CQuorvelView::OnKeyDown(UINT virtualKey, LPARAM modifiers) {
  // A reading scrolls the view itself; keys that come through meanwhile change nothing.
  if (readingRuns_) {
    Default();
    return;
  }
  if (modifiers == KF_CONTROL || modifiers == (KF_CONTROL | KF_SHIFT)) {
    switch (virtualKey) {
    case VK_OEM_PLUS:
    case VK_ADD:
      return OnZoomIn();
    case VK_OEM_MINUS:
    case VK_SUBTRACT:
      return OnZoomOut();
    case '0':
    case VK_NUMPAD0:
      return ZoomToFit();
    default:
      break;
    }
  }
  if (modifiers == 0) {
    struct Step {
      UINT key;
      UINT message;
      UINT code;
    };
    static constexpr Step kSteps[] = {
        {VK_UP, WM_VSCROLL, SB_LINEUP},     {VK_DOWN, WM_VSCROLL, SB_LINEDOWN},
        {VK_LEFT, WM_HSCROLL, SB_LINELEFT}, {VK_RIGHT, WM_HSCROLL, SB_LINERIGHT},
        {VK_PRIOR, WM_VSCROLL, SB_PAGEUP},  {VK_NEXT, WM_VSCROLL, SB_PAGEDOWN},
        {VK_HOME, WM_VSCROLL, SB_TOP},      {VK_END, WM_VSCROLL, SB_BOTTOM},
    };
    for (const Step& step : kSteps) {
      if (step.key == virtualKey) {
        SendMessage(step.message, step.code, 0);
        return;
      }
    }
  }
  Default();
}

BOOL CQuorvelView::OnMouseWheel(UINT keys, short delta, CPoint) {
  if (readingRuns_) return TRUE;
  const int notches = delta / WHEEL_DELTA;
  if (keys & MK_CONTROL) {
    SetZoom(zoom_ + notches * kZoomStep);
    return TRUE;
  }
  // Where the host leaves the plain wheel to the framework: lines, as the system's default.
  const UINT code = notches > 0 ? SB_LINEUP : SB_LINEDOWN;
  for (int line = 0; line < std::abs(notches) * kWheelLines; ++line)
    SendMessage(WM_VSCROLL, code, 0);
  return TRUE;
}

void CQuorvelView::OnContextMenu(HWND, CPoint screen) {
  if (readingRuns_) return;
  CRect window;
  GetWindowRect(&window);
  // From the keyboard: near the window's corner.
  if (screen == CPoint(-1, -1)) screen = window.TopLeft() + CPoint(16, 16);
  const bool finished = spread::IsRevealed(catalogue::kPositionCount);
  const UINT done = finished ? MF_STRING : MF_STRING | MF_GRAYED;
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(done, ID_READING_COPY, "&Copy reading");
  menu.AppendMenu(done, ID_READING_SAVE_PICTURE, "Save reading as &picture...");
  menu.AppendMenu(done, ID_READING_SAVE_TEXT, "Save reading as &text...");
  const UINT bars = platform::AfxGetHost().ShowsDialogBars() ? MF_STRING : MF_GRAYED;
  menu.AppendMenu(bars, ID_PAST_READINGS, "Past &readings...");
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(zoom_ < kZoomMax ? MF_STRING : MF_GRAYED, ID_ZOOM_IN, "Zoom &in\tCtrl++");
  menu.AppendMenu(zoom_ > kZoomMin ? MF_STRING : MF_GRAYED, ID_ZOOM_OUT, "Zoom &out\tCtrl+-");
  menu.AppendMenu(MF_STRING, ID_ZOOM_FIT, "&Fit the cross\tCtrl+0");
  menu.AppendMenu(zoom_ != 100 ? MF_STRING : MF_GRAYED, ID_ZOOM_ACTUAL, "&Actual size");
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(bars, ID_SHOW_READING_PANE, "Show reading pa&ne");
  const UINT command = menu.TrackPopupMenu(TPM_RETURNCMD, screen.x, screen.y, this);
  if (command == 0) return;
  // Through the main frame, as a menu bar's command goes: the active view first, then the frame.
  if (CWnd* main = AfxGetMainWnd())
    main->SendMessage(WM_COMMAND, command, 0);
  else
    SendMessage(WM_COMMAND, command, 0);
}
