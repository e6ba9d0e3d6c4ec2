// What a drawing window shows: its paint in the toolkit's buffer, or its backing surface.
#include "platform/wx/PresentedPicture.h"

#include "platform/gdi/Surface.h"
#include "platform/ui/Dispatch.h"
#include "platform/wx/CairoPaintDevice.h"

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/window.h>

#include <gtk/gtk.h>

namespace platform::wx {

PresentedPicture::PresentedPicture(wxWindow& window, HWND hwnd) : window_(window), hwnd_(hwnd) {
  // Every pixel comes from the surface: no erase, no flicker.
  window_.SetBackgroundStyle(wxBG_STYLE_PAINT);
  window_.Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
  if (GtkWidget* widget = window_.GetHandle()) {
    g_signal_connect(widget, "map", G_CALLBACK(&OnMapped), this);
    g_signal_connect(widget, "unmap", G_CALLBACK(&OnUnmapped), this);
  }
}

PresentedPicture::~PresentedPicture() {
  if (GtkWidget* widget = window_.GetHandle()) g_signal_handlers_disconnect_by_data(widget, this);
}

void PresentedPicture::RequestPaint() {
  stale_ = true;
  // The framework may make its surface anew before it presents again.
  surface_ = nullptr;
  window_.Refresh(false);
}

void PresentedPicture::Present(const Surface& surface) {
  surface_ = &surface;
  stale_ = false;
  if (painting_) return; // shown by the paint under way
  // Shown now (UpdateWindow): the next draw of the window shows the new picture.
  window_.Refresh(false);
  window_.Update();
}

void PresentedPicture::Forget() {
  surface_ = nullptr;
  stale_ = false;
}

void PresentedPicture::OnMapped(GtkWidget*, void* self) {
  auto& picture = *static_cast<PresentedPicture*>(self);
  if (picture.shown_) return;
  picture.shown_ = true;
  // Uncovered: the framework paints its window again, erased, as nothing of it was kept.
  AfxPumpMessage(MSG{picture.hwnd_, WM_SHOWWINDOW, TRUE, SW_OTHERUNZOOM});
}

void PresentedPicture::OnUnmapped(GtkWidget*, void* self) {
  auto& picture = *static_cast<PresentedPicture*>(self);
  if (!picture.shown_) return;
  picture.shown_ = false;
  picture.surface_ = nullptr;
  // Covered (a page behind another tab): its pixels need not be kept meanwhile.
  AfxPumpMessage(MSG{picture.hwnd_, WM_SHOWWINDOW, FALSE, SW_OTHERZOOM});
}

void PresentedPicture::OnPaint() {
  wxPaintDC dc(&window_);
  auto* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
  if (!cr) return;
  CairoPaintDevice device(cr, window_.GetContentScaleFactor());
  if (stale_ || !surface_) {
    // Offered the toolkit's buffer: a window whose paint covers it draws straight into it.
    buffer_ = &device;
    painting_ = true;
    AfxPumpMessage(MSG{hwnd_, WM_PAINT, 0, 0});
    painting_ = false;
    buffer_ = nullptr;
  }
  const wxSize client = window_.GetClientSize();
  int shownWidth = 0;
  int shownHeight = 0;
  if (surface_ && surface_->width > 0 && surface_->height > 0) {
    device.Copy(CPoint(0, 0), *surface_, CRect(0, 0, surface_->width, surface_->height));
    shownWidth = surface_->logicalWidth();
    shownHeight = surface_->logicalHeight();
  } else if (device.Used()) {
    return; // painted in place, the whole client area
  }
  // A window larger than its last picture (a resize on its way) shows white beyond it.
  constexpr std::uint32_t white = 0xFFFFFF;
  if (client.x > shownWidth) device.Fill(CRect(shownWidth, 0, client.x, client.y), white);
  if (client.y > shownHeight) device.Fill(CRect(0, shownHeight, shownWidth, client.y), white);
}

} // namespace platform::wx
