// The headless host driven by a test: injected input, virtual time, timers and modal loops.
#include "platform/headless/HeadlessHost.h"

#include <algorithm>

namespace platform {
namespace {

// Plays the user, the timer and the modal loop for a test. Input calls ask AcceptsInput first,
// send window messages through Deliver, then let RunPending work off what those caused. Any
// handler may destroy a window, so Exists is asked between the messages of one gesture.
// AdvanceTime feeds due timers through the same Deliver and RunPending steps. Dialogs take their
// scripts from the expectations_ queue front to back, so a test must queue them in opening order
// before the dialogs open.
constexpr WPARAM HTMENU = 5; // a non-client press on the menu bar

struct ButtonMessages {
  UINT down, up, ncDown, ncUp;
  WPARAM held;
};

ButtonMessages MessagesOf(MouseButton button) {
  switch (button) {
  case MouseButton::Right:
    return {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_NCRBUTTONDOWN, WM_NCRBUTTONUP, MK_RBUTTON};
  case MouseButton::Middle:
    return {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_NCMBUTTONDOWN, WM_NCMBUTTONUP, MK_MBUTTON};
  case MouseButton::Left:
    break;
  }
  return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, MK_LBUTTON};
}

// x goes into the low word and y into the high word. The masks keep a negative x from spilling
// into y: (-1, 2) gives 0x2FFFF.
LPARAM PointParam(CPoint p) {
  return static_cast<LPARAM>((p.x & 0xFFFF) | ((p.y & 0xFFFF) << 16));
}

} // namespace

// --- Input -------------------------------------------------------------------------------------

bool HeadlessHost::AcceptsInput(HWND hwnd) {
  // The walk goes up through the parents and stops at the first window that is not a child, so a
  // disabled owner does not block the dialog it owns.
  const HeadlessWindow* w = FindOrFail(hwnd, "input");
  // A disabled window, or one inside a disabled top-level window, never sees a press.
  for (; w; w = w->IsChild() ? Find(w->parent()) : nullptr) {
    if (!w->enabled) return false;
  }
  // The loop also ends when a window was not found; this tells that case from a chain that is
  // enabled throughout.
  return Exists(hwnd);
}

bool HeadlessHost::PressKey(HWND hwnd, UINT vk, LPARAM modifiers) {
  if (!AcceptsInput(hwnd)) return false;
  // Chosen once so that press and release are of the same kind; F10 counts as a system key even
  // without Alt.
  const bool system = (modifiers & KF_ALT) != 0 || vk == VK_F10;
  const bool consumed = Deliver(hwnd, system ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, modifiers);
  if (Exists(hwnd)) Deliver(hwnd, system ? WM_SYSKEYUP : WM_KEYUP, vk, modifiers);
  RunPending();
  return !consumed;
}

// Sends the release as well as the press, but the result depends on the press alone.
bool HeadlessHost::MouseDown(HWND hwnd, MouseButton button, bool nonClient, CPoint at) {
  if (!AcceptsInput(hwnd)) return false;
  const ButtonMessages m = MessagesOf(button);
  const bool consumed =
      Deliver(hwnd, nonClient ? m.ncDown : m.down, nonClient ? 0 : m.held, PointParam(at));
  if (Exists(hwnd)) Deliver(hwnd, nonClient ? m.ncUp : m.up, 0, PointParam(at));
  RunPending();
  return !consumed;
}

bool HeadlessHost::MouseMove(HWND hwnd, CPoint at, WPARAM keys) {
  if (!AcceptsInput(hwnd)) return false;
  const bool consumed = Deliver(hwnd, WM_MOUSEMOVE, keys, PointParam(at));
  RunPending();
  return !consumed;
}

// Sends the four messages Windows sends for a double click: down, up, double-click, up. Only the
// fate of the third decides the result.
bool HeadlessHost::DoubleClick(HWND hwnd, CPoint at) {
  if (!AcceptsInput(hwnd)) return false;
  Deliver(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(at));
  if (Exists(hwnd)) Deliver(hwnd, WM_LBUTTONUP, 0, PointParam(at));
  bool consumed = false;
  if (Exists(hwnd)) consumed = Deliver(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, PointParam(at));
  if (Exists(hwnd)) Deliver(hwnd, WM_LBUTTONUP, 0, PointParam(at));
  RunPending();
  return !consumed;
}

