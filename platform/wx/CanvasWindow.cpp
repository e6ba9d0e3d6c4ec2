// A View: a drawing canvas with real scroll bars.
#include "platform/wx/CanvasWindow.h"

#include "platform/ui/Dispatch.h"
#include "platform/wx/InputMessages.h"
#include "platform/wx/ScrollBarMapping.h"

#include <wx/settings.h>

#include <algorithm>

#include <gtk/gtk.h>

namespace platform::wx {
namespace {

// Page Up, Page Down, End, Home and the arrows, on the main keys or the number pad.
bool IsScrollKey(int wxKeyCode) {
  const std::optional<UINT> key = VirtualKeyFromWx(wxKeyCode);
  return key && *key >= VK_PRIOR && *key <= VK_DOWN;
}

} // namespace

CanvasWindow::CanvasWindow(wxWindow* parent, HWND hwnd, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, wxID_ANY, pos, size, wxWANTS_CHARS | wxBORDER_NONE | wxHSCROLL | wxVSCROLL),
      hwnd_(hwnd), picture_(*this, hwnd) {
  const std::pair<wxEventTypeTag<wxScrollWinEvent>, int> codes[] = {
      {wxEVT_SCROLLWIN_LINEUP, SB_LINEUP},
      {wxEVT_SCROLLWIN_LINEDOWN, SB_LINEDOWN},
      {wxEVT_SCROLLWIN_PAGEUP, SB_PAGEUP},
      {wxEVT_SCROLLWIN_PAGEDOWN, SB_PAGEDOWN},
      {wxEVT_SCROLLWIN_THUMBTRACK, SB_THUMBTRACK},
      {wxEVT_SCROLLWIN_THUMBRELEASE, SB_THUMBPOSITION},
      {wxEVT_SCROLLWIN_TOP, SB_TOP},
      {wxEVT_SCROLLWIN_BOTTOM, SB_BOTTOM},
  };
  for (const auto& [type, code] : codes) {
    Bind(type, [this, code = code](wxScrollWinEvent& e) { OnScroll(e, code); });
  }
  // Real bars, not GTK's overlay indicators that show only while the pointer moves.
  GtkWidget* scrolled = GetHandle();
  if (scrolled && GTK_IS_SCROLLED_WINDOW(scrolled)) {
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(scrolled), false);
  }
  // Hidden until the framework gives them a range.
  SetScrollbar(wxHORIZONTAL, 0, 0, 0);
  SetScrollbar(wxVERTICAL, 0, 0, 0);
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    RealiseBars();
    e.Skip();
  });
  // The framework had each key first; those it scrolls by end here, or GTK would act on them
  // again: the arrows taking the keyboard to another window, the page keys paging once more.
  Bind(wxEVT_KEY_DOWN, [](wxKeyEvent& e) {
    if (e.GetModifiers() != wxMOD_NONE || !IsScrollKey(e.GetKeyCode())) e.Skip();
  });
}

void CanvasWindow::SetScrollBars(const ScrollBarState& horz, const ScrollBarState& vert) {
  bars_[0] = horz;
  bars_[1] = vert;
  RealiseBars();
}

bool CanvasWindow::RoomForBars() const {
  GtkWidget* horz = reinterpret_cast<GtkWidget*>(m_scrollBar[ScrollDir_Horz]);
  GtkWidget* vert = reinterpret_cast<GtkWidget*>(m_scrollBar[ScrollDir_Vert]);
  if (!horz || !vert) return true;
  int horzLength = 0, horzThickness = 0, vertLength = 0, vertThickness = 0, natural = 0;
  gtk_widget_get_preferred_width(horz, &horzLength, &natural);
  gtk_widget_get_preferred_height(horz, &horzThickness, &natural);
  gtk_widget_get_preferred_height(vert, &vertLength, &natural);
  gtk_widget_get_preferred_width(vert, &vertThickness, &natural);
  const wxSize size = GetSize();
  return size.x >= horzLength + vertThickness && size.y >= vertLength + horzThickness;
}

void CanvasWindow::RealiseBars() {
  const bool room = RoomForBars();
  const WxScrollBar h = room ? ToWxScrollBar(bars_[0]) : WxScrollBar{};
  const WxScrollBar v = room ? ToWxScrollBar(bars_[1]) : WxScrollBar{};
  SetScrollbar(wxHORIZONTAL, h.position, h.thumb, h.range);
  SetScrollbar(wxVERTICAL, v.position, v.thumb, v.range);
}

CSize CanvasWindow::BarSize() const {
  return {wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this),
          wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this)};
}

CSize CanvasWindow::ClientSize() const {
  // GTK shows a bar whose range exceeds its thumb.
  auto shown = [](const ScrollBarState& state) {
    const WxScrollBar bar = ToWxScrollBar(state);
    return bar.range > bar.thumb;
  };
  const wxSize size = GetSize();
  const CSize bar = BarSize();
  return {std::max(size.x - (shown(bars_[1]) ? bar.cx : 0), 0),
          std::max(size.y - (shown(bars_[0]) ? bar.cy : 0), 0)};
}

void CanvasWindow::OnScroll(wxScrollWinEvent& event, int code) {
  const bool horizontal = event.GetOrientation() == wxHORIZONTAL;
  const ScrollBarState& bar = bars_[horizontal ? 0 : 1];
  const WPARAM wParam = ScrollWParam(code, event.GetPosition(), bar);
  AfxPumpMessage(MSG{hwnd_, horizontal ? WM_HSCROLL : WM_VSCROLL, wParam, 0});
  // Not skipped: wx must not scroll the canvas itself.
}

} // namespace platform::wx
