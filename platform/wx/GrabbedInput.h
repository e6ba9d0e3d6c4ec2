// Input kept from disabled top-level windows, and handed to the modal dialog, by GTK's grabs.
#pragma once

#include <set>

typedef struct _GtkWidget GtkWidget;

namespace platform::wx {

// GTK gives a window group's input (ours share the default group) only to the newest grab's
// window and what is inside it; keys that come to any other window go to that one. A window
// kept from input that way keeps its look, where insensitivity would grey and restyle every
// spread window of a frame. So while any top-level window of ours is disabled, a window that
// takes nothing (a GtkInvisible) holds a grab; a running modal dialog grabs above it, and so do
// GTK's own (the print dialog) and menus. The framework disables windows so that only the modal
// dialog takes input, or nothing while a print job renders: holding everything but the windows
// above is just that.
class GrabbedInput {
public:
  GrabbedInput();
  ~GrabbedInput();
  GrabbedInput(const GrabbedInput&) = delete;
  GrabbedInput& operator=(const GrabbedInput&) = delete;

  // A top-level window of ours disabled (or enabled again, or gone).
  void Disable(const GtkWidget* topLevel, bool disabled);
  // Whether the hold stands (any window of ours is disabled).
  bool Holding() const { return !disabled_.empty(); }
  // A dialog whose modal loop runs: it takes the input of every other window. Window managers
  // hear of it too (openbox then gives the keyboard to it when its owner is activated).
  static void SetModal(GtkWidget* dialog, bool modal);

private:
  GtkWidget* sink_;
  std::set<const GtkWidget*> disabled_;
};

} // namespace platform::wx
