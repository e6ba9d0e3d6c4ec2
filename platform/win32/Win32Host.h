// The host on the Win32 API itself: the framework's windows as native ones through the native
// seam, and what the user does back as the framework's messages.
#pragma once

#include "platform/gdi/Surface.h"
#include "platform/ui/Host.h"
#include "platform/ui/IniFileProfile.h"
#include "platform/win32/DpiScale.h"
#include "platform/win32/Win32Peer.h"
#include "platform/win32/native/NativeUi.h"

#include <map>
#include <memory>

namespace platform::win32 {

class Win32Host final : public Host, private native::Events {
public:
  Win32Host();
  ~Win32Host() override;
  Win32Host(const Win32Host&) = delete;
  Win32Host& operator=(const Win32Host&) = delete;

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
  ProfileStore& Profile() override { return profile_; }
  CRect GetWorkArea() const override;
  CPoint GetCursorPos() const override;
  bool IsKeyToggled(UINT virtualKey) const override;
  UINT TrackPopupMenu(HWND owner, const Menu::Popup& menu, CPoint screen) override;
  bool SetClipboardText(std::string_view text) override;

private:
  bool Deliver(const native::Message& message) override;
  void Idle() override;
  native::PrintRequest PagesOf(PrintJob& job);
  Win32Peer* PeerOf(HWND hwnd) const;
  native::Window* NativeOf(HWND hwnd) const;     // the window's native window, or nullptr
  DpiScale ScaleOf(const Win32Peer* peer) const; // the window's screen's, or the system's

  IniFileProfile profile_;
  native::NativeUi ui_;
  std::map<std::uint32_t, std::unique_ptr<Win32Peer>> peers_; // go before the native side
  Surface page_;                                              // the page being printed
};

} // namespace platform::win32
