// Tips: a window's own, and none over what a dialog covers.
#pragma once

#include <string_view>

class wxWindow;
typedef struct _GtkWidget GtkWidget;

namespace platform::wx {

// The tip (empty: none) on the outermost widget: GTK shows it over the whole window, and that
// widget's accessible, which has no description of its own, describes itself by it. A tip shown
// for the text before goes at once, and the new one comes where the pointer is: GTK would only
// change the text of a tip that stays where it first came.
void SetToolTipText(wxWindow& window, std::string_view text);

// While a dialog is up: the tip under the pointer goes, and its widget shows none until then
// (GTK would ask it again at its next query, and show it over the dialog).
class ToolTipPause {
public:
  ToolTipPause();
  ~ToolTipPause();
  ToolTipPause(const ToolTipPause&) = delete;
  ToolTipPause& operator=(const ToolTipPause&) = delete;

private:
  GtkWidget* widget_ = nullptr; // held, so that it is still there to have its tip back
};

} // namespace platform::wx
