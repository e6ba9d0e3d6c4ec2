// The Win32 host's peer of a window: its native window, told in the native seam's terms
// (windows.h stays behind the seam, its macros clear of the framework's names), every length
// crossing between the framework's logical pixels and the window's physical ones here.
#pragma once

#include "platform/ui/WindowPeer.h"
#include "platform/win32/DpiScale.h"
#include "platform/win32/native/NativeUi.h"

#include <functional>
#include <memory>

namespace platform::win32 {

class Win32Peer : public WindowPeer {
public:
  // `madeFrom`: a dialog's template, which its controls' peers are made from.
  explicit Win32Peer(std::unique_ptr<native::Window> window,
                     const DialogTemplate* madeFrom = nullptr)
      : window_(std::move(window)), madeFrom_(madeFrom) {}

  void Show(int showCommand) override;
  void Move(const CRect& rect) override;
  CRect WindowRect() const override;
  CSize ClientSize() const override;
  CSize ScrollBarSize() const override;
  double Scale() const override;
  void SetText(std::string_view text) override;
  void Enable(bool enable) override;
  void Focus() override;
  void RequestPaint() override;
  void Present(const Surface& surface) override;
  void SetScrollBars(const ScrollBarState& horz, const ScrollBarState& vert) override;
  void SetToolTip(std::string_view text) override;
  void SetAccessibleText(std::string_view name, std::string_view description) override;
  void SetCheck(bool checked) override;
  void SetProgress(int lower, int upper, int pos) override;
  void SetPicture(const Surface& picture) override;
  void SetIcon(int iconId) override;

  native::Window& Native() const { return *window_; }
  const DialogTemplate* MadeFrom() const { return madeFrom_; }
  // The screen's it shows on now.
  DpiScale ScaleNow() const { return DpiScale(window_->Dpi()); }

private:
  std::unique_ptr<native::Window> window_;
  const DialogTemplate* madeFrom_;
};

// A main frame's peer: the frame's part too.
class Win32FramePeer final : public Win32Peer, public FramePeer {
public:
  // `peerOf`: another window's peer by the framework's number (the document windows').
  Win32FramePeer(std::unique_ptr<native::Window> window, native::Frame& frame,
                 std::function<Win32Peer*(HWND)> peerOf)
      : Win32Peer(std::move(window)), frame_(frame), peerOf_(std::move(peerOf)) {}

  FramePeer* AsFrame() override { return this; }

  void SetMenu(const Menu* menu) override;
  void EnableMenuItem(UINT id, bool enable) override;
  void CheckMenuItem(UINT id, bool checked) override;
  void SetToolBar(const ToolBarSpec& bar) override;
  void EnableToolButton(UINT id, bool enable) override;
  void SetStatusPanes(const std::vector<std::string>& panes) override;
  void SetStatusText(int pane, std::string_view text) override;
  void ShowBar(bool toolBar, bool show) override;
  void SetDialogBar(const DialogBarLayout& bar) override;
  void ShowDialogBar(UINT barId, bool show) override;
  std::string GetDialogBarText(int controlId) const override;
  void FocusDialogBarControl(int controlId) override;
  int DialogBarFocus() const override;
  void ActivateChild(HWND child) override;

private:
  native::Frame& frame_;
  std::function<Win32Peer*(HWND)> peerOf_;
};

// Logical pixels to the window's physical ones and back; the only place lengths cross.
native::Box Physical(const CRect& r, DpiScale scale);
CRect Logical(const native::Box& b, DpiScale scale);
CSize Logical(const native::Extent& e, DpiScale scale);
native::Picture ToPicture(const Surface& surface);
// A menu's popup in the seam's terms.
native::MenuPopup ToMenuPopup(const Menu::Popup& popup);

} // namespace platform::win32
