// CScrollView: a view over a logical area larger than its window; the two scroll bars say which
// part shows, and every paint is shifted by their positions.
#pragma once

#include "platform/base/Point.h"
#include "platform/base/Size.h"
#include "platform/ui/View.h"

#include <array>

// Scroll-bar requests, in the low word of WM_HSCROLL and WM_VSCROLL (the thumb position in the
// high word for the two thumb requests).
inline constexpr UINT SB_LINEUP = 0;
inline constexpr UINT SB_LINELEFT = 0;
inline constexpr UINT SB_LINEDOWN = 1;
inline constexpr UINT SB_LINERIGHT = 1;
inline constexpr UINT SB_PAGEUP = 2;
inline constexpr UINT SB_PAGELEFT = 2;
inline constexpr UINT SB_PAGEDOWN = 3;
inline constexpr UINT SB_PAGERIGHT = 3;
inline constexpr UINT SB_THUMBPOSITION = 4;
inline constexpr UINT SB_THUMBTRACK = 5;
inline constexpr UINT SB_TOP = 6;
inline constexpr UINT SB_LEFT = 6;
inline constexpr UINT SB_BOTTOM = 7;
inline constexpr UINT SB_RIGHT = 7;
inline constexpr UINT SB_ENDSCROLL = 8;

class CScrollView : public CView {
public:
  // Page and line steps chosen from the area: a tenth of it, and a tenth of that.
  static const CSize sizeDefault;

  // The logical area (MM_TEXT only) and the steps of a page and a line request.
  void SetScrollSizes(int nMapMode, CSize sizeTotal, const CSize& sizePage = sizeDefault,
                      const CSize& sizeLine = sizeDefault);
  // Brings the logical point to the client's top-left corner, limited to the scroll range.
  void ScrollToPosition(CPoint pt);
  CPoint GetScrollPosition() const;
  CSize GetTotalSize() const { return total_; }
  CSize GetPageSize() const { return page_; }
  CSize GetLineSize() const { return line_; }

  // Shifts the origin by the two bars' positions; a printer page is never shifted.
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  void OnSize(UINT type, int cx, int cy);
  LRESULT OnHScroll(WPARAM wParam, LPARAM lParam);
  LRESULT OnVScroll(WPARAM wParam, LPARAM lParam);

private:
  // Ranges 0..total - 1, each bar shown when the area does not fit, and as the page the client
  // size that is left once those bars are shown: the last position shows the far edge.
  void UpdateBars();
  void OnScroll(int bar, UINT code, int thumb);

  CSize total_;
  CSize page_;
  CSize line_;
  std::array<bool, 2> barShown_{}; // horizontal, vertical: as UpdateBars left them
};
