// CToolBar: a row of command buttons cut from one picture, with tooltips from the string table;
// each button is enabled exactly when its command would be handled.
#pragma once

#include "platform/gdi/Bitmap.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/StandardIds.h"

#include <optional>
#include <vector>

class CWnd;

class CToolBar : public CControlBar {
public:
  CToolBar() : CControlBar(true) {}

  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
              UINT nID = AFX_IDW_TOOLBAR);
  // Buttons from tool bar resource `nIDResource`, their pictures from its bitmap.
  BOOL LoadToolBar(UINT nIDResource);
  // CBRS_TOOLTIPS decides whether the buttons carry tooltips.
  void SetBarStyle(DWORD style) override;

  int GetCount() const { return static_cast<int>(buttons_.size()); }
  UINT GetItemID(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
  // Whether the host was last told the button is enabled; none before the first idle update.
  std::optional<bool> GetButtonEnabled(int index) const;

  void OnUpdateCmdUI(CFrameWnd& target) override;
  // The buttons' pictures again at the frame's new density.
  void OnScaleChanged() override;

private:
  void Publish();

  std::vector<UINT> buttons_;
  std::vector<std::optional<bool>> enabled_; // as last sent to the host
  CBitmap picture_;
  int buttonWidth_ = 16;
  int buttonHeight_ = 15;
};
