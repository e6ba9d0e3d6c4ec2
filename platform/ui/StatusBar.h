// CStatusBar: a message pane and indicator panes; the key indicators (CAP, NUM, SCRL) show their
// text while the key is toggled and are empty otherwise.
#pragma once

#include "platform/base/String.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/StandardIds.h"

#include <string>
#include <vector>

class CWnd;

class CStatusBar : public CControlBar {
public:
  CStatusBar() : CControlBar(false) {}

  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
              UINT nID = AFX_IDW_STATUS_BAR);
  // One pane per id: ID_SEPARATOR is a message pane, any other id an indicator whose text is its
  // string. FALSE when an indicator has no string.
  BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
  BOOL SetPaneText(int nIndex, const char* text);
  CString GetPaneText(int nIndex) const;
  int GetCount() const { return static_cast<int>(panes_.size()); }
  UINT GetItemID(int nIndex) const { return panes_.at(static_cast<std::size_t>(nIndex)).id; }

  void OnUpdateCmdUI(CFrameWnd& target) override;

private:
  struct Pane {
    UINT id;
    std::string indicator; // the indicator's text, empty for a message pane
    std::string text;      // what it shows
  };
  std::vector<Pane> panes_;
};
