// The framework's modal loops: a nested event loop per dialog, ended by EndModalLoop. Loops nest;
// one ended under an inner one stops as soon as the inner one has returned.
#pragma once

#include "platform/base/Types.h"

#include <set>
#include <vector>

class wxGUIEventLoop;

namespace platform::wx {

class ModalLoops {
public:
  void Run(HWND dialog);
  void End(HWND dialog);
  // The dialog is gone: its loop ends if it runs, and nothing of it is kept.
  void Forget(HWND dialog);

private:
  struct Entry {
    HWND dialog;
    wxGUIEventLoop* loop;
    bool ended;
  };
  std::vector<Entry> running_;
  std::set<HWND> endedBeforeRun_;
};

} // namespace platform::wx
