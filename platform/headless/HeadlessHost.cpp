// The headless host: window records, sizes, painting, frames and controls, and the queries.
#include "platform/headless/HeadlessHost.h"

#include "platform/ui/Dispatch.h"
#include "platform/ui/Wnd.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

// Dialog units to pixels with fixed base units, the same on every machine.
int DluX(int x) {
  // Integer division drops the fraction: 7 units give 42 / 4 = 10 pixels.
  return x * 6 / 4;
}
int DluY(int y) {
  return y * 13 / 8;
}

LPARAM SizeParam(CSize size) {
  // Width goes in the low 16 bits and height in the next 16: 640 x 480 packs as 0x01E00280.
  return static_cast<LPARAM>((size.cx & 0xFFFF) | ((size.cy & 0xFFFF) << 16));
}

// WM_SIZE's wParam: the state the window is in.
WPARAM SizeType(const HeadlessWindow& w) {
  return w.maximized ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

// These kinds take the parent's client area when created, and Resize keeps them at its size.
bool FillsParent(const HeadlessWindow& w) {
  return w.kind() == WindowKind::View || w.kind() == WindowKind::MDIChild;
}

} // namespace

HeadlessHost::HeadlessHost() {
  AfxSetHost(this);
}

HeadlessHost::~HeadlessHost() {
  AfxSetHost(nullptr);
}

HeadlessWindow* HeadlessHost::Find(HWND hwnd) {
  const auto it = windows_.find(hwnd);
  return it == windows_.end() ? nullptr : &it->second;
}

const HeadlessWindow* HeadlessHost::Find(HWND hwnd) const {
  const auto it = windows_.find(hwnd);
  return it == windows_.end() ? nullptr : &it->second;
}

HeadlessWindow* HeadlessHost::FindOrFail(HWND hwnd, std::string_view what) {
  HeadlessWindow* w = Find(hwnd);
  // The failure is only recorded, not thrown, so each caller has to check for nullptr and return.
  if (!w) Fail(std::string(what) + " on window #" + std::to_string(hwnd.id) + ", which is gone");
  return w;
}

std::string HeadlessHost::CaptionOf(HWND hwnd) const {
  const HeadlessWindow* w = Find(hwnd);
  if (w && !w->title.empty()) return w->title;
  if (w && w->request.dialog) return std::string(w->request.dialog->caption);
  std::string number = "#"; // appended, not "#" + ...: GCC 12's false -Wrestrict at -O3
  number += std::to_string(hwnd.id);
  return number;
}

// --- Windows -----------------------------------------------------------------------------------

void HeadlessHost::CreateWindow(HWND hwnd, const WindowSpec& request, WindowPeer*& peer) {
  // try_emplace leaves an existing entry as it is, so a record still held under this handle has to
  // go first or its old state would live on.
  windows_.erase(hwnd);
  HeadlessWindow& w = windows_.try_emplace(hwnd, *this, hwnd, request).first->second;
  // Map nodes don't move when others come or go, so this pointer holds until the record is erased.
  peer = &w;
  w.title = request.title;
  w.rect = request.rect;
  w.enabled = (request.style & WS_DISABLED) == 0;
  const HeadlessWindow* parent = Find(request.parent);
  switch (request.kind) {
  case WindowKind::MDIFrame:
    if (w.rect.IsRectEmpty()) w.rect = workArea_;
    break;
  case WindowKind::MDIChild:
  case WindowKind::View:
    if (parent) w.rect = CRect(CPoint{}, parent->ClientSize());
    break;
  case WindowKind::Dialog:
    if (const DialogTemplate* t = request.dialog) {
      if (w.title.empty()) w.title = t->caption;
      // The edges are converted, not the size, so neighbours that share an edge in units share it
      // in pixels. With x = 1 and cx = 1 the edges are 6 / 4 = 1 and 12 / 4 = 3: a width of 2,
      // where DluX(1) alone gives 1.
      w.rect = CRect(DluX(t->x), DluY(t->y), DluX(t->x + t->cx), DluY(t->y + t->cy));
      // Template positions count from the owner's corner unless they are absolute.
      if (parent && !(t->style & DS_ABSALIGN)) {
        const CRect owner = parent->WindowRect();
        w.rect.OffsetRect(owner.left, owner.top);
      }
    }
    break;
  case WindowKind::Control:
    if (const DialogControl* c = request.control) {
      w.rect = CRect(DluX(c->x), DluY(c->y), DluX(c->x + c->cx), DluY(c->y + c->cy));
      if (w.title.empty()) w.title = c->text;
    }
    break;
  case WindowKind::Popup:
    break;
  }
  w.client = w.rect.Size();
  if (request.control) {
    w.controlId = request.control->id;
  } else if (const CWnd* wnd = CWnd::FromHandle(hwnd)) {
    // A window made without a control template takes its number from the CWnd already attached to
    // the handle, if there is one.
    w.controlId = wnd->GetDlgCtrlID();
  }
  // A new window hears its size and is painted once the loop runs, as on a screen.
  pendingSizes_.push_back(hwnd);
  QueuePaint(hwnd);
  // The MDI area shows a child as it makes it.
  if (request.kind == WindowKind::MDIChild && parent) BringChildForward(request.parent, hwnd);
}

