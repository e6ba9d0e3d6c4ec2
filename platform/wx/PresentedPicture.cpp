// What a drawing window shows: the framework's backing surface as presented last.
#include "platform/wx/PresentedPicture.h"

#include "platform/ui/Dispatch.h"
#include "platform/wx/SurfaceImage.h"

#include <wx/dcclient.h>
#include <wx/window.h>

namespace platform::wx {

PresentedPicture::PresentedPicture(wxWindow& window, HWND hwnd) : window_(window), hwnd_(hwnd) {
  // Every pixel comes from the surface: no erase, no flicker.
  window_.SetBackgroundStyle(wxBG_STYLE_PAINT);
  window_.Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
}

void PresentedPicture::RequestPaint() {
  stale_ = true;
  window_.Refresh(false);
}

void PresentedPicture::Present(const Surface& surface) {
  bitmap_ = BitmapFromSurface(surface);
  stale_ = false;
  if (painting_) return; // shown by the paint under way
  // Shown now (UpdateWindow): the next draw of the window shows the new picture.
  window_.Refresh(false);
  window_.Update();
}

void PresentedPicture::OnPaint() {
  wxPaintDC dc(&window_);
  if (stale_ || !bitmap_.IsOk()) {
    painting_ = true;
    AfxPumpMessage(MSG{hwnd_, WM_PAINT, 0, 0});
    painting_ = false;
  }
  const wxSize client = window_.GetClientSize();
  int shownWidth = 0;
  int shownHeight = 0;
  if (bitmap_.IsOk()) {
    dc.DrawBitmap(bitmap_, 0, 0, false);
    shownWidth = bitmap_.GetWidth();
    shownHeight = bitmap_.GetHeight();
  }
  // A window larger than its last picture (a resize on its way) shows white beyond it.
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(*wxWHITE_BRUSH);
  if (client.x > shownWidth) dc.DrawRectangle(shownWidth, 0, client.x - shownWidth, client.y);
  if (client.y > shownHeight) dc.DrawRectangle(0, shownHeight, shownWidth, client.y - shownHeight);
}

} // namespace platform::wx
