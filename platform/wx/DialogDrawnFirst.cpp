// The windows behind a new dialog, their updates frozen until it has drawn.
#include "platform/wx/DialogDrawnFirst.h"

#include <wx/toplevel.h>

#include <gtk/gtk.h>

namespace platform::wx {
namespace {

// Far longer than a dialog's first frame, in a sanitizer build too; a window behind one that is
// never drawn (the window manager keeps it unmapped) waits no longer.
constexpr int kLongestHoldMs = 150;

} // namespace

DialogDrawnFirst::DialogDrawnFirst(const wxWindow& dialog) {
  for (const wxWindow* window : wxTopLevelWindows) {
    if (window == &dialog || !window->IsShown() || !window->GetHandle()) continue;
    GdkWindow* native = gtk_widget_get_window(window->GetHandle());
    if (!native || !gdk_window_is_visible(native)) continue;
    gdk_window_freeze_updates(native);
    held_.push_back(GDK_WINDOW(g_object_ref(native)));
  }
  if (held_.empty()) return;
  timeUp_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Release(); });
  timeUp_.StartOnce(kLongestHoldMs);
}

DialogDrawnFirst::~DialogDrawnFirst() {
  Release();
}

void DialogDrawnFirst::Release() {
  timeUp_.Stop();
  for (GdkWindow* native : held_) {
    gdk_window_thaw_updates(native);
    g_object_unref(native);
  }
  held_.clear();
}

} // namespace platform::wx
