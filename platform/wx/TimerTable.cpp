// The framework's timers.
#include "platform/wx/TimerTable.h"

#include "platform/ui/Dispatch.h"

namespace platform::wx {

// A tick is delivered from inside wx's Notify, so the handler of the WM_TIMER may itself call Set,
// Kill or KillAll on this very timer.
class TimerTable::Timer : public wxTimer {
public:
  Timer(HWND hwnd, UINT_PTR id) : hwnd_(hwnd), id_(id) {}
  void Notify() override { AfxPumpMessage(MSG{hwnd_, WM_TIMER, id_, 0}); }

private:
  HWND hwnd_;
  UINT_PTR id_;
};

TimerTable::TimerTable() = default;
TimerTable::~TimerTable() = default;

void TimerTable::Set(HWND hwnd, UINT_PTR id, UINT ms) {
  // The lookup makes an empty entry for a new key; for one already there, the same timer starts
  // again with the new interval.
  auto& timer = timers_[{hwnd.id, id}];
  if (!timer) timer = std::make_unique<Timer>(hwnd, id);
  timer->Start(static_cast<int>(std::max<UINT>(ms, 1)));
}

void TimerTable::Kill(HWND hwnd, UINT_PTR id) {
  const auto it = timers_.find({hwnd.id, id});
  if (it == timers_.end()) return;
  Retire(std::move(it->second));
  timers_.erase(it);
}

void TimerTable::KillAll(HWND hwnd) {
  // Keys sort by window before id, so a window's timers lie together from {hwnd.id, 0} on.
  for (auto it = timers_.lower_bound({hwnd.id, 0});
       it != timers_.end() && it->first.first == hwnd.id;) {
    Retire(std::move(it->second));
    it = timers_.erase(it);
  }
}

void TimerTable::Retire(std::unique_ptr<Timer> timer) {
  timer->Stop();
  // wx reads the timer again after its Notify returns: delete it later.
  retired_.push_back(std::move(timer));
  // The first timer into an empty list books the sweep and later ones join it: three killed
  // together make one CallAfter, which deletes all three.
  if (retired_.size() == 1) sweeper_.CallAfter([this] { retired_.clear(); });
}

} // namespace platform::wx
