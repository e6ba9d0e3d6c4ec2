// Tool bars dock along the inner edges of the managed frame.
#include "platform/wx/EdgeDocking.h"

#include <wx/aui/floatpane.h>

#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>
#include <array>
#include <utility>

namespace platform::wx {
namespace {

constexpr int kEdgeStrip = 24; // pixels along each inner edge that dock a dragged tool bar

bool Dockable(const wxAuiPaneInfo& pane, int side) {
  switch (side) {
  case wxAUI_DOCK_LEFT:
    return pane.IsLeftDockable();
  case wxAUI_DOCK_RIGHT:
    return pane.IsRightDockable();
  case wxAUI_DOCK_TOP:
    return pane.IsTopDockable();
  default:
    return pane.IsBottomDockable();
  }
}

} // namespace

EdgeDocking::EdgeDocking() {
  // wxAUI moves a dragged bar at motion events only, and a busy program hears of few of the
  // pointer's moves on the way: the bar goes where the button comes up, not where it last moved.
  Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
    if (m_action == actionDragToolbarPane || m_action == actionDragFloatingPane) {
      wxMouseEvent motion(e);
      motion.SetEventType(wxEVT_MOTION);
      OnMotion(motion);
    }
    e.Skip(); // wxAUI ends the drag
  });
}

bool EdgeDocking::ProcessDockResult(wxAuiPaneInfo& target, const wxAuiPaneInfo& newPos) {
  wxWindow* frame = GetManagedWindow();
  if (!frame || !newPos.IsToolbar()) return wxAuiManager::ProcessDockResult(target, newPos);
  const wxPoint at = frame->ScreenToClient(wxGetMousePosition());
  const wxSize size = frame->GetClientSize();
  // The nearest edge whose strip holds the pointer.
  const std::array<std::pair<int, int>, 4> distances = {{
      {wxAUI_DOCK_LEFT, at.x},
      {wxAUI_DOCK_RIGHT, size.x - 1 - at.x},
      {wxAUI_DOCK_TOP, at.y},
      {wxAUI_DOCK_BOTTOM, size.y - 1 - at.y},
  }};
  const int strip = frame->FromDIP(kEdgeStrip);
  int side = 0;
  int nearest = strip;
  for (const auto& [edge, distance] : distances) {
    if (distance >= 0 && distance < nearest && Dockable(newPos, edge)) {
      side = edge;
      nearest = distance;
    }
  }
  // Elsewhere, and along the side it is docked at, wxAUI places the bar as it does.
  if (side == 0 || (newPos.IsDocked() && newPos.dock_direction == side))
    return wxAuiManager::ProcessDockResult(target, newPos);
  // Along that side where the pointer is, as wxAUI places a bar dragged past an edge.
  wxAuiPaneInfo docked = newPos;
  docked.Dock().Direction(side).Row(0);
  const bool upright = side == wxAUI_DOCK_LEFT || side == wxAUI_DOCK_RIGHT;
  const int along = upright ? at.y - m_actionOffset.y : at.x - m_actionOffset.x;
  docked.Position(std::max(0, along - GetDockPixelOffset(docked)));
  return wxAuiManager::ProcessDockResult(target, docked);
}

wxAuiFloatingFrame* EdgeDocking::CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) {
  wxAuiFloatingFrame* frame = wxAuiManager::CreateFloatingFrame(parent, pane);
  frame->SetExtraStyle(frame->GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
  return frame;
}

} // namespace platform::wx
