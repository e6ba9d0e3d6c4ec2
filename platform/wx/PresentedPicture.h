// What a drawing window shows: the framework's paint drawn straight into the toolkit's paint
// buffer, or, for a window whose picture the framework keeps, its backing surface as presented
// last. A cached picture is shown again until the framework asks for a paint.
#pragma once

#include "platform/base/Types.h"

#include <wx/defs.h>

class wxWindow;
struct Surface;
class PaintDevice;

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
  // The toolkit's paint buffer during the paint, else nullptr.
  PaintDevice* Buffer() const { return buffer_; }

private:
  // GTK's map and unmap of the window: a page behind another tab is unmapped.
  static void OnMapped(GtkWidget*, void* self);
  static void OnUnmapped(GtkWidget*, void* self);

  wxWindow& window_;
  HWND hwnd_;
  const Surface* surface_ = nullptr;
  PaintDevice* buffer_ = nullptr;
  bool stale_ = true;
  bool painting_ = false;
  bool shown_ = true;
};

} // namespace platform::wx
