// A top-level window's frame from GDK: the window with its frame, against the window alone.
#include "platform/wx/FrameExtents.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace platform::wx {

// Measures a window's frame as the gap between GDK's outer and inner rectangles while it is
// visible; for one not yet shown, the caller's extents are added to the size GTK holds. A window
// unrealised or hidden gives nullopt.
std::optional<ShownFrame> ShownFrameOf(const wxWindow& topLevel) {
  GtkWidget* widget = topLevel.GetHandle();
  GdkWindow* window = widget ? gtk_widget_get_window(widget) : nullptr;
  if (!window || !gdk_window_is_visible(window)) return std::nullopt;
  GdkRectangle outer;
  gdk_window_get_frame_extents(window, &outer);
  int x = 0;
  int y = 0;
  gdk_window_get_origin(window, &x, &y);
  const int width = gdk_window_get_width(window);
  const int height = gdk_window_get_height(window);
  // With outer x 100 and width 820, origin 110 and width 800, left is 10 and right is 920 - 910 =
  // 10.
  return ShownFrame{CRect(outer.x, outer.y, outer.x + outer.width, outer.y + outer.height),
                    {x - outer.x, outer.x + outer.width - (x + width), y - outer.y,
                     outer.y + outer.height - (y + height)}};
}

CRect UnshownOuterRect(const wxWindow& topLevel, const FrameExtents& extents) {
  GtkWidget* widget = topLevel.GetHandle();
  if (!widget || !GTK_IS_WINDOW(widget)) return {};
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  gtk_window_get_position(GTK_WINDOW(widget), &x, &y);
  gtk_window_get_size(GTK_WINDOW(widget), &width, &height);
  // The position is already the frame's corner, so both side extents widen the rectangle
  // rightwards and x stays as it is.
  return CRect(x, y, x + width + extents.left + extents.right,
               y + height + extents.top + extents.bottom);
}

} // namespace platform::wx
