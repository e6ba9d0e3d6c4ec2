// An MDIChild: a document window inside the main frame.
#include "platform/wx/ChildWindow.h"

#include "platform/ui/Dispatch.h"
#include "platform/wx/FrameWindow.h"
#include "platform/wx/HeldUpdates.h"

#include <wx/iconbndl.h>

namespace platform::wx {

ChildWindow::ChildWindow(FrameWindow* parent, HWND hwnd, const wxString& title,
                         std::function<void(HWND)> activated)
    : hwnd_(hwnd), activated_(std::move(activated)) {
  // Made in two steps, so that wx's calls during its making reach this class's overrides.
  // wxAUI draws the frame there and then each time a tab is added, named or given its picture,
  // the new page's empty ground too; held, the frame is drawn once, as it ends up.
  {
    const HeldUpdates held(*parent);
    Create(parent, wxID_ANY, title);
  }
  parent->Adopt(*this);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
    if (e.CanVeto()) e.Veto();
    if (activated_) AfxPumpMessage(MSG{hwnd_, WM_CLOSE, 0, 0});
  });
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    const wxSize client = GetClientSize();
    const LPARAM size = (client.x & 0xFFFF) | ((client.y & 0xFFFF) << 16);
    if (activated_) AfxPumpMessage(MSG{hwnd_, WM_SIZE, SIZE_MAXIMIZED, size});
    e.Skip(); // wx fits the view into the page
  });
  Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& e) {
    e.Skip(); // wx keeps the notebook's state
    if (e.GetActive() && activated_) activated_(hwnd_);
  });
  // The main frame's status bar shows the prompts, whichever bar the menu came from.
  Bind(wxEVT_MENU_HIGHLIGHT,
       [parent](wxMenuEvent& e) { parent->GetEventHandler()->ProcessEvent(e); });
}

void ChildWindow::SetTitle(const wxString& title) {
  const HeldUpdates held(*this);
  SteadyLook::SetTitle(title);
}

void ChildWindow::SetIcons(const wxIconBundle& icons) {
  wxAuiMDIParentFrame* frame = GetMDIParentFrame();
  wxAuiNotebook* tabs = frame ? frame->GetClientWindow() : nullptr;
  const int page = tabs ? tabs->GetPageIndex(this) : wxNOT_FOUND;
  if (page == wxNOT_FOUND) return;
  // wxAUI asks for the theme's small icon size, which may be one the bundle doesn't have.
  const wxIcon small =
      icons.GetIcon(FromDIP(wxSize(16, 16)), wxIconBundle::FALLBACK_NEAREST_LARGER);
  wxBitmap picture;
  if (small.IsOk()) picture.CopyFromIcon(small);
  const HeldUpdates held(*tabs);
  tabs->SetPageBitmap(static_cast<size_t>(page), picture);
}

} // namespace platform::wx
