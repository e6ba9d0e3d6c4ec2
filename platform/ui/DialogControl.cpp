// CDialogControl: the host realises it from its template entry.
#include "platform/ui/DialogControl.h"

// Turns the creation of a window into the realising of one template entry: PreCreatePeer hands the
// host the entry stored beforehand, and WM_CREATE then runs the derived class's OnCreateControl.
const platform::MessageMap* CDialogControl::GetThisMessageMap() {
  static constexpr platform::MessageEntry entries[] = {ON_WM_CREATE<&CDialogControl::OnCreate>()};
  static const platform::MessageMap map{CWnd::GetThisMessageMap(), entries};
  return &map;
}

void CDialogControl::PreCreatePeer(platform::WindowSpec& request) const {
  request.kind = platform::WindowKind::Control;
  request.control = entry_;
}

int CDialogControl::OnCreate(CREATESTRUCT*) {
  OnCreateControl();
  return 0;
}
