// CSplashWindow: the start-up picture in a borderless window above the main frame; it goes after
// five seconds or at the first key or mouse button, and deletes itself when its window is gone.
#pragma once

#include "platform/gdi/Bitmap.h"
#include "platform/ui/Wnd.h"

class CSplashWindow : public CWnd {
public:
  ~CSplashWindow() override;

  static void SetSplashEnabled(BOOL enable);
  // Shows the splash over `owner` if it is enabled and none exists yet.
  static void OpenSplash(CWnd* owner);
  // Closes the splash on a key or mouse button pressed anywhere; never consumes the message.
  static void FilterAppMessage(const MSG* msg);
  // The splash on screen now, or nullptr.
  static CSplashWindow* GetActiveSplash() { return activeSplash; }

  BOOL CreateSplash(CWnd* owner);
  void CloseSplash();

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnPaint();
  void OnTimer(UINT_PTR nIDEvent);
  void PostNcDestroy() override;
  // No class brush: the picture fills the window, so it is never erased first.
  std::optional<COLORREF> GetBackgroundColor() const override { return std::nullopt; }

private:
  CSplashWindow() = default;

  CBitmap splashPicture;

  static BOOL splashEnabled;
  static CSplashWindow* activeSplash;
};
