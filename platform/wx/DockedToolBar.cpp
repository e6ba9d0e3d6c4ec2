// The main frame's tool bar as a wxAUI pane.
#include "platform/wx/DockedToolBar.h"

#include "platform/base/Rect.h"
#include "platform/wx/SurfaceImage.h"
#include "platform/wx/Text.h"

namespace platform::wx {

DockedToolBar::DockedToolBar(wxWindow* parent, std::function<void(int)> hovered)
    : wxAuiToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_TB_GRIPPER),
      hovered_(std::move(hovered)) {
  // wxAUI's bar shows tooltips but sends no word of the pointer passing over a button, which
  // the framework needs for its status prompts.
  Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
    const wxAuiToolBarItem* item = FindToolByPosition(e.GetX(), e.GetY());
    Hover(item && item->GetKind() != wxITEM_SEPARATOR ? item->GetId() : 0);
    e.Skip();
  });
  Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& e) {
    Hover(0);
    e.Skip();
  });
}

void DockedToolBar::SetButtons(const ToolBarSpec& request, const std::function<int(UINT)>& wxIdOf) {
  ClearTools();
  SetToolBitmapSize(wxSize(request.buttonWidth, request.buttonHeight));
  int picture = 0;
  for (const auto& button : request.buttons) {
    if (button.id == 0) {
      AddSeparator();
      continue;
    }
    wxBitmap bitmap;
    if (request.picture) {
      const int x = picture * request.buttonWidth;
      const wxImage image = ImageFromSurface(
          *request.picture, CRect(x, 0, x + request.buttonWidth, request.buttonHeight));
      if (image.IsOk()) bitmap = wxBitmap(image, 24);
    }
    ++picture;
    if (!bitmap.IsOk()) bitmap = wxBitmap(request.buttonWidth, request.buttonHeight, 24);
    AddTool(wxIdOf(button.id), wxString(), bitmap, ToWx(button.tooltip));
  }
  Realize();
}

void DockedToolBar::EnableButton(int wxId, bool enable) {
  if (GetToolEnabled(wxId) == enable) return;
  EnableTool(wxId, enable);
  Refresh(false); // wxAUI's bar does not redraw a button whose state changed
}

void DockedToolBar::Hover(int wxId) {
  if (wxId == hoveredId_) return;
  hoveredId_ = wxId;
  hovered_(wxId);
}

} // namespace platform::wx
