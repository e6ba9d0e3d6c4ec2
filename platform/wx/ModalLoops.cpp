// The framework's modal loops.
#include "platform/wx/ModalLoops.h"

#include <algorithm>

#include <wx/evtloop.h>

namespace platform::wx {

void ModalLoops::Run(HWND dialog) {
  // Ended before it began (the dialog closed itself while it was being set up).
  if (endedBeforeRun_.erase(dialog) != 0) return;
  wxGUIEventLoop loop;
  running_.push_back({dialog, &loop, false});
  loop.Run();
  running_.pop_back();
  if (!running_.empty() && running_.back().ended) running_.back().loop->Exit();
}

void ModalLoops::End(HWND dialog) {
  const auto it = std::find_if(running_.begin(), running_.end(),
                               [dialog](const Entry& e) { return e.dialog == dialog; });
  if (it == running_.end()) {
    endedBeforeRun_.insert(dialog);
    return;
  }
  it->ended = true;
  // Only the innermost loop can be stopped now; an outer one stops once it is innermost again.
  if (&*it == &running_.back()) it->loop->Exit();
}

void ModalLoops::Forget(HWND dialog) {
  endedBeforeRun_.erase(dialog);
  const bool running = std::any_of(running_.begin(), running_.end(),
                                   [dialog](const Entry& e) { return e.dialog == dialog; });
  if (running) End(dialog);
}

} // namespace platform::wx
