// The wx host's peers: one class per kind of window, each over the wx window of its kind, so
// that nothing has to find out which kind it holds. WxPeer itself is a plain child window.
#pragma once

#include "platform/ui/WindowPeer.h"

#include <memory>

class wxWindow;

namespace platform::wx {

class FrameWindow;

class WxPeer : public WindowPeer {
public:
  WxPeer(HWND hwnd, wxWindow& window) : hwnd_(hwnd), window_(window) {}

  HWND Handle() const { return hwnd_; }
  wxWindow& Window() const { return window_; }

  void Show(int showCommand) override;
  void Move(const CRect& rect) override;
  CRect WindowRect() const override;
  CSize ClientSize() const override;
  double Scale() const override;
  void SetText(std::string_view text) override;
  void Enable(bool enable) override;
  void Focus() override;
  void RequestPaint() override {}
  void Present(const Surface&) override {}
  void SetToolTip(std::string_view text) override;
  void SetAccessibleText(std::string_view name, std::string_view description) override;

  // For the host. The top-level window that owns a dialog or popup made with this one as its
  // parent, or none.
  virtual wxWindow* Owner() const;
  // The main frame this window is or sits in, for a document window made in it; none else.
  virtual FrameWindow* Frame() const { return nullptr; }
  // A control of this window, made from its template entry (only a dialog has any).
  virtual std::unique_ptr<WxPeer> MakeControl(HWND, const DialogControl&) { return nullptr; }
  // A document window's page comes to the front; other windows have none.
  virtual void BringPageForward() {}
  // Over the main frame when it shows, without taking the keyboard (the splash).
  virtual void StayAboveFrame() {}
  // The native window goes: the peer is dropped right after.
  virtual void Destroy();

protected:
  HWND hwnd_;
  wxWindow& window_;
};

} // namespace platform::wx
