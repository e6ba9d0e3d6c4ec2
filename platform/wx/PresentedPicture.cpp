// What a drawing window shows: the framework's backing surface as presented last.
#include "platform/wx/PresentedPicture.h"

#include "platform/gdi/Surface.h"
#include "platform/ui/Dispatch.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/window.h>

#include <gtk/gtk.h>

namespace platform::wx {
namespace {

// The surface's pixels are 0x00RRGGBB words, cairo's RGB24: shown without a copy.
// In bands of rows, so the toolkit's upload to the X server needs a band's room, not a window's.
void DrawSurface(cairo_t* cr, const Surface& surface) {
  constexpr int kBandRows = 64;
  auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(surface.pixels.data()));
  const int stride = surface.width * 4;
  cairo_save(cr);
  for (int top = 0; top < surface.height; top += kBandRows) {
    const int rows = std::min(kBandRows, surface.height - top);
    cairo_surface_t* band =
        cairo_image_surface_create_for_data(data + static_cast<std::size_t>(top) * stride,
                                            CAIRO_FORMAT_RGB24, surface.width, rows, stride);
    cairo_set_source_surface(cr, band, 0, top);
    cairo_rectangle(cr, 0, top, surface.width, rows);
    cairo_fill(cr);
    cairo_surface_destroy(band);
  }
  cairo_restore(cr);
}

} // namespace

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
  if (stale_ || !surface_) {
    painting_ = true;
    AfxPumpMessage(MSG{hwnd_, WM_PAINT, 0, 0});
    painting_ = false;
  }
  const wxSize client = window_.GetClientSize();
  int shownWidth = 0;
  int shownHeight = 0;
  if (surface_ && surface_->width > 0 && surface_->height > 0) {
    if (auto* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext())) {
      DrawSurface(cr, *surface_);
      shownWidth = surface_->width;
      shownHeight = surface_->height;
    }
  }
  // A window larger than its last picture (a resize on its way) shows white beyond it.
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(*wxWHITE_BRUSH);
  if (client.x > shownWidth) dc.DrawRectangle(shownWidth, 0, client.x - shownWidth, client.y);
  if (client.y > shownHeight) dc.DrawRectangle(0, shownHeight, shownWidth, client.y - shownHeight);
}

} // namespace platform::wx
