// A dialog drawn before the windows behind it repaint.
#pragma once

#include <vector>

typedef struct _GdkWindow GdkWindow;
typedef struct _GtkWidget GtkWidget;

namespace platform::wx {

// Showing a dialog takes the keyboard from its owner, and GTK restyles and repaints the owner
// for that (the tool bar, the status bar, the tab of every spread window) before it draws the
// dialog: the dialog came a frame late. The other top-level windows' paints are held back until
// the dialog has drawn itself once, has gone, or a moment has passed; nothing is drawn
// differently, only later.
class DialogFirst {
public:
  DialogFirst() = default;
  ~DialogFirst() { Release(); }
  DialogFirst(const DialogFirst&) = delete;
  DialogFirst& operator=(const DialogFirst&) = delete;

  // Before the dialog is shown; holds back every other shown top-level window.
  void Hold(GtkWidget* dialog);

private:
  void Release();
  static void Released(GtkWidget*, void* self);
  static int Drawn(GtkWidget*, void* cairo, void* self);
  static int TimeUp(void* self);

  GtkWidget* dialog_ = nullptr;
  std::vector<GdkWindow*> held_;
  unsigned long drawn_ = 0, unmapped_ = 0;
  unsigned timer_ = 0;
};

} // namespace platform::wx
