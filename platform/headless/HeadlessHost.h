// HeadlessHost: a host with no screen. Windows are records, paints land in surfaces a test reads,
// time passes only when the test says so, input and modal dialogs are driven by the test.
#pragma once

#include "platform/headless/HeadlessWindow.h"
#include "platform/headless/MemoryProfile.h"
#include "platform/headless/VirtualClock.h"
#include "platform/ui/Host.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

enum class MouseButton { Left, Right, Middle };

struct MessageBoxRecord {
  HWND owner;
  std::string text;
  std::string caption;
  UINT type = 0;
  int answer = 0;
};

struct FileDialogRecord {
  HWND owner;
  FileDialogSpec request;
  std::optional<std::string> answer;
};

struct PopupMenuRecord {
  HWND owner;
  Menu::Popup menu;
  CPoint screen;
  UINT answer = 0;
};

struct PrintRecord {
  HWND owner;
  std::string title;
  bool dialogShown = false;
  PrintOutcome outcome = PrintOutcome::Printed;
  std::vector<Surface> pages; // page numbers count from 1, pages[0] is page 1
  bool ownerTookInput = true; // whether a press could reach the owner while the job ran
};

class HeadlessHost final : public Host {
public:
  // A modal dialog's script drives it: clicks, keys, time, paints; it should end the dialog.
  using ModalScript = std::function<void(HeadlessHost&, HWND dialog)>;
  using MessageBoxAnswer = std::function<int(HeadlessHost&, const MessageBoxRecord&)>;
  using PopupMenuAnswer = std::function<UINT(HeadlessHost&, const PopupMenuRecord&)>;

  // Installs itself as the host for its lifetime.
  HeadlessHost();
  ~HeadlessHost() override;
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  // --- Driving from a test -----------------------------------------------------------------

  // Runs the message loop until nothing waits: queued sizes, then paints in request order, then
  // idle processing (outside modal loops). Every input below ends with it.
  void RunPending();
  // Delivers a WM_PAINT to the window now.
  void Paint(HWND hwnd);
  // Delivers a WM_PAINT with the device offered as the window's paint buffer, as a host that
  // paints in place does.
  void PaintInPlace(HWND hwnd, PaintDevice& device);
  // Resizes the client area (the window follows) and delivers WM_SIZE; views and document
  // windows inside it follow first.
  void SetClientSize(HWND hwnd, CSize size);
  // The window's own Maximize or Restore button: its state changes and WM_SIZE tells it (the
  // size stays, as a document window fills the frame's area either way).
  void Maximise(HWND hwnd, bool maximised);
  void SetWorkArea(const CRect& area) { workArea_ = area; }
  // The room a shown scroll bar takes from the client area (0 x 0: none, the default).
  void SetScrollBarSize(CSize size) { scrollBarSize_ = size; }
  // The density of the screen every window shows on (1, the default).
  void SetScale(double scale) { scale_ = scale; }
  void SetCursorPos(CPoint pos) { cursor_ = pos; }
  void SetKeyToggled(UINT virtualKey, bool on) { toggled_[virtualKey] = on; }

  // Time: fires the timers that fall due, in time order (ties: the older timer first).
  void AdvanceTime(std::int64_t ms);
  std::int64_t Now() const { return clock_.Now(); }
  bool IsTimerSet(HWND hwnd, UINT_PTR id) const { return clock_.IsSet(hwnd, id); }

  // Input, each through AfxPumpMessage like a person's. True when the press was delivered and
  // not consumed by pre-translation. Input to a disabled window (or one inside a disabled
  // top-level window) is dropped, as a screen would.
  // `modifiers`: KF_SHIFT, KF_CONTROL, KF_ALT.
  bool PressKey(HWND hwnd, UINT vk, LPARAM modifiers = 0);
  bool MouseDown(HWND hwnd, MouseButton button = MouseButton::Left, bool nonClient = false,
                 CPoint at = {});
  // The pointer moving to a point of the client area, with `keys` (MK_*) held.
  bool MouseMove(HWND hwnd, CPoint at, WPARAM keys = 0);
  // A left double-click as Windows reports it: down, up, WM_LBUTTONDBLCLK, up.
  bool DoubleClick(HWND hwnd, CPoint at);
  // A click on a button of a dialog: the press to the control, then BN_CLICKED to the dialog.
  bool ClickControl(HWND dialog, int controlId);
  // A command from a menu.
  bool Command(HWND hwnd, UINT id);
  // The close box.
  bool CloseBox(HWND hwnd);
  // A person choosing a menu item: the frame hears the press on its menu bar (WM_NCLBUTTONDOWN,
  // HTMENU), WM_INITMENUPOPUP for the item's popup, and the command unless the item is greyed
  // (false then, and for an item not on the menu or a press that pre-translation took).
  bool ChooseMenuItem(HWND frame, UINT id);
  // Opening one popup of the menu bar (its position; -1: every popup) without choosing.
  void OpenMenu(HWND frame, int popup);
  // A click on a tool-bar button: the press (WM_LBUTTONDOWN to the frame, whose client area
  // holds the bar), then its command unless the button is disabled or the press was taken.
  bool ClickToolButton(HWND frame, UINT id);
  // The pointer over a menu item or tool button (0: it left), for the status prompt.
  void Hover(HWND frame, UINT id);
  // The user switching document windows (tabs): WM_MDIACTIVATE to the frame.
  void SwitchChild(HWND frame, HWND child);
  // A scroll-bar action: `bar` SB_HORZ or SB_VERT, `code` an SB_* action.
  bool Scroll(HWND hwnd, int bar, int code, int pos = 0);
  // The wheel turned over a point of the client area (`delta` in WHEEL_DELTA notches), with
  // `keys` (MK_*) held.
  bool MouseWheel(HWND hwnd, int delta, WPARAM keys = 0, CPoint at = {});
  // A right click at a point of the client area: the press, then WM_CONTEXTMENU.
  bool RightClick(HWND hwnd, CPoint at);

