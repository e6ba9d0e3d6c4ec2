// What a drawing window shows: the framework's backing surface as presented last. A paint asks
// the framework (WM_PAINT) only when it has asked for one; otherwise the picture is shown again.
#pragma once

#include "platform/base/Types.h"

#include <wx/bitmap.h>

class wxWindow;
struct Surface;

namespace platform::wx {

class PresentedPicture {
public:
  PresentedPicture(wxWindow& window, HWND hwnd);

  void RequestPaint();
  void Present(const Surface& surface);
  // The window's wxEVT_PAINT handler.
  void OnPaint();

private:
  wxWindow& window_;
  HWND hwnd_;
  wxBitmap bitmap_;
  bool stale_ = true;
  bool painting_ = false;
};

} // namespace platform::wx
