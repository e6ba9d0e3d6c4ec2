// The virtual clock's timer queue.
#include "platform/headless/VirtualClock.h"

#include <algorithm>

namespace platform {

// Keeps timers in an unsorted list and finds the next one by scanning for the smallest due time.
// Each TakeNextDue call hands out a single firing, so a caller repeats it until it returns
// nothing. The clock then stands at the last firing, and MoveTo covers the rest of the span.
void VirtualClock::Set(HWND hwnd, UINT_PTR id, UINT ms) {
  Kill(hwnd, id);
  // A period of 0 would fire forever without time passing.
  const std::int64_t period = std::max<std::int64_t>(ms, 1);
  timers_.push_back({hwnd, id, period, now_ + period, nextOrder_++});
}

void VirtualClock::Kill(HWND hwnd, UINT_PTR id) {
  std::erase_if(timers_, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

void VirtualClock::KillAll(HWND hwnd) {
  std::erase_if(timers_, [&](const Timer& t) { return t.hwnd == hwnd; });
}

bool VirtualClock::IsSet(HWND hwnd, UINT_PTR id) const {
  return std::ranges::any_of(timers_, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

std::optional<VirtualClock::Due> VirtualClock::TakeNextDue(std::int64_t until) {
  const auto next = std::ranges::min_element(timers_, [](const Timer& a, const Timer& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  if (next == timers_.end() || next->due > until) return std::nullopt;
  MoveTo(next->due);
  // Counted from the due time: a period of 10 first due at 10, taken until 35, fires at 10, 20 and
  // 30 and stays armed for 40.
  next->due += next->period;
  return Due{next->hwnd, next->id};
}

void VirtualClock::MoveTo(std::int64_t time) {
  now_ = std::max(now_, time);
}

} // namespace platform
