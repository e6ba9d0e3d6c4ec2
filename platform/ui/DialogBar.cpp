// Dialog bars: their controls' state, and what the host tells of the user's doings.
#include "platform/ui/DialogBar.h"

#include <algorithm>

// Holds the bar's controls in a layout record and sends the whole record to the frame's peer after
// a change made by the program. What the user does comes the other way, through Notify and
// NoteState, which update the record without publishing it and then call a hook for derived
// classes. With no frame peer the record still changes, but nothing is sent.
BOOL CDialogBar::Create(CWnd* parent, platform::DialogBarLayout layout, DWORD style, UINT id) {
  layout_ = std::move(layout);
  // Set before CreateBar, which calls SetVisible, and that names the bar to the host by this id.
  layout_.id = id;
  // Joined hidden, so the host has the controls from Publish before it shows the bar.
  if (!CreateBar(parent, style & ~WS_VISIBLE, id)) return FALSE;
  Publish();
  if (style & WS_VISIBLE) SetVisible(TRUE);
  return TRUE;
}

platform::BarControl* CDialogBar::Find(int controlId) {
  const auto it = std::ranges::find(layout_.controls, controlId, &platform::BarControl::id);
  return it == layout_.controls.end() ? nullptr : &*it;
}

const platform::BarControl* CDialogBar::Find(int controlId) const {
  return const_cast<CDialogBar*>(this)->Find(controlId);
}

void CDialogBar::Publish() const {
  if (platform::FramePeer* frame = GetFramePeer()) frame->SetDialogBar(layout_);
}

void CDialogBar::SetDockSide(platform::DockSide side) {
  layout_.side = side;
  Publish();
}

std::string CDialogBar::GetText(int controlId) const {
  const platform::BarControl* control = Find(controlId);
  return control ? control->text : std::string();
}

void CDialogBar::SetItems(int controlId, std::vector<std::string> items) {
  platform::BarControl* control = Find(controlId);
  if (!control) return;
  control->items = std::move(items);
  // The old index would point into a list that has been replaced.
  control->selection = -1;
  Publish();
}

void CDialogBar::SetSelection(int controlId, int index) {
  platform::BarControl* control = Find(controlId);
  if (!control) return;
  // With three items, 0 to 2 are kept, while 3 or -2 becomes -1, no selection.
  control->selection = index >= 0 && index < static_cast<int>(control->items.size()) ? index : -1;
  Publish();
}

void CDialogBar::SetPicture(int controlId, Surface picture) {
  platform::BarControl* control = Find(controlId);
  if (!control) return;
  // A picture without width clears the control's picture. Otherwise it is held through a shared
  // pointer, so copying the layout does not copy the pixels.
  control->picture =
      picture.width > 0 ? std::make_shared<const Surface>(std::move(picture)) : nullptr;
  Publish();
}

int CDialogBar::GetSelection(int controlId) const {
  const platform::BarControl* control = Find(controlId);
  return control ? control->selection : -1;
}

void CDialogBar::FocusControl(int controlId) {
  // A hidden bar or an unknown id leaves the focus where it is.
  if (!IsVisible() || !Find(controlId)) return;
  if (platform::FramePeer* frame = GetFramePeer()) frame->FocusDialogBarControl(controlId);
}

// Replaces the base version, whose ShowBar call tells bars apart only by the tool-bar flag; a
// dialog bar is named by its id.
void CDialogBar::SetVisible(BOOL visible) {
  NoteVisible(visible);
  if (platform::FramePeer* frame = GetFramePeer())
    frame->ShowDialogBar(layout_.id, visible != FALSE);
}

void CDialogBar::Notify(int controlId, UINT code, int index) {
  platform::BarControl* control = Find(controlId);
  if (!control) return;
  // The host already shows what the user did: the record follows without telling it back.
  if (control->kind == platform::BarControl::Kind::Edit && code == EN_CHANGE)
    if (const platform::FramePeer* frame = GetFramePeer())
      control->text = frame->GetDialogBarText(controlId);
  if (control->kind == platform::BarControl::Kind::List &&
      (code == LBN_SELCHANGE || code == LBN_DBLCLK)) {
    // The host's index gets the same range check as SetSelection, so a double-click reported with
    // -1 clears the selection.
    control->selection = index >= 0 && index < static_cast<int>(control->items.size()) ? index : -1;
  }
  // Runs last, so a handler that calls GetText or GetSelection sees the new state. It gets the
  // index as reported, even one the record turned into -1.
  OnControlNotify(controlId, code, index);
}

void CDialogBar::NoteState(BOOL visible, platform::DockSide side) {
  NoteVisible(visible);
  layout_.side = side;
  OnStateChanged();
}

void CDialogBar::OnControlNotify(int, UINT, int) {}
