// A Popup: a borderless top-level window above its owner.
#include "platform/wx/PopupWindow.h"

namespace platform::wx {

PopupWindow::PopupWindow(wxWindow* owner, HWND hwnd, const wxPoint& pos, const wxSize& size)
    : wxFrame(owner, wxID_ANY, wxString(), pos, size,
              wxBORDER_NONE | wxFRAME_NO_TASKBAR | (owner ? wxFRAME_FLOAT_ON_PARENT : 0)),
      picture_(*this, hwnd) {}

} // namespace platform::wx