void HeadlessHost::DestroyWindow(HWND hwnd) {
  const HeadlessWindow* gone = Find(hwnd);
  // The frame and whether this child was in front must be read now: the erase below frees the
  // record that `gone` points to.
  const HWND frame = gone && gone->kind() == WindowKind::MDIChild ? gone->parent() : HWND{};
  const bool wasInFront = frame && Find(frame) && Find(frame)->activeChild == hwnd;
  windows_.erase(hwnd);
  clock_.KillAll(hwnd);
  // Requests still queued for the window go with it, so the loop has nothing left to deliver to
  // its handle.
  std::erase(pendingPaints_, hwnd);
  std::erase(pendingSizes_, hwnd);
  endedBeforeLoop_.erase(hwnd);
  if (focus_ == hwnd) {
    focus_ = HWND{};
    barFocus_ = 0;
  }
  for (auto& [id, w] : windows_) {
    if (w.activeChild == hwnd) w.activeChild = HWND{};
  }
  if (!wasInFront) return;
  // As a tab strip does, the child in front going puts its neighbour there: the next one made,
  // or the last before it.
  const std::vector<HWND> left = FindWindows(WindowKind::MDIChild, frame);
  // The search needs sorted handles, which FindWindows gives by walking the map in key order. Of
  // children A, B and C, losing B brings C forward; losing C finds nothing after it and falls back
  // to B.
  const auto next = std::ranges::upper_bound(left, hwnd);
  if (next != left.end())
    BringChildForward(frame, *next);
  else if (!left.empty())
    BringChildForward(frame, left.back());
}

void HeadlessHost::Maximise(HWND hwnd, bool maximised) {
  HeadlessWindow* w = FindOrFail(hwnd, "Maximise");
  if (!w || !AcceptsInput(hwnd)) return;
  // Set before the message is built, since SizeType reads it for wParam.
  w->maximized = maximised;
  Deliver(hwnd, WM_SIZE, SizeType(*w), SizeParam(w->ClientSize()));
  RunPending();
}

void HeadlessHost::Resize(HWND hwnd, CSize size) {
  HeadlessWindow* w = Find(hwnd);
  if (!w) return;
  w->client = size;
  w->rect = CRect(w->rect.TopLeft(), size);
  // Children first, so the parent's own layout in WM_SIZE has the last word.
  const CSize inside = w->ClientSize();
  // Children returns a copy of the handles, and each is looked up afresh, because the WM_SIZE
  // handlers run by the recursion may create or destroy windows.
  for (HWND child : Children(hwnd)) {
    HeadlessWindow* c = Find(child);
    if (c && FillsParent(*c) && c->client != inside) {
      // Resize keeps the top left corner it finds, so the child is moved to the parent's origin
      // first.
      c->rect = CRect(CPoint{}, c->client);
      Resize(child, inside);
    }
  }
  Deliver(hwnd, WM_SIZE, SizeType(*w), SizeParam(inside));
}

void HeadlessHost::SetClientSize(HWND hwnd, CSize size) {
  if (!FindOrFail(hwnd, "SetClientSize")) return;
  Resize(hwnd, size);
  RunPending();
}

