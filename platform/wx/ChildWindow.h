// An MDIChild: a document window inside the main frame (a notebook page on GTK, always
// maximised). Its close box and size come back as messages; activations go to `activated`.
#pragma once

#include "platform/base/Types.h"

#include <functional>

#include <wx/mdi.h>

namespace platform::wx {

class ChildWindow : public wxMDIChildFrame {
public:
  ChildWindow(wxMDIParentFrame* parent, HWND hwnd, const wxString& title,
              std::function<void(HWND)> activated);

private:
  HWND hwnd_;
};

} // namespace platform::wx
