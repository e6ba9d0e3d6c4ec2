// VirtualClock: the headless host's time, moved on only by the test, and its timer queue.
#pragma once

#include "platform/base/Types.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class VirtualClock {
public:
  struct Due {
    HWND hwnd;
    UINT_PTR id = 0;
  };

  std::int64_t Now() const { return now_; }

  // Setting a timer that exists restarts it with the new period.
  void Set(HWND hwnd, UINT_PTR id, UINT ms);
  void Kill(HWND hwnd, UINT_PTR id);
  void KillAll(HWND hwnd);
  bool IsSet(HWND hwnd, UINT_PTR id) const;

  // The earliest timer due no later than `until` (ties: the older one), with the clock moved to
  // its time and the timer re-armed for its next period; none when nothing is due.
  std::optional<Due> TakeNextDue(std::int64_t until);
  // Moves the clock forward (never back).
  void MoveTo(std::int64_t time);

private:
  struct Timer {
    HWND hwnd;
    UINT_PTR id;
    std::int64_t period;
    std::int64_t due;
    std::uint64_t order; // creation order, for timers due at the same moment
  };

  std::int64_t now_ = 0;
  std::uint64_t nextOrder_ = 0;
  std::vector<Timer> timers_;
};

} // namespace platform