// --- Painting ----------------------------------------------------------------------------------

void HeadlessHost::QueuePaint(HWND hwnd) {
  // A repeated request keeps the place of the first one, so paints run in the order they were
  // first asked for.
  if (std::ranges::find(pendingPaints_, hwnd) == pendingPaints_.end())
    pendingPaints_.push_back(hwnd);
}

void HeadlessHost::QueueSize(HWND hwnd) {
  if (std::ranges::find(pendingSizes_, hwnd) == pendingSizes_.end()) pendingSizes_.push_back(hwnd);
}

bool HeadlessHost::IsPaintPending(HWND hwnd) const {
  return std::ranges::find(pendingPaints_, hwnd) != pendingPaints_.end();
}

void HeadlessHost::Paint(HWND hwnd) {
  if (!FindOrFail(hwnd, "Paint")) return;
  // This paint answers the waiting request. It is removed before delivery, so a request made by
  // the paint handler itself stays queued for the next loop.
  std::erase(pendingPaints_, hwnd);
  Deliver(hwnd, WM_PAINT);
}

void HeadlessHost::PaintInPlace(HWND hwnd, PaintDevice& device) {
  // The device is on offer only while this one paint is delivered; clearing it afterwards keeps
  // later paints from using a pointer the caller may have let go.
  inPlace_ = {hwnd, &device};
  Paint(hwnd);
  inPlace_ = {};
}

void HeadlessHost::DrainMessages() {
  // A window that asks for a paint from its own paint would keep a screen busy forever.
  int budget = 100000;
  while (!pendingSizes_.empty() || !pendingPaints_.empty()) {
    // The count drops once per message, so the 100000th pass records the failure and throws away
    // both queues, which lets the caller go on instead of hanging.
    if (--budget == 0) {
      Fail("the message loop never settles: paints keep being asked for");
      pendingSizes_.clear();
      pendingPaints_.clear();
      return;
    }
    if (!pendingSizes_.empty()) {
      const HWND hwnd = pendingSizes_.front();
      // Taken off before delivery, so a size queued by the handler counts as a new request.
      pendingSizes_.pop_front();
      // The size is read at delivery, not when queued, so several changes before the loop runs
      // arrive as one message with the latest size.
      if (const HeadlessWindow* w = Find(hwnd))
        Deliver(hwnd, WM_SIZE, SizeType(*w), SizeParam(w->ClientSize()));
      // Back to the top after each size, so paints wait until no size is left, including sizes
      // queued by an earlier paint.
      continue;
    }
    const HWND hwnd = pendingPaints_.front();
    pendingPaints_.pop_front();
    // An earlier handler may have destroyed the window, so its existence is checked at the last
    // moment.
    if (Exists(hwnd)) Deliver(hwnd, WM_PAINT);
  }
}

void HeadlessHost::RunPending() {
  DrainMessages();
  // Idle time belongs to the application's loop; a modal loop keeps it for itself.
  if (modalLoops_.empty()) {
    // Idle work runs once the queues are empty and may ask for sizes or paints itself, hence the
    // second drain.
    AfxOnIdle();
    DrainMessages();
  }
}

bool HeadlessHost::Deliver(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return AfxPumpMessage(MSG{hwnd, message, wParam, lParam});
}

// --- Controls and frames -----------------------------------------------------------------------

void HeadlessHost::BringChildForward(HWND frame, HWND child) {
  HeadlessWindow* w = Find(frame);
  // Asking for the child already in front sends nothing, which also ends the loop if a
  // WM_MDIACTIVATE handler asks for the same child again.
  if (!w || w->activeChild == child) return;
  // Recorded before the message goes out, so a handler that calls ActiveChild sees the new child.
  w->activeChild = child;
  Deliver(frame, WM_MDIACTIVATE, child.id, 0);
}

bool HeadlessHost::IsKeyToggled(UINT virtualKey) const {
  const auto it = toggled_.find(virtualKey);
  return it != toggled_.end() && it->second;
}

// --- Queries -----------------------------------------------------------------------------------

