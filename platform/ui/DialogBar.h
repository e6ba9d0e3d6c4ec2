// CDialogBar: a control bar holding a small dialog (edit lines, lists, buttons, top to bottom),
// docked along a side of its frame. The bar owns the controls' state; the host shows it, and
// what the user does to it comes back through the frame as WM_BARNOTIFY and WM_BARSTATE.
#pragma once

#include "platform/gdi/Surface.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/Host.h"

#include <string>
#include <vector>

class CDialogBar : public CControlBar {
public:
  CDialogBar() : CControlBar(false) {}

  // Joins the frame with its controls, hidden unless `style` holds WS_VISIBLE.
  BOOL Create(CWnd* parent, platform::DialogBarLayout layout, DWORD style, UINT id);

  const platform::DialogBarLayout& Layout() const { return layout_; }
  platform::DockSide GetDockSide() const { return layout_.side; }
  void SetDockSide(platform::DockSide side);
  // The edit line's text (as the user typed it) and a list's entries and chosen entry.
  std::string GetText(int controlId) const;
  void SetItems(int controlId, std::vector<std::string> items);
  void SetSelection(int controlId, int index);
  // A picture control's picture (empty: none).
  void SetPicture(int controlId, Surface picture);
  int GetSelection(int controlId) const;
  // Whether the bar holds the control.
  bool HasControl(int controlId) const { return Find(controlId) != nullptr; }

  // The keyboard to a control, once the bar shows: a pane opened on request takes the typing.
  void FocusControl(int controlId);

  void SetVisible(BOOL visible) override;
  void OnUpdateCmdUI(CFrameWnd&) override {}

  // From the frame: a control's notification (an LBN_*, EN_CHANGE or BN_CLICKED) and what the
  // user did to the bar itself.
  void Notify(int controlId, UINT code, int index);
  void NoteState(BOOL visible, platform::DockSide side);

protected:
  // What the bar does with a notification once its own state follows it.
  virtual void OnControlNotify(int controlId, UINT code, int index);
  // The user closed, opened or moved the bar.
  virtual void OnStateChanged() {}

private:
  platform::BarControl* Find(int controlId);
  const platform::BarControl* Find(int controlId) const;
  void Publish() const;

  platform::DialogBarLayout layout_;
};
