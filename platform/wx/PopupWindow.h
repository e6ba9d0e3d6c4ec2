// A Popup: a borderless top-level window above its owner, showing its picture (the splash).
#pragma once

#include "platform/base/Types.h"
#include "platform/wx/PresentedPicture.h"

#include <wx/frame.h>

namespace platform::wx {

class PopupWindow : public wxFrame {
public:
  PopupWindow(wxWindow* owner, HWND hwnd, const wxPoint& pos, const wxSize& size);

  PresentedPicture& Picture() { return picture_; }

private:
  PresentedPicture picture_;
};

} // namespace platform::wx
