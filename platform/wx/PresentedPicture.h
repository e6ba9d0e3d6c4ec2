// What a drawing window shows: the framework's backing surface as presented last, drawn onto the
// window straight from the framework's pixels. A paint asks the framework (WM_PAINT) only when
// it has asked for one; otherwise the picture is shown again.
#pragma once

#include "platform/base/Types.h"

#include <wx/defs.h>

class wxWindow;
struct Surface;

namespace platform::wx {

class PresentedPicture {
public:
  PresentedPicture(wxWindow& window, HWND hwnd);
  ~PresentedPicture();
  PresentedPicture(const PresentedPicture&) = delete;
  PresentedPicture& operator=(const PresentedPicture&) = delete;

  void RequestPaint();
  // The surface stays the framework's: it lives until the next Present, RequestPaint or Forget.
  void Present(const Surface& surface);
  void Forget();
  // The window's wxEVT_PAINT handler.
  void OnPaint();

private:
  // GTK's map and unmap of the window: a page behind another tab is unmapped.
  static void OnMapped(GtkWidget*, void* self);
  static void OnUnmapped(GtkWidget*, void* self);

  wxWindow& window_;
  HWND hwnd_;
  const Surface* surface_ = nullptr;
  bool stale_ = true;
  bool painting_ = false;
  bool shown_ = true;
};

} // namespace platform::wx
