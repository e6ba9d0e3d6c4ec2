// CPrintInfo: what one print or preview command knows of its job, passed through the view's
// printing steps.
#pragma once

#include "platform/base/Rect.h"
#include "platform/base/Types.h"

class CPrintInfo {
public:
  BOOL m_bDirect = FALSE;  // to the default printer, without the print dialog
  BOOL m_bPreview = FALSE; // into the preview, not onto paper
  UINT m_nCurPage = 1;     // the page being painted, from 1
  CRect m_rectDraw;        // the page's printable area, in printer pixels

  void SetMinPage(UINT page) { minPage_ = page; }
  void SetMaxPage(UINT page) { maxPage_ = page; }
  UINT GetMinPage() const { return minPage_; }
  UINT GetMaxPage() const { return maxPage_; }
  // A view that never sets the last page prints one page.
  int GetPageCount() const {
    if (maxPage_ == kUnknownPage) return 1;
    return maxPage_ >= minPage_ ? static_cast<int>(maxPage_ - minPage_ + 1) : 0;
  }

private:
  static constexpr UINT kUnknownPage = 0xFFFF;
  UINT minPage_ = 1;
  UINT maxPage_ = kUnknownPage;
};