  // Dialog bars, as a person uses them. Each goes to the frame as the native bar would tell it.
  // Typing replaces an edit line's text; choosing moves a list's selection; activating is a
  // double-click or Enter on an entry.
  void TypeInBar(HWND frame, int controlId, std::string text);
  void ChooseInBar(HWND frame, int controlId, int index);
  void ActivateInBar(HWND frame, int controlId, int index);
  void ClickInBar(HWND frame, int controlId);
  // The bar's close box, or its docking to another side.
  void CloseDialogBar(HWND frame, UINT barId);
  void DockDialogBar(HWND frame, UINT barId, DockSide side);
  // The bar as the host shows it, or none before the framework made it.
  std::optional<HeadlessWindow::DialogBar> DialogBar(HWND frame, UINT barId) const;

  // Modal dialogs take the queued scripts in the order they open. A dialog left open when its
  // script returns (or opened without one, or not the one expected) is a failure; the host then
  // closes it.
  void ExpectModal(ModalScript script);
  void ExpectModal(std::string caption, ModalScript script);
  void ExpectModal(int templateId, ModalScript script);
  // The dialogs whose modal loops run now, innermost last.
  std::vector<HWND> ModalDialogs() const;
  bool IsModalEnded(HWND dialog) const;

  // The main loop's script; Run calls it, and it should end with a Quit.
  void SetMainLoop(std::function<void(HeadlessHost&)> script) { mainLoop_ = std::move(script); }
  bool QuitRequested() const { return quit_; }

  // Answers, used in order; without one a message box answers IDOK, a file dialog cancels.
  void AnswerMessageBox(int answer);
  void AnswerMessageBox(MessageBoxAnswer answer);
  void AnswerFileDialog(std::optional<std::string> path);
  // Shortcut menus: each answer chooses one (0: the menu is dismissed); without one, dismissed.
  void AnswerPopupMenu(UINT command);
  void AnswerPopupMenu(PopupMenuAnswer answer);
  void SetPrintOutcome(PrintOutcome outcome) { printOutcome_ = outcome; }
  void SetPageSize(CSize size) { pageSize_ = size; }

  // What went wrong for the test to report: recorded failures, then answers and scripts that
  // were never used.
  std::vector<std::string> Failures() const;
  // Failures() once, cleared afterwards (for tests that provoke one).
  std::vector<std::string> TakeFailures();

  // --- Reading from a test -------------------------------------------------------------------

  bool Exists(HWND hwnd) const { return windows_.contains(hwnd); }
  // The record of a live window; throws std::out_of_range for one that is not.
  const HeadlessWindow& Window(HWND hwnd) const;
  // Live windows of a kind (and of a parent, when given), oldest first.
  std::vector<HWND> FindWindows(WindowKind kind, HWND parent = {}) const;
  // The newest live window of a kind with this title (any title when empty), or none.
  HWND FindWindow(WindowKind kind, std::string_view title = {}) const;
  std::vector<HWND> Children(HWND parent) const;
  HWND FindControl(HWND dialog, int controlId) const;
  // What the screen shows of a window, or nullptr before its first paint.
  const Surface* Screen(HWND hwnd) const;
  // None when the frame's menu (or tool bar) has no such item.
  std::optional<bool> IsMenuItemEnabled(HWND frame, UINT id) const;
  std::optional<bool> IsMenuItemChecked(HWND frame, UINT id) const;
  // A check item: one the framework has told a check state since the menu was set.
  std::optional<bool> IsMenuItemCheckable(HWND frame, UINT id) const;
  std::optional<bool> IsToolButtonEnabled(HWND frame, UINT id) const;
  HWND ActiveChild(HWND frame) const;
  HWND Focus() const { return focus_; }
  // The dialog bar's control that holds the keyboard (in the frame that Focus() names); 0: none.
  int BarFocus() const { return barFocus_; }
  // Whether a paint of the window waits for the next loop.
  bool IsPaintPending(HWND hwnd) const;

