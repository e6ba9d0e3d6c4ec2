// CProgressCtrl: range, step and position, each change shown by the host.
#include "platform/ui/ProgressCtrl.h"

#include <algorithm>

// Keeps the bar's numbers in bar_ and pushes them to the peer after each change to range or
// position. Without a peer the values are still stored.
void CProgressCtrl::OnCreateControl() {
  bar_ = Bar{};
  Publish();
}

void CProgressCtrl::Publish() const {
  if (GetPeer()) GetPeer()->SetProgress(bar_.lower, bar_.upper, bar_.pos);
}

void CProgressCtrl::SetRange32(int lower, int upper) {
  bar_.lower = lower;
  bar_.upper = upper;
  // The inner max keeps clamp's bounds ordered, as clamp is undefined otherwise; for a reversed
  // range the position becomes lower.
  bar_.pos = std::clamp(bar_.pos, bar_.lower, std::max(bar_.lower, bar_.upper));
  Publish();
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
  lower = bar_.lower;
  upper = bar_.upper;
}

int CProgressCtrl::SetPos(int pos) {
  const int previous = bar_.pos;
  bar_.pos = std::clamp(pos, bar_.lower, std::max(bar_.lower, bar_.upper));
  Publish();
  return previous;
}

int CProgressCtrl::SetStep(int step) {
  const int previous = bar_.step;
  bar_.step = step;
  return previous;
}

int CProgressCtrl::StepIt() {
  const int previous = bar_.pos;
  // Summed in a wider type so a position near the int limit cannot overflow.
  const long long next = static_cast<long long>(bar_.pos) + bar_.step;
  if (next > bar_.upper) {
    // With 0 to 100 and step 10, 95 goes to 0, not 100.
    bar_.pos = bar_.lower;
  } else if (next < bar_.lower) {
    bar_.pos = std::max(bar_.lower, bar_.upper);
  } else {
    bar_.pos = static_cast<int>(next);
  }
  Publish();
  return previous;
}
