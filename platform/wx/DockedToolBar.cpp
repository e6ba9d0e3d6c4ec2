// The main frame's tool bar as a wxAUI pane.
#include "platform/wx/DockedToolBar.h"

#include "platform/base/Rect.h"
#include "platform/gdi/Surface.h"
#include "platform/wx/SurfaceImage.h"
#include "platform/wx/Text.h"

namespace platform::wx {

DockedToolBar::DockedToolBar(wxWindow* parent, std::function<void(int)> hovered)
    : SteadyLook(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_TB_GRIPPER),
      hovered_(std::move(hovered)) {
  // wxAUI's bar turns to its dock's side at idle time.
  SetExtraStyle(GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
  // wxAUI's bar shows tooltips but sends no word of the pointer passing over a button, which
  // the framework needs for its status prompts.
  // The pointer may come in without moving on (a jump), so entering counts as moving.
  for (const auto type : {wxEVT_MOTION, wxEVT_ENTER_WINDOW}) {
    Bind(type, [this](wxMouseEvent& e) {
      const wxAuiToolBarItem* item = FindToolByPosition(e.GetX(), e.GetY());
      Hover(item && item->GetKind() != wxITEM_SEPARATOR ? item->GetId() : 0);
      e.Skip();
    });
  }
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
    // A picture drawn for a denser screen is cut at its own density and shown at it.
    const double scale = request.picture ? request.picture->scale : 1.0;
    const int w = static_cast<int>(DeviceLength(request.buttonWidth, scale));
    const int h = static_cast<int>(DeviceLength(request.buttonHeight, scale));
    wxImage image;
    if (request.picture) {
      const int x = static_cast<int>(DeviceLength(picture * request.buttonWidth, scale));
      image = ImageFromSurface(*request.picture, CRect(x, 0, x + w, h));
    }
    ++picture;
    if (!image.IsOk()) image = wxImage(w, h);
    // Greyed in grey: a plain disabled picture keeps a tint of its colours.
    AddTool(wxIdOf(button.id), wxString(), wxBitmap(image, 24, scale),
            wxBitmap(image.ConvertToGreyscale().ConvertToDisabled(), 24, scale), wxITEM_NORMAL,
            ToWx(button.tooltip), wxString(), nullptr);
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
