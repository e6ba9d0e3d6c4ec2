// A tab strip's last paint, shown again.
#include "platform/wx/KeptTabStrip.h"

#include "platform/wx/MeasuredTabArt.h"

#include <array>

#include <wx/dcgraph.h>
#include <wx/graphics.h>

namespace platform::wx {
namespace {

// wx keeps a strip's drawing protected, for its own paint. A class derived from the strip may
// name it, and the member's address calls it on any strip.
struct StripDrawing : wxAuiTabCtrl {
  static auto Draw() { return &StripDrawing::Render; }
};

// Input that changes the state of the strip's buttons (hover, press, focus) or its size.
const std::array<wxEventType, 18> kInputs = {
    wxEVT_MOTION,       wxEVT_LEFT_DOWN,          wxEVT_LEFT_UP,
    wxEVT_LEFT_DCLICK,  wxEVT_MIDDLE_DOWN,        wxEVT_MIDDLE_UP,
    wxEVT_RIGHT_DOWN,   wxEVT_RIGHT_UP,           wxEVT_ENTER_WINDOW,
    wxEVT_LEAVE_WINDOW, wxEVT_MOUSE_CAPTURE_LOST, wxEVT_KEY_DOWN,
    wxEVT_CHAR,         wxEVT_SET_FOCUS,          wxEVT_KILL_FOCUS,
    wxEVT_SIZE,         wxEVT_SYS_COLOUR_CHANGED, wxEVT_DPI_CHANGED};

// wx's context on a bare cairo context draws lines half a pixel off those of a window's; this
// one draws them as a window's does.
wxGraphicsContext* WindowLikeContext(cairo_t* cairo) {
  wxGraphicsContext* context =
      wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cairo);
  context->EnableOffset(true);
  return context;
}

// A device context on a cairo surface of a known size: wx's own on a bare context has none, and
// so clips everything away once a drawing ends a clipping of its own.
class SurfaceDCImpl : public wxGCDCImpl {
public:
  SurfaceDCImpl(wxDC* owner, cairo_t* cairo, wxSize size)
      : wxGCDCImpl(owner, WindowLikeContext(cairo)), size_(size) {}
  void DoGetSize(int* width, int* height) const override {
    if (width) *width = size_.x;
    if (height) *height = size_.y;
  }

private:
  wxSize size_;
};

class SurfaceDC : public wxDC {
public:
  SurfaceDC(cairo_t* cairo, wxSize size) : wxDC(new SurfaceDCImpl(this, cairo, size)) {}
};

} // namespace

bool KeptTabStrip::Tab::operator==(const Tab& other) const {
  return caption == other.caption && picture.IsSameAs(other.picture) && active == other.active &&
         hover == other.hover;
}

void KeptTabStrip::Keep(wxAuiNotebook& tabs, wxWindow& page) {
  wxAuiTabCtrl* strip = nullptr;
  int index = 0;
  if (!tabs.FindTab(&page, &strip, &index) || !strip) return;
  if (dynamic_cast<KeptTabStrip*>(strip->GetClientObject())) return;
  strip->SetClientObject(new KeptTabStrip(*strip));
}

KeptTabStrip::KeptTabStrip(wxAuiTabCtrl& strip) : strip_(strip) {
  // Bound handlers come before the strip's own paint, which then runs only when skipped to.
  strip_.Bind(wxEVT_PAINT, &KeptTabStrip::OnPaint, this);
  for (const auto type : kInputs) {
    strip_.Bind(wxEventTypeTag<wxEvent>(type), [this](wxEvent& e) {
      ++inputs_;
      e.Skip();
    });
  }
}

std::optional<KeptTabStrip::Drawn> KeptTabStrip::Now() const {
  const auto* art = dynamic_cast<const MeasuredTabArt*>(strip_.GetArtProvider());
  // A scaled screen's strip is drawn at its scale, which a kept surface would need too; there
  // the strip paints itself as ever.
  if (!art || strip_.GetContentScaleFactor() != 1.0) return std::nullopt;
  Drawn now;
  now.size = strip_.GetClientSize();
  if (now.size.x <= 0 || now.size.y <= 0) return std::nullopt;
  now.offset = strip_.GetTabOffset();
  now.flags = strip_.GetFlags();
  now.art = art;
  now.artChanges = art->Changes();
  now.focused = wxWindow::FindFocus() == &strip_;
  now.inputs = inputs_;
  const auto& pages = strip_.GetPages();
  now.tabs.reserve(pages.GetCount());
  for (size_t index = 0; index < pages.GetCount(); ++index) {
    const wxAuiNotebookPage& page = pages.Item(index);
    now.tabs.push_back({page.caption, page.bitmap, page.active, page.hover});
  }
  return now;
}

void KeptTabStrip::OnPaint(wxPaintEvent& event) {
  const std::optional<Drawn> now = strip_.GetPageCount() > 0 ? Now() : std::nullopt;
  if (!now) {
    drawn_.reset();
    event.Skip();
    return;
  }
  wxPaintDC dc(&strip_);
  if (drawn_ != now) {
    Redraw(dc);
    // Taken after the drawing, which may scroll the tabs to show as many as fit.
    drawn_ = Now();
  }
  ShowKept(dc);
}

void KeptTabStrip::Redraw(wxPaintDC& window) {
  auto* screen = static_cast<cairo_t*>(window.GetGraphicsContext()->GetNativeContext());
  const wxSize size = strip_.GetClientSize();
  if (!kept_ || keptSize_ != size) {
    kept_.reset(cairo_surface_create_similar(cairo_get_target(screen), CAIRO_CONTENT_COLOR, size.x,
                                             size.y));
    keptSize_ = size;
  }
  cairo_t* cairo = cairo_create(kept_.get());
  {
    SurfaceDC dc(cairo, size);
    dc.SetLayoutDirection(window.GetLayoutDirection());
    dc.SetFont(strip_.GetFont());
    (strip_.*StripDrawing::Draw())(&dc, &strip_);
  }
  cairo_destroy(cairo);
}

void KeptTabStrip::ShowKept(wxPaintDC& window) {
  auto* screen = static_cast<cairo_t*>(window.GetGraphicsContext()->GetNativeContext());
  cairo_save(screen);
  cairo_set_source_surface(screen, kept_.get(), 0, 0);
  cairo_paint(screen);
  cairo_restore(screen);
}

} // namespace platform::wx
