// The peers of top-level windows: the main frame, a popup (the splash) and a dialog. They share
// what one top-level window learns for the next (TopLevelShared).
#pragma once

#include "platform/wx/FrameExtents.h"
#include "platform/wx/GrabbedInput.h"
#include "platform/wx/PicturePeer.h"
#include "platform/wx/ToolTips.h"
#include "platform/wx/WxPeer.h"

#include <functional>
#include <optional>
#include <set>

#include <wx/gdicmn.h>

class wxTopLevelWindow;

namespace platform::wx {

class DialogWindow;
class PopupWindow;

struct TopLevelShared {
  GrabbedInput grabbedInput;
  // The frame the last dialog showed with (the main frame's before any): a dialog's own is only
  // known once it shows, and it is placed before.
  std::optional<FrameExtents> lastFrame;
  std::set<WxPeer*> popups;            // shown above the main frame
  std::function<WxPeer*(HWND)> peerOf; // the host's peer of a window, or nullptr
};

class TopLevelPeer : public WxPeer {
public:
  TopLevelPeer(HWND hwnd, wxTopLevelWindow& window, TopLevelShared& shared);

  void Move(const CRect& rect) override;
  CRect WindowRect() const override;
  void SetText(std::string_view text) override;
  void Enable(bool enable) override;
  wxWindow* Owner() const override { return &window_; }
  void SetIcon(int iconId) override;
  void Destroy() override;

protected:
  // With the window manager's frame, as on Windows; `learn`: the frame it shows
  // with is the one the next unshown window is taken to have.
  CRect OuterRect(bool learn) const;
  // Back where the framework put it: GTK places windows itself until they are shown.
  void KeepPlace();
  void RememberPlace(const CRect& rect) { placed_ = wxPoint(rect.left, rect.top); }

  wxTopLevelWindow& top_;
  TopLevelShared& shared_;

private:
  std::optional<wxPoint> placed_; // where the framework put it
};

class MainFramePeer final : public TopLevelPeer, public FramePeer {
public:
  MainFramePeer(HWND hwnd, FrameWindow& window, TopLevelShared& shared);

  void Show(int showCommand) override;
  void Enable(bool enable) override;
  void Focus() override;
  FramePeer* AsFrame() override { return this; }
  FrameWindow* Frame() const override { return &frame_; }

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
  FrameWindow& frame_;
};

class PopupPeer final : public PicturePeer<TopLevelPeer> {
public:
  PopupPeer(HWND hwnd, PopupWindow& window, TopLevelShared& shared, const CRect& placed);
  ~PopupPeer() override;

  void Show(int showCommand) override;
  void StayAboveFrame() override;

private:
  PopupWindow& popup_;
};

class DialogPeer final : public TopLevelPeer {
public:
  DialogPeer(HWND hwnd, DialogWindow& window, TopLevelShared& shared);

  void Show(int showCommand) override;
  CRect WindowRect() const override { return OuterRect(true); }
  void Present(const Surface& surface) override;
  std::unique_ptr<WxPeer> MakeControl(HWND hwnd, const DialogControl& control) override;
  void Destroy() override;

private:
  DialogWindow& dialog_;
  std::optional<ToolTipPause> tipPause_; // no tip over what the dialog covers, while it shows
};

} // namespace platform::wx
