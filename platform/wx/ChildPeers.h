// The peers of the windows inside others: a document window (a tab of the main frame), the
// drawing canvas of a view, and a dialog's control.
#pragma once

#include "platform/wx/DialogWindow.h"
#include "platform/wx/PicturePeer.h"
#include "platform/wx/WxPeer.h"

namespace platform::wx {

class CanvasWindow;
class ChildWindow;

class DocumentPeer final : public WxPeer {
public:
  DocumentPeer(HWND hwnd, ChildWindow& window, FrameWindow& frame);

  void Move(const CRect&) override {} // GTK's children fill their page
  void SetText(std::string_view text) override;
  wxWindow* Owner() const override;
  FrameWindow* Frame() const override { return &frame_; }
  void SetIcon(int iconId) override;
  void BringPageForward() override;
  void Destroy() override;

private:
  ChildWindow& child_;
  FrameWindow& frame_;
};

class CanvasPeer final : public PicturePeer<WxPeer> {
public:
  CanvasPeer(HWND hwnd, CanvasWindow& window);

  CSize ClientSize() const override;
  CSize ScrollBarSize() const override;
  void SetScrollBars(const ScrollBarState& horz, const ScrollBarState& vert) override;

private:
  CanvasWindow& canvas_;
};

// A control of a dialog; a radio button, a static text, a progress bar and a picture have their
// own part.
class ControlPeer final : public WxPeer {
public:
  ControlPeer(HWND hwnd, const DialogWindow::MadeControl& made)
      : WxPeer(hwnd, *made.window), made_(made) {}

  void SetText(std::string_view text) override;
  void SetCheck(bool checked) override;
  void SetProgress(int lower, int upper, int pos) override;
  void SetPicture(const Surface& picture) override;

private:
  DialogWindow::MadeControl made_;
};

} // namespace platform::wx
