// A top-level window's drawing held for a scope.
#pragma once

class wxWindow;
typedef struct _GdkWindow GdkWindow;

namespace platform::wx {

// While it lives, the top-level window of `window` draws nothing, not even what wx asks to be
// drawn at once (Update); what was asked is drawn at the loop's next frame, once. Only for work
// done within one event's handling: no paint waits longer than that work.
class HeldUpdates {
public:
  explicit HeldUpdates(wxWindow& window);
  ~HeldUpdates();
  HeldUpdates(const HeldUpdates&) = delete;
  HeldUpdates& operator=(const HeldUpdates&) = delete;

private:
  GdkWindow* held_ = nullptr; // none before the window is realised: nothing is drawn then
};

} // namespace platform::wx