const HeadlessWindow& HeadlessHost::Window(HWND hwnd) const {
  const HeadlessWindow* w = Find(hwnd);
  if (!w) throw std::out_of_range("no live window #" + std::to_string(hwnd.id));
  return *w;
}

std::vector<HWND> HeadlessHost::FindWindows(WindowKind kind, HWND parent) const {
  std::vector<HWND> found;
  for (const auto& [hwnd, w] : windows_) {
    // A null parent matches windows of any parent. The result is in handle order, which
    // DestroyWindow's search depends on.
    if (w.kind() == kind && (!parent || w.parent() == parent)) found.push_back(hwnd);
  }
  return found;
}

HWND HeadlessHost::FindWindow(WindowKind kind, std::string_view title) const {
  // Walked backwards, so the highest handle wins when several windows match.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if (it->second.kind() == kind && (title.empty() || it->second.title == title)) return it->first;
  }
  return HWND{};
}

std::vector<HWND> HeadlessHost::Children(HWND parent) const {
  std::vector<HWND> found;
  for (const auto& [hwnd, w] : windows_) {
    // A window recorded as its own parent is left out, so Resize cannot descend into the same
    // window through this list.
    if (w.parent() == parent && hwnd != parent) found.push_back(hwnd);
  }
  return found;
}

HWND HeadlessHost::FindControl(HWND dialog, int controlId) const {
  for (const HWND hwnd : Children(dialog)) {
    // Only direct children are searched, and with a repeated number the lowest handle is returned.
    if (Window(hwnd).controlId == controlId) return hwnd;
  }
  return HWND{};
}

const Surface* HeadlessHost::Screen(HWND hwnd) const {
  const HeadlessWindow* w = Find(hwnd);
  // The pointer leads into the window's record, so it must not be kept past the window's
  // destruction.
  return w && w->screen ? &*w->screen : nullptr;
}

const Menu::Item* HeadlessHost::FindMenuItem(HWND frame, UINT id, int* popup) const {
  const HeadlessWindow* w = Find(frame);
  if (!w || !w->menu) return nullptr;
  for (std::size_t p = 0; p < w->menu->popups.size(); ++p) {
    for (const auto& item : w->menu->popups[p].items) {
      // The first match in popup order wins. `popup` is written only on a match, so a caller's
      // value survives a failed search.
      if (item.separator || item.id != id) continue;
      if (popup) *popup = static_cast<int>(p);
      return &item;
    }
  }
  return nullptr;
}

std::optional<bool> HeadlessHost::IsMenuItemEnabled(HWND frame, UINT id) const {
  const Menu::Item* item = FindMenuItem(frame, id);
  if (!item) return std::nullopt;
  const auto& set = Window(frame).menuEnabled;
  const auto it = set.find(id);
  // A state the framework has set outranks the menu's own greyed flag, which counts only while
  // there is no entry.
  return it != set.end() ? it->second : !item->grayed;
}

std::optional<bool> HeadlessHost::IsMenuItemChecked(HWND frame, UINT id) const {
  if (!FindMenuItem(frame, id)) return std::nullopt;
  const auto& set = Window(frame).menuChecked;
  const auto it = set.find(id);
  return it != set.end() && it->second;
}

std::optional<bool> HeadlessHost::IsMenuItemCheckable(HWND frame, UINT id) const {
  if (!FindMenuItem(frame, id)) return std::nullopt;
  // Having an entry is what counts, not its value: an item told it is unchecked is still a check
  // item.
  return Window(frame).menuChecked.count(id) != 0;
}

std::optional<bool> HeadlessHost::IsToolButtonEnabled(HWND frame, UINT id) const {
  const HeadlessWindow* w = Find(frame);
  if (!w || !w->toolBar || id == 0) return std::nullopt;
  const bool onBar =
      std::ranges::any_of(w->toolBar->buttons, [&](const ToolButton& b) { return b.id == id; });
  if (!onBar) return std::nullopt;
  const auto set = w->toolEnabled.find(id);
  // A button with no recorded state counts as enabled.
  return set == w->toolEnabled.end() || set->second;
}

HWND HeadlessHost::ActiveChild(HWND frame) const {
  const HeadlessWindow* w = Find(frame);
  return w ? w->activeChild : HWND{};
}

} // namespace platform
