// The headless host's dialog bars, shortcut menus, clipboard and wheel: records a test reads,
// and the user's doings sent to the framework as the native controls would send them.
#include "platform/headless/HeadlessHost.h"

#include "platform/ui/Dispatch.h"

#include <algorithm>

namespace platform {
namespace {

// Acts out what a user does with the wheel, the right button, dialog bars and shortcut menus. The
// bar calls change the frame's stored layout first and then send WM_BARNOTIFY or WM_BARSTATE, so a
// handler that reads the bar back finds the new value. A control is located through BarHolding,
// whose non-null result also promises that the control is in that bar's list. Shortcut menus take
// their answers from popupAnswers_ in the order queued, and each menu tracked is added to
// popupMenus_.
LPARAM PointParam(CPoint p) {
  return static_cast<LPARAM>((p.x & 0xFFFF) | ((p.y & 0xFFFF) << 16));
}

// Control 1001 (0x3E9) with EN_CHANGE (0x300) packs to 0x030003E9.
WPARAM NotifyParam(int controlId, UINT code) {
  return static_cast<WPARAM>(controlId & 0xFFFF) | (static_cast<WPARAM>(code & 0xFFFF) << 16);
}

} // namespace

bool HeadlessHost::MouseWheel(HWND hwnd, int delta, WPARAM keys, CPoint at) {
  if (!AcceptsInput(hwnd)) return false;
  // Wheel messages carry screen coordinates, unlike button and move messages: (10, 5) in a window
  // at (100, 50) is sent as (110, 55).
  const CRect window = Window(hwnd).WindowRect();
  const WPARAM wParam = (keys & 0xFFFF) | (static_cast<WPARAM>(delta & 0xFFFF) << 16);
  const bool consumed = Deliver(hwnd, WM_MOUSEWHEEL, wParam, PointParam(window.TopLeft() + at));
  RunPending();
  return !consumed;
}

bool HeadlessHost::RightClick(HWND hwnd, CPoint at) {
  // MouseDown has sent the release too, so the menu message follows a finished click, and none
  // follows a press that was taken.
  if (!MouseDown(hwnd, MouseButton::Right, false, at) || !Exists(hwnd)) return false;
  const CRect window = Window(hwnd).WindowRect();
  const bool consumed = Deliver(hwnd, WM_CONTEXTMENU, hwnd.id, PointParam(window.TopLeft() + at));
  RunPending();
  return !consumed;
}

HeadlessWindow::DialogBar* HeadlessHost::BarHolding(HWND frame, int controlId) {
  HeadlessWindow* w = Find(frame);
  return w ? w->BarHolding(controlId) : nullptr;
}

void HeadlessHost::NotifyBar(HWND frame, int controlId, UINT code, int index) {
  Deliver(frame, WM_BARNOTIFY, NotifyParam(controlId, code), index);
  RunPending();
}

void HeadlessHost::TypeInBar(HWND frame, int controlId, std::string text) {
  HeadlessWindow::DialogBar* bar = BarHolding(frame, controlId);
  if (!bar || !bar->shown) return Fail("typing in a dialog bar that does not show");
  std::ranges::find(bar->layout.controls, controlId, &BarControl::id)->text = std::move(text);
  NotifyBar(frame, controlId, EN_CHANGE, -1);
}

void HeadlessHost::ChooseInBar(HWND frame, int controlId, int index) {
  HeadlessWindow::DialogBar* bar = BarHolding(frame, controlId);
  if (!bar || !bar->shown) return Fail("choosing in a dialog bar that does not show");
  auto control = std::ranges::find(bar->layout.controls, controlId, &BarControl::id);
  // With three items only 0 to 2 pass; a refused index leaves the old selection and sends nothing.
  if (index < 0 || index >= static_cast<int>(control->items.size()))
    return Fail("choosing an entry the list does not hold");
  control->selection = index;
  NotifyBar(frame, controlId, LBN_SELCHANGE, index);
}

void HeadlessHost::ActivateInBar(HWND frame, int controlId, int index) {
  ChooseInBar(frame, controlId, index);
  // Looked up again, as the handler of the selection may have taken the bar or the frame away.
  if (BarHolding(frame, controlId)) NotifyBar(frame, controlId, LBN_DBLCLK, index);
}

void HeadlessHost::ClickInBar(HWND frame, int controlId) {
  HeadlessWindow::DialogBar* bar = BarHolding(frame, controlId);
  if (!bar || !bar->shown) return Fail("clicking in a dialog bar that does not show");
  NotifyBar(frame, controlId, BN_CLICKED, -1);
}

void HeadlessHost::TellBarState(HWND frame, UINT barId) {
  const auto bar = DialogBar(frame, barId);
  if (!bar) return Fail("a dialog bar the frame does not have");
  // Bit 0 holds shown and the bits above it the side: a shown bar on a side of value 2 gives 5.
  const LPARAM state = (bar->shown ? 1 : 0) | (static_cast<LPARAM>(bar->layout.side) << 1);
  Deliver(frame, WM_BARSTATE, barId, state);
  RunPending();
}

void HeadlessHost::CloseDialogBar(HWND frame, UINT barId) {
  HeadlessWindow* w = Find(frame);
  // Checked first because operator[] below would create an empty bar for an unknown id.
  if (!w || !w->dialogBars.contains(barId)) return Fail("closing a dialog bar it does not have");
  w->dialogBars[barId].shown = false;
  TellBarState(frame, barId);
}

void HeadlessHost::DockDialogBar(HWND frame, UINT barId, DockSide side) {
  HeadlessWindow* w = Find(frame);
  if (!w || !w->dialogBars.contains(barId)) return Fail("docking a dialog bar it does not have");
  w->dialogBars[barId].layout.side = side;
  TellBarState(frame, barId);
}

std::optional<HeadlessWindow::DialogBar> HeadlessHost::DialogBar(HWND frame, UINT barId) const {
  const HeadlessWindow* w = Find(frame);
  if (!w) return std::nullopt;
  const auto it = w->dialogBars.find(barId);
  if (it == w->dialogBars.end()) return std::nullopt;
  return it->second;
}

void HeadlessHost::AnswerPopupMenu(UINT command) {
  popupAnswers_.push_back([command](HeadlessHost&, const PopupMenuRecord&) { return command; });
}

void HeadlessHost::AnswerPopupMenu(PopupMenuAnswer answer) {
  popupAnswers_.push_back(std::move(answer));
}

UINT HeadlessHost::TrackPopupMenu(HWND owner, const Menu::Popup& menu, CPoint screen) {
  PopupMenuRecord record{owner, menu, screen, 0};
  if (!popupAnswers_.empty()) {
    // Removed before it is called, since an answer may itself bring up another menu that takes the
    // next one.
    const PopupMenuAnswer answer = std::move(popupAnswers_.front());
    popupAnswers_.pop_front();
    record.answer = answer(*this, record);
  }
  // As a menu does: a greyed item or one it does not hold can't be chosen.
  const auto item = std::ranges::find(menu.items, record.answer, &Menu::Item::id);
  // 0 means nothing was chosen, which is also the outcome with an empty queue, so it skips the
  // check.
  if (record.answer != 0 && (item == menu.items.end() || item->grayed)) {
    Fail("a shortcut menu answered with an item it does not offer");
    record.answer = 0;
  }
  popupMenus_.push_back(record);
  return record.answer;
}

bool HeadlessHost::SetClipboardText(std::string_view text) {
  clipboard_ = std::string(text);
  return true;
}

} // namespace platform
