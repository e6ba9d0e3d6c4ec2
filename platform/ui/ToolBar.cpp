// The tool bar: buttons from a resource, tooltips from the string table, enabled on idle.
#include "platform/ui/ToolBar.h"

#include "platform/base/Resources.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"

// Holds the buttons and their picture, and passes them to the frame's peer as one request.
// LoadToolBar fills the fields and publishes; a change of scale or of the tooltip style publishes
// again. OnUpdateCmdUI then asks the target about each command and forwards only changed states,
// remembered in enabled_, which runs parallel to buttons_.
BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  return CreateBar(pParentWnd, dwStyle, nID);
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
  const auto* resource = platform::AfxFindToolBar(static_cast<int>(nIDResource));
  if (!resource || !GetParentFrame()) return FALSE;
  // Loaded into a local first, so a failed load leaves the current picture and buttons as they
  // were.
  CBitmap picture;
  if (!picture.LoadBitmap(static_cast<UINT>(resource->bitmapId))) return FALSE;
  picture_ = std::move(picture);
  buttons_.assign(resource->commands.begin(), resource->commands.end());
  enabled_.assign(buttons_.size(), std::nullopt);
  buttonWidth_ = resource->buttonWidth;
  buttonHeight_ = resource->buttonHeight;
  Publish();
  return TRUE;
}

void CToolBar::SetBarStyle(DWORD style) {
  // XOR leaves only the bits that differ: from 0x2000 to 0x2010 it gives 0x0010, so the tips
  // changed.
  const bool tipsChanged = ((style ^ GetBarStyle()) & CBRS_TOOLTIPS) != 0;
  CControlBar::SetBarStyle(style);
  // Publishes after the base class has stored the style, because Publish reads it back through
  // GetBarStyle.
  if (tipsChanged && !buttons_.empty()) Publish();
}

std::optional<bool> CToolBar::GetButtonEnabled(int index) const {
  return enabled_.at(static_cast<std::size_t>(index));
}

void CToolBar::Publish() {
  if (!GetParentFrame()) return;
  platform::ToolBarSpec request;
  // At the density of the frame's screen; the button sizes stay logical.
  const platform::WindowPeer* framePeer = GetParentFrame()->GetPeer();
  request.picture = picture_.PictureAt(framePeer ? framePeer->Scale() : 1.0);
  request.buttonWidth = buttonWidth_;
  request.buttonHeight = buttonHeight_;
  const bool tips = (GetBarStyle() & CBRS_TOOLTIPS) != 0;
  for (UINT id : buttons_)
    request.buttons.push_back({id, tips && id != 0 ? AfxGetCommandTip(id).str() : std::string()});
  if (platform::FramePeer* frame = GetFramePeer()) frame->SetToolBar(request);
  // The host starts the new buttons afresh: tell it every state again.
  enabled_.assign(buttons_.size(), std::nullopt);
}

void CToolBar::OnScaleChanged() {
  if (!buttons_.empty()) Publish();
}

void CToolBar::OnUpdateCmdUI(CFrameWnd& target) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i] == 0) continue;
    CCmdUI ui(buttons_[i]);
    ui.DoUpdate(target);
    // An empty optional differs from both true and false, so the first pass after publishing sends
    // every command's state.
    if (enabled_[i] != ui.IsEnabled()) {
      enabled_[i] = ui.IsEnabled();
      if (platform::FramePeer* frame = GetFramePeer())
        frame->EnableToolButton(buttons_[i], ui.IsEnabled());
    }
  }
}
