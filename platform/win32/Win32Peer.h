// The Win32 host's peer of a window: the native seam's window of the same number, told in the
// seam's terms (windows.h stays behind the seam, its macros clear of the framework's names).
#pragma once

#include "platform/ui/WindowPeer.h"
#include "platform/win32/DpiScale.h"
#include "platform/win32/native/NativeUi.h"

namespace platform::win32 {

// Every window has the frame's part: the seam leaves alone what a window of its kind lacks.
class Win32Peer final : public WindowPeer, public FramePeer {
public:
  Win32Peer(native::NativeUi& ui, HWND hwnd) : ui_(ui), id_(hwnd.id) {}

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
  void ActivateChild(HWND child) override;

private:
  DpiScale ScaleNow() const; // the screen's it shows on now

  native::NativeUi& ui_;
  native::WindowId id_;
};

// The window's screen's scale, or the system's for none (0).
DpiScale ScaleOfWindow(const native::NativeUi& ui, native::WindowId id);
// Logical pixels to the window's physical ones and back; the only place lengths cross.
native::Box Physical(const CRect& r, DpiScale scale);
CRect Logical(const native::Box& b, DpiScale scale);
CSize Logical(const native::Extent& e, DpiScale scale);
native::Picture ToPicture(const Surface& surface);

} // namespace platform::win32