bool HeadlessHost::ClickControl(HWND dialog, int controlId) {
  const HWND control = FindControl(dialog, controlId);
  if (!control) {
    Fail("dialog '" + CaptionOf(dialog) + "' has no control " + std::to_string(controlId));
    return false;
  }
  if (!AcceptsInput(control)) return false;
  const bool consumed = Deliver(control, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  if (Exists(control)) Deliver(control, WM_LBUTTONUP, 0, 0);
  // A press that pre-translation took never becomes a click.
  if (!consumed && Exists(dialog)) {
    // The low word is the control id and the high word the notification; BN_CLICKED is 0, so
    // control 42 gives 42. The mask keeps a negative id out of the high word.
    const WPARAM wParam = static_cast<WPARAM>(controlId & 0xFFFF) | (WPARAM{BN_CLICKED} << 16);
    Deliver(dialog, WM_COMMAND, wParam, static_cast<LPARAM>(control.id));
  }
  RunPending();
  return !consumed;
}

bool HeadlessHost::Command(HWND hwnd, UINT id) {
  if (!AcceptsInput(hwnd)) return false;
  const bool consumed = Deliver(hwnd, WM_COMMAND, id, 0);
  RunPending();
  return !consumed;
}

bool HeadlessHost::CloseBox(HWND hwnd) {
  if (!AcceptsInput(hwnd)) return false;
  const bool consumed = Deliver(hwnd, WM_CLOSE);
  RunPending();
  return !consumed;
}

void HeadlessHost::OpenMenu(HWND frame, int popup) {
  if (!AcceptsInput(frame)) return;
  Deliver(frame, WM_INITMENUPOPUP, 0, popup);
  RunPending();
}

bool HeadlessHost::ChooseMenuItem(HWND frame, UINT id) {
  int popup = 0;
  if (!FindMenuItem(frame, id, &popup) || !AcceptsInput(frame)) return false;
  // The press on the menu bar that opens the popup comes first, as a person's does.
  if (Deliver(frame, WM_NCLBUTTONDOWN, HTMENU, 0) || !Exists(frame)) {
    RunPending();
    return false;
  }
  // Handlers of this message commonly enable or grey the items, so the enabled check has to come
  // after it.
  Deliver(frame, WM_INITMENUPOPUP, 0, popup);
  // The frame may have gone, or changed its menu, while the popup opened.
  if (!Exists(frame) || !IsMenuItemEnabled(frame, id).value_or(false)) {
    RunPending();
    return false;
  }
  return Command(frame, id);
}

bool HeadlessHost::ClickToolButton(HWND frame, UINT id) {
  if (!AcceptsInput(frame)) return false;
  // The press on the bar (the frame's client area) comes first, on a greyed button too.
  const bool consumed = Deliver(frame, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  if (consumed || !Exists(frame) || !IsToolButtonEnabled(frame, id).value_or(false)) {
    RunPending();
    return false;
  }
  return Command(frame, id);
}

void HeadlessHost::Hover(HWND frame, UINT id) {
  if (!AcceptsInput(frame)) return;
  Deliver(frame, WM_SETMESSAGESTRING, id, 0);
  RunPending();
}

void HeadlessHost::SwitchChild(HWND frame, HWND child) {
  if (!AcceptsInput(frame)) return;
  BringChildForward(frame, child);
  RunPending();
}

bool HeadlessHost::Scroll(HWND hwnd, int bar, int code, int pos) {
  if (!AcceptsInput(hwnd)) return false;
  // Only 16 bits of the position survive: 300 with code 5 packs to 0x012C0005, while 70000 arrives
  // as 4464.
  const WPARAM wParam =
      static_cast<WPARAM>(code & 0xFFFF) | (static_cast<WPARAM>(pos & 0xFFFF) << 16);
  const bool consumed = Deliver(hwnd, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, wParam, 0);
  RunPending();
  return !consumed;
}

// --- Time --------------------------------------------------------------------------------------

void HeadlessHost::SetTimer(HWND hwnd, UINT_PTR id, UINT ms) {
  if (FindOrFail(hwnd, "SetTimer")) clock_.Set(hwnd, id, ms);
}

void HeadlessHost::KillTimer(HWND hwnd, UINT_PTR id) {
  clock_.Kill(hwnd, id);
}

void HeadlessHost::AdvanceTime(std::int64_t ms) {
  // The end is fixed before any timer runs, and a negative ms counts as 0, so virtual time does
  // not go back.
  const std::int64_t until = clock_.Now() + std::max<std::int64_t>(ms, 0);
  // Timers are taken one at a time, with pending work run between them, so a timer set or killed
  // by a handler counts for the next take.
  while (const auto due = clock_.TakeNextDue(until)) {
    Deliver(due->hwnd, WM_TIMER, due->id, 0);
    RunPending();
  }
  clock_.MoveTo(until);
  RunPending();
}

// --- Modal loops -------------------------------------------------------------------------------

void HeadlessHost::ExpectModal(ModalScript script) {
  // With neither caption nor template id the expectation matches whichever dialog opens next.
  expectations_.push_back({std::nullopt, std::nullopt, std::move(script)});
}

void HeadlessHost::ExpectModal(std::string caption, ModalScript script) {
  expectations_.push_back({std::move(caption), std::nullopt, std::move(script)});
}

void HeadlessHost::ExpectModal(int templateId, ModalScript script) {
  expectations_.push_back({std::nullopt, templateId, std::move(script)});
}

std::vector<HWND> HeadlessHost::ModalDialogs() const {
  std::vector<HWND> dialogs;
  for (const ModalLoop& loop : modalLoops_)
    dialogs.push_back(loop.dialog);
  return dialogs;
}

bool HeadlessHost::IsModalEnded(HWND dialog) const {
  const auto loop = std::ranges::find(modalLoops_, dialog, &ModalLoop::dialog);
  return loop == modalLoops_.end() || loop->ended;
}

void HeadlessHost::EndModalLoop(HWND dialog) {
  const auto loop = std::ranges::find(modalLoops_, dialog, &ModalLoop::dialog);
  // Ending a dialog before its loop runs (from OnInitDialog) makes the loop return at once.
  if (loop == modalLoops_.end()) {
    // RunModalLoop removes this mark when it returns early, so it serves one loop only.
    endedBeforeLoop_.insert(dialog);
  } else {
    loop->ended = true;
  }
}

std::string HeadlessHost::Describe(const Expectation& e) {
  if (e.caption) return "'" + *e.caption + "'";
  if (e.templateId) return "template " + std::to_string(*e.templateId);
  return "a dialog";
}

void HeadlessHost::RunModalLoop(HWND dialog) {
  if (endedBeforeLoop_.erase(dialog)) return;
  modalLoops_.push_back({dialog});
  // Pending work may already end the dialog; then no script is used and the front expectation
  // stays queued.
  RunPending();
  const std::string caption = CaptionOf(dialog);
  if (!IsModalEnded(dialog)) {
    const HeadlessWindow* w = Find(dialog);
    const int templateId = w && w->request.dialog ? w->request.dialog->id : 0;
    if (expectations_.empty()) {
      Fail("dialog '" + caption + "' left open: no script was waiting for it");
    } else if (const Expectation& e = expectations_.front();
               (e.caption && *e.caption != caption) ||
               (e.templateId && *e.templateId != templateId)) {
      // The expectation is not removed, so a later dialog can still meet it, and Failures lists it
      // if none does.
      Fail("dialog '" + caption + "' opened where " + Describe(e) + " was expected; left open");
    } else {
      // Taken off the queue before it runs: the script may open a nested dialog, which must find
      // its own expectation at the front.
      const ModalScript script = std::move(expectations_.front().script);
      expectations_.pop_front();
      script(*this, dialog);
      if (!IsModalEnded(dialog)) Fail("dialog '" + caption + "' left open");
    }
  }
  // Never hang: close it as the close box would, and end the loop if even that did not.
  if (!IsModalEnded(dialog) && Exists(dialog)) {
    Deliver(dialog, WM_CLOSE);
    DrainMessages();
  }
  // Looked up afresh, because nested loops add to and remove from modalLoops_ while the script
  // runs.
  const auto loop = std::ranges::find(modalLoops_, dialog, &ModalLoop::dialog);
  if (loop != modalLoops_.end()) modalLoops_.erase(loop);
}

} // namespace platform
