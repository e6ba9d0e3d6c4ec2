// A View: a drawing canvas with real scroll bars. The bars show the framework's positions and
// report the user's scrolling as WM_HSCROLL/WM_VSCROLL; the canvas itself never scrolls, since
// the framework's picture already holds the scroll shift.
#pragma once

#include "platform/ui/Host.h"
#include "platform/wx/PresentedPicture.h"

#include <wx/window.h>

namespace platform::wx {

class CanvasWindow : public wxWindow {
public:
  CanvasWindow(wxWindow* parent, HWND hwnd, const wxPoint& pos, const wxSize& size);

  PresentedPicture& Picture() { return picture_; }
  void SetScrollBars(const ScrollBarState& horz, const ScrollBarState& vert);
  // The room a shown bar takes: a vertical bar's width, a horizontal bar's height.
  CSize BarSize() const;
  // The canvas less the bars it was last given, whether or not GTK has laid them out yet.
  CSize ClientSize() const;

private:
  void OnScroll(wxScrollWinEvent& event, int code);
  // Gives GTK the bars the framework asked for, or none while the canvas is too small to hold
  // them (a new window is briefly 20 x 20): GTK would complain of a negative length.
  void RealiseBars();
  bool RoomForBars() const;

  HWND hwnd_;
  PresentedPicture picture_;
  ScrollBarState bars_[2]; // horizontal, vertical
};

} // namespace platform::wx
