// The host on wxWidgets: a peer per window, made for its kind and kept by HWND, and the services.
// Each native window pumps what the user does back as messages; this class only realises.
#pragma once

#include "platform/ui/Host.h"
#include "platform/ui/IniFileProfile.h"
#include "platform/wx/ModalLoops.h"
#include "platform/wx/PrintService.h"
#include "platform/wx/ReadableText.h"
#include "platform/wx/TimerTable.h"
#include "platform/wx/TopLevelPeers.h"

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

class wxWindow;

namespace platform::wx {

class WxHost : public Host {
public:
  WxHost();
  ~WxHost() override;
  WxHost(const WxHost&) = delete;
  WxHost& operator=(const WxHost&) = delete;

  // The framework window a native one belongs to: itself or its nearest ancestor with a handle,
  // never across a top-level window that isn't the framework's (a system dialog) but for the
  // one a floating tool bar is in, whose keys are its frame's.
  std::optional<std::pair<HWND, wxWindow*>> TargetOf(wxWindow* window) const;
  // The framework window whose outermost native widget this is, if any.
  std::optional<std::pair<HWND, wxWindow*>> TargetOfWidget(const GtkWidget* widget) const;

  void CreateWindow(HWND hwnd, const WindowSpec& request, WindowPeer*& peer) override;
  void DestroyWindow(HWND hwnd) override;

  bool ShowsDialogBars() const override { return true; }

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

private:
  mutable std::optional<bool> scrollLock_;
  WxPeer* Find(HWND hwnd) const;
  wxWindow* Window(HWND hwnd) const;
  wxWindow* Owner(HWND hwnd) const; // a top-level window to own a dialog, or none
  // A window wxAUI made to float one of a main frame's bars in.
  bool FloatsFrameBar(const wxWindow& window) const;
  std::unique_ptr<WxPeer> MakePeer(HWND hwnd, const WindowSpec& request);
  // WM_SIZE from the toolkit's size events (the frame and document windows tell their own).
  void ReportSizes(wxWindow& window, HWND hwnd);

  std::map<std::uint32_t, std::unique_ptr<WxPeer>> peers_; // by handle, so in creation order
  std::unordered_map<const wxWindow*, HWND> handles_;
  TopLevelShared topLevels_;
  bool quitRequested_ = false;
  TimerTable timers_;
  ModalLoops modalLoops_;
  PrintService printing_;
  IniFileProfile profile_;
};

} // namespace platform::wx