  const std::vector<MessageBoxRecord>& MessageBoxes() const { return messageBoxes_; }
  const std::vector<FileDialogRecord>& FileDialogs() const { return fileDialogs_; }
  const std::vector<HWND>& PrintSetups() const { return printSetups_; }
  const std::vector<PopupMenuRecord>& PopupMenus() const { return popupMenus_; }
  // What the clipboard holds, none before anything was put on it.
  const std::optional<std::string>& Clipboard() const { return clipboard_; }
  const std::vector<PrintRecord>& Prints() const { return prints_; }
  const std::vector<PrintRecord>& Previews() const { return previews_; }
  MemoryProfile& GetProfile() { return profile_; }

  // --- Host ----------------------------------------------------------------------------------

  void CreateWindow(HWND hwnd, const WindowSpec& request, WindowPeer*& peer) override;
  void DestroyWindow(HWND hwnd) override;
  bool ShowsDialogBars() const override { return showsDialogBars_; }
  // A host of the kind that shows no dialog bars (false), for the commands that open one.
  void SetShowsDialogBars(bool shows) { showsDialogBars_ = shows; }
  void SetTimer(HWND hwnd, UINT_PTR id, UINT ms) override;
  void KillTimer(HWND hwnd, UINT_PTR id) override;
  void RunModalLoop(HWND dialog) override;
  void EndModalLoop(HWND dialog) override;
  void Run() override;
  void Quit() override;
  int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type) override;
  std::optional<std::string> ChooseFile(HWND owner, const FileDialogSpec& request) override;
  void PrintSetup(HWND owner) override;
  PrintOutcome Print(HWND owner, PrintJob& job, bool showDialog) override;
  void PrintPreview(HWND owner, PrintJob& job) override;
  ProfileStore& Profile() override { return profile_; }
  CRect GetWorkArea() const override { return workArea_; }
  CPoint GetCursorPos() const override { return cursor_; }
  bool IsKeyToggled(UINT virtualKey) const override;
  UINT TrackPopupMenu(HWND owner, const Menu::Popup& menu, CPoint screen) override;
  bool SetClipboardText(std::string_view text) override;

private:
  friend struct HeadlessWindow; // its peer methods change the record and queue what follows

  struct Expectation {
    std::optional<std::string> caption;
    std::optional<int> templateId;
    ModalScript script;
  };
  struct ModalLoop {
    HWND dialog;
    bool ended = false;
  };

  static std::string Describe(const Expectation& e);
  HeadlessWindow* Find(HWND hwnd);
  const HeadlessWindow* Find(HWND hwnd) const;
  HeadlessWindow* FindOrFail(HWND hwnd, std::string_view what);
  void Fail(std::string message) { failures_.push_back(std::move(message)); }
  std::string CaptionOf(HWND hwnd) const;
  // The menu item of a frame, and the position of its popup; nullptr when it has none.
  const Menu::Item* FindMenuItem(HWND frame, UINT id, int* popup = nullptr) const;
  // Changes a window's size (client and frame alike) and tells it, its filling children first.
  void Resize(HWND hwnd, CSize size);
  // Once each, until the loop runs.
  void QueuePaint(HWND hwnd);
  void QueueSize(HWND hwnd);
  void DrainMessages();
  bool Deliver(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // The MDI area puts `child` in front, and the frame hears of it there and then
  // (WM_MDIACTIVATE), as a toolkit tells of every switch, whoever asked for it.
  void BringChildForward(HWND frame, HWND child);
  bool AcceptsInput(HWND hwnd);
  std::vector<Surface> RenderPages(PrintJob& job) const;
  // The bar of a frame that holds the control, or nullptr.
  HeadlessWindow::DialogBar* BarHolding(HWND frame, int controlId);
  void NotifyBar(HWND frame, int controlId, UINT code, int index);
  void TellBarState(HWND frame, UINT barId);

  std::map<HWND, HeadlessWindow> windows_;
  std::deque<HWND> pendingSizes_;
  std::deque<HWND> pendingPaints_;
  std::pair<HWND, PaintDevice*> inPlace_{};
  VirtualClock clock_;
  CRect workArea_{0, 0, 1024, 768};
  CSize scrollBarSize_;
  double scale_ = 1.0;
  CPoint cursor_;
  std::map<UINT, bool> toggled_;
  HWND focus_;
  int barFocus_ = 0;

  std::deque<Expectation> expectations_;
  std::vector<ModalLoop> modalLoops_;
  std::set<HWND> endedBeforeLoop_;
  std::function<void(HeadlessHost&)> mainLoop_;
  bool quit_ = false;

  std::deque<MessageBoxAnswer> messageBoxAnswers_;
  std::deque<std::optional<std::string>> fileAnswers_;
  PrintOutcome printOutcome_ = PrintOutcome::Printed;
  CSize pageSize_{2400, 3300};
  std::vector<MessageBoxRecord> messageBoxes_;
  std::vector<FileDialogRecord> fileDialogs_;
  std::vector<HWND> printSetups_;
  std::deque<PopupMenuAnswer> popupAnswers_;
  std::vector<PopupMenuRecord> popupMenus_;
  std::optional<std::string> clipboard_;
  bool showsDialogBars_ = true;
  std::vector<PrintRecord> prints_;
  std::vector<PrintRecord> previews_;
  MemoryProfile profile_;
  std::vector<std::string> failures_;
};

} // namespace platform
