// wxAUI's layout manager, with room to dock a tool bar at an edge of a maximised frame. wxAUI
// docks a dragged tool bar at a side only when the pointer leaves the frame past that side,
// which a frame filling the screen leaves no room for; here the strip along each inner edge
// docks it too, so the bar can be dragged to any side, and anywhere else it floats.
#pragma once

// wxAUI's headers test the build settings, which they do not include themselves.
#include <wx/defs.h>

#include <wx/aui/framemanager.h>

namespace platform::wx {

class EdgeDocking : public wxAuiManager {
public:
  EdgeDocking();

protected:
  bool ProcessDockResult(wxAuiPaneInfo& target, const wxAuiPaneInfo& newPos) override;
  // A floating bar ends its move at idle time, once the button is up.
  wxAuiFloatingFrame* CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) override;
};

} // namespace platform::wx
