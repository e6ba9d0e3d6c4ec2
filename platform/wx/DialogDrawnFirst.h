// A new dialog's first frame drawn before the windows behind it paint again.
#pragma once

#include <vector>

#include <wx/timer.h>

class wxWindow;
typedef struct _GdkWindow GdkWindow;

namespace platform::wx {

// What a command asked of the windows behind a dialog before running it (the reading's erased
// spread, say) is painted in the dialog's modal loop, and GTK paints the windows in the order
// they asked: their layout and pictures went to the X server first, the dialog's frame a few
// milliseconds later. So, while it is held, every other shown top-level window waits with its
// layout and paints (GDK's freeze of its updates): until the dialog has drawn its first frame,
// has gone, or a moment has passed. Nothing is drawn differently or left out, only after the
// dialog's first frame (GDK draws them in its next frame, a refresh interval on).
class DialogDrawnFirst {
public:
  explicit DialogDrawnFirst(const wxWindow& dialog);
  ~DialogDrawnFirst();
  DialogDrawnFirst(const DialogDrawnFirst&) = delete;
  DialogDrawnFirst& operator=(const DialogDrawnFirst&) = delete;

private:
  void Release();

  std::vector<GdkWindow*> held_; // referenced: a window may go while held
  wxTimer timeUp_;
};

} // namespace platform::wx
