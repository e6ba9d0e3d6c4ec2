// The update path of one command: an update handler, else whether any handler exists.
#include "platform/ui/CmdUI.h"

#include "platform/ui/CmdTarget.h"

void CCmdUI::DoUpdate(CCmdTarget& target) {
  enableChanged_ = false;
  checkSet_ = false;
  target.OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this);
  if (!enableChanged_) {
    enabled_ = target.OnCmdMsg(m_nID, CN_COMMAND, nullptr, /*probe=*/true) != FALSE;
  }
}
