// An MDIChild: a document window inside the main frame (a tab of its notebook, always maximised).
// Its tab's close button and its size come back as messages; activations go to `activated`.
#pragma once

#include "platform/base/Types.h"
#include "platform/wx/SteadyLook.h"

#include <functional>

// wxAUI's headers test the build settings, which they do not include themselves.
#include <wx/defs.h>

#include <wx/aui/tabmdi.h>

namespace platform::wx {

class FrameWindow;

class ChildWindow : public SteadyLook<wxAuiMDIChildFrame> {
public:
  // The frame adopts it.
  ChildWindow(FrameWindow* parent, HWND hwnd, const wxString& title,
              std::function<void(HWND)> activated);

  // The tab shows the small picture of the icon.
  void SetIcons(const wxIconBundle& icons) override;
  void SetTitle(const wxString& title) override; // its tab's
  // Nothing more is reported: the framework and the host are gone.
  void Detach() { activated_ = nullptr; }
#ifdef __WXGTK__
  // A frame in name only, realised as the panel it is (as GTK's own MDI children are): a frame's
  // realisation would take its widget for a GTK window.
  void GTKHandleRealized() override {
    wxWindow::GTKHandleRealized();
  }
#endif

private:
  HWND hwnd_;
  std::function<void(HWND)> activated_; // empty once detached
};

} // namespace platform::wx
