// The host on wxWidgets: the framework's windows as native ones, kept by HWND, and the services.
// Each native window pumps what the user does back as messages; this class only realises.
#pragma once

#include "platform/ui/Host.h"
#include "platform/ui/IniFileProfile.h"
#include "platform/wx/FrameExtents.h"
#include "platform/wx/GrabbedInput.h"
#include "platform/wx/ModalLoops.h"
#include "platform/wx/PrintService.h"
#include "platform/wx/ReadableText.h"
#include "platform/wx/TimerTable.h"
#include "platform/wx/ToolTips.h"

#include <map>
#include <optional>
#include <unordered_map>

class wxWindow;

namespace platform::wx {

class FrameWindow;

class WxHost : public Host {
public:
  WxHost();
  ~WxHost() override;
  WxHost(const WxHost&) = delete;
  WxHost& operator=(const WxHost&) = delete;

  // The framework window a native one belongs to: itself or its nearest ancestor with a handle,
  // never across a top-level window that isn't the framework's (a system dialog).
  std::optional<std::pair<HWND, wxWindow*>> TargetOf(wxWindow* window) const;
  // The framework window whose outermost native widget this is, if any.
  std::optional<std::pair<HWND, wxWindow*>> TargetOfWidget(const GtkWidget* widget) const;

  void CreateWindow(HWND hwnd, const WindowSpec& request) override;
  void DestroyWindow(HWND hwnd) override;
  void ShowWindow(HWND hwnd, int showCommand) override;
  void MoveWindow(HWND hwnd, const CRect& rect) override;
  CRect GetWindowRect(HWND hwnd) const override;
  CSize GetClientSize(HWND hwnd) const override;
  double GetScale(HWND hwnd) const override;
  CSize GetScrollBarSize(HWND hwnd) const override;
  void SetWindowText(HWND hwnd, std::string_view text) override;
  void EnableWindow(HWND hwnd, bool enable) override;
  void SetFocus(HWND hwnd) override;

  void RequestPaint(HWND hwnd) override;
  void Present(HWND hwnd, const Surface& surface) override;
  PaintDevice* PaintBuffer(HWND hwnd) override;
  void SetScrollBars(HWND hwnd, const ScrollBarState& horz, const ScrollBarState& vert) override;

  void SetCheck(HWND control, bool checked) override;
  void SetProgress(HWND control, int lower, int upper, int pos) override;
  void SetPicture(HWND control, const Surface& picture) override;

  void SetMenu(HWND frame, const Menu* menu) override;
  void EnableMenuItem(HWND frame, UINT id, bool enable) override;
  void CheckMenuItem(HWND frame, UINT id, bool checked) override;
  void SetToolBar(HWND frame, const ToolBarSpec& bar) override;
  void EnableToolButton(HWND frame, UINT id, bool enable) override;
  void SetStatusPanes(HWND frame, const std::vector<std::string>& panes) override;
  void SetStatusText(HWND frame, int pane, std::string_view text) override;
  void ShowBar(HWND frame, bool toolBar, bool show) override;
  void SetDialogBar(HWND frame, const DialogBarLayout& bar) override;
  void ShowDialogBar(HWND frame, UINT barId, bool show) override;
  std::string GetDialogBarText(HWND frame, int controlId) const override;
  bool ShowsDialogBars() const override { return true; }
  void ActivateChild(HWND frame, HWND child) override;
  void SetIcon(HWND frame, int iconId) override;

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
  ProfileStore& Profile() override;
  CRect GetWorkArea() const override;
  CPoint GetCursorPos() const override;
  bool IsKeyToggled(UINT virtualKey) const override;
  // Scroll Lock's light is a request to the X server: it is asked again after a key, or when
  // the application's slow tick says so, not at every idle time.
  void ForgetScrollLock() { scrollLock_.reset(); }
  UINT TrackPopupMenu(HWND owner, const Menu::Popup& menu, CPoint screen) override;
  bool SetClipboardText(std::string_view text) override;
  void SetToolTip(HWND hwnd, std::string_view text) override;
  void SetAccessibleText(HWND hwnd, std::string_view name, std::string_view description) override;

private:
  mutable std::optional<bool> scrollLock_;
  struct Peer {
    WindowKind kind;
    wxWindow* window;
  };
  const Peer* Find(HWND hwnd) const;
  wxWindow* Window(HWND hwnd) const;
  FrameWindow* FrameOf(HWND hwnd) const;
  wxWindow* Owner(HWND hwnd) const; // a top-level window to own a dialog, or none
  wxWindow* MakeWindow(HWND hwnd, const WindowSpec& request);
  void ChildActivated(HWND child);

  std::map<std::uint32_t, Peer> peers_; // by handle, so in creation order
  std::unordered_map<const wxWindow*, HWND> handles_;
  // Where the framework put a top-level window: GTK places windows itself until they are shown.
  std::map<std::uint32_t, wxPoint> positions_;
  std::map<std::uint32_t, ToolTipPause> tipPauses_; // by dialog, while it shows
  std::optional<Rgb> dialogBackground_;             // the background the last dialog showed
  // The frame the last dialog showed with (the main frame's before any): a dialog's own is only
  // known once it shows, and it is placed before.
  mutable std::optional<FrameExtents> lastFrame_;
  bool quitRequested_ = false;
  TimerTable timers_;
  GrabbedInput grabbedInput_;
  ModalLoops modalLoops_;
  PrintService printing_;
  IniFileProfile profile_;
};

} // namespace platform::wx
