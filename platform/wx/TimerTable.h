// The framework's timers: one periodic wxTimer per (window, id), each tick a WM_TIMER.
#pragma once

#include "platform/base/Types.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <wx/timer.h>

namespace platform::wx {

class TimerTable {
public:
  TimerTable();
  ~TimerTable();
  TimerTable(const TimerTable&) = delete;
  TimerTable& operator=(const TimerTable&) = delete;

  void Set(HWND hwnd, UINT_PTR id, UINT ms);
  void Kill(HWND hwnd, UINT_PTR id);
  void KillAll(HWND hwnd);

private:
  class Timer;
  void Retire(std::unique_ptr<Timer> timer);

  std::map<std::pair<std::uint32_t, UINT_PTR>, std::unique_ptr<Timer>> timers_;
  // Stopped timers live on until the tick that may have stopped them has returned.
  std::vector<std::unique_ptr<Timer>> retired_;
  wxEvtHandler sweeper_;
};

} // namespace platform::wx
