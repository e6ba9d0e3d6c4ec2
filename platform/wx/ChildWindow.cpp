// An MDIChild: a document window inside the main frame.
#include "platform/wx/ChildWindow.h"

#include "platform/ui/Dispatch.h"

namespace platform::wx {

ChildWindow::ChildWindow(wxMDIParentFrame* parent, HWND hwnd, const wxString& title,
                         std::function<void(HWND)> activated)
    : wxMDIChildFrame(parent, wxID_ANY, title), hwnd_(hwnd) {
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
    if (e.CanVeto()) e.Veto();
    AfxPumpMessage(MSG{hwnd_, WM_CLOSE, 0, 0});
  });
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    const wxSize client = GetClientSize();
    AfxPumpMessage(MSG{hwnd_, WM_SIZE, 2, (client.x & 0xFFFF) | ((client.y & 0xFFFF) << 16)});
    e.Skip(); // wx fits the view into the page
  });
  Bind(wxEVT_ACTIVATE, [this, activated = std::move(activated)](wxActivateEvent& e) {
    e.Skip(); // wx keeps the notebook's state
    if (e.GetActive()) activated(hwnd_);
  });
  // The main frame's status bar shows the prompts, whichever bar the menu came from.
  Bind(wxEVT_MENU_HIGHLIGHT,
       [parent](wxMenuEvent& e) { parent->GetEventHandler()->ProcessEvent(e); });
}

} // namespace platform::wx
