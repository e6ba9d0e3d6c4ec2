// CButton: check state and the auto radio behaviour within a group.
#include "platform/ui/Button.h"

#include <algorithm>

void CButton::OnCreateControl() {
  checked_ = false;
}

void CButton::SetCheck(int check) {
  checked_ = check == BST_CHECKED;
  if (GetPeer()) GetPeer()->SetCheck(checked_);
}

void CButton::OnClicked() {
  if (GetButtonStyle() != BS_AUTORADIOBUTTON) return;
  CWnd* parent = GetParent();
  if (!parent) {
    SetCheck(BST_CHECKED);
    return;
  }
  const std::vector<CWnd*> siblings = parent->GetChildren();
  const auto self = std::find(siblings.begin(), siblings.end(), this);
  if (self == siblings.end()) return;
  // The group runs from the last WS_GROUP control at or before this one to the next.
  auto first = self;
  while (first != siblings.begin() && !((*first)->GetStyle() & WS_GROUP))
    --first;
  auto last = self + 1;
  while (last != siblings.end() && !((*last)->GetStyle() & WS_GROUP))
    ++last;
  for (auto it = first; it != last; ++it) {
    auto* other = dynamic_cast<CButton*>(*it);
    if (other && other != this && other->GetButtonStyle() == BS_AUTORADIOBUTTON &&
        other->GetCheck() == BST_CHECKED)
      other->SetCheck(BST_UNCHECKED);
  }
  SetCheck(BST_CHECKED);
}
