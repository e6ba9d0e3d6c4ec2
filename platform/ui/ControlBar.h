// CControlBar: a bar of a frame (tool bar, status bar). Bars are not windows of their own: the
// host draws them as parts of their frame, and the bar tells it what to show.
#pragma once

#include "platform/ui/CmdTarget.h"
#include "platform/ui/FramePeer.h"

class CFrameWnd;
class CWnd;

class CControlBar : public CCmdTarget {
public:
  ~CControlBar() override;
  CControlBar(const CControlBar&) = delete;
  CControlBar& operator=(const CControlBar&) = delete;

  DWORD GetBarStyle() const { return style_; }
  virtual void SetBarStyle(DWORD style) { style_ = style; }
  void EnableDocking(DWORD dockStyle) { dockStyle_ = dockStyle; }
  DWORD GetDockingStyle() const { return dockStyle_; }

  UINT GetDlgCtrlID() const { return id_; }
  BOOL IsVisible() const { return visible_; }
  bool IsToolBar() const { return toolBar_; }
  // The frame the bar belongs to, or nullptr before Create and after the frame has gone.
  CFrameWnd* GetParentFrame() const;

  // Brings the bar's buttons or panes up to date; called by the frame when the application is
  // idle, with the frame whose routing decides.
  virtual void OnUpdateCmdUI(CFrameWnd& target) = 0;

  // Called by the frame once it shows on a screen of another density.
  virtual void OnScaleChanged() {}

  // Called by the frame; shows or hides the bar on the host.
  virtual void SetVisible(BOOL visible);

protected:
  explicit CControlBar(bool toolBar) : toolBar_(toolBar) {}
  // Joins `parent` (a frame) with the CBRS_* part of `style`, and the id; FALSE without a frame.
  BOOL CreateBar(CWnd* parent, DWORD style, UINT id);
  // The frame's peer, or nullptr once the frame has gone.
  platform::FramePeer* GetFramePeer() const;
  // What the user did to the bar on the host: only the framework's record follows.
  void NoteVisible(BOOL visible) { visible_ = visible; }

private:
  bool toolBar_;
  HWND frame_;
  UINT id_ = 0;
  DWORD style_ = 0;
  DWORD dockStyle_ = 0;
  BOOL visible_ = FALSE;
};
