// The main frame's tool bar as a pane of wxAUI: docked at the top to begin with, it can be
// dragged by its gripper to any side of the frame or floated in a window of its own.
#pragma once

#include "platform/ui/Host.h"
#include "platform/wx/SteadyLook.h"

#include <functional>

#include <wx/aui/auibar.h>

namespace platform::wx {

class DockedToolBar : public SteadyLook<wxAuiToolBar> {
public:
  // `hovered` hears the wx id of the button under the pointer as it changes (0: none).
  DockedToolBar(wxWindow* parent, std::function<void(int)> hovered);

  // The buttons of `request`, with their pictures cut from its strip and their tooltips.
  void SetButtons(const ToolBarSpec& request, const std::function<int(UINT)>& wxIdOf);
  void EnableButton(int wxId, bool enable);

private:
  void Hover(int wxId);

  std::function<void(int)> hovered_;
  int hoveredId_ = 0;
};

} // namespace platform::wx
