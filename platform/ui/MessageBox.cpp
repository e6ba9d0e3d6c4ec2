// AfxMessageBox through the host.
#include "platform/ui/MessageBox.h"

#include "platform/base/Resources.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/WinThread.h"

// Picks an owner window and a caption, then returns the host's answer; without a dialog or main
// window the owner is a null handle.
int AfxMessageBox(std::string_view text, UINT type, UINT) {
  CWnd* owner = CDialog::GetActiveModal();
  if (!owner) owner = AfxGetMainWnd();
  // A missing title string gives an empty caption.
  const std::string_view caption =
      platform::AfxFindString(AFX_IDS_APP_TITLE).value_or(std::string_view{});
  return platform::AfxGetHost().MessageBox(owner ? owner->m_hWnd : HWND{}, text, caption, type);
}
