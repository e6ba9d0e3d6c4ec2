// The main frame's dialog bars: panels docked by wxAUI beside the spread windows, closable and
// movable; the user's closing and docking go back to the framework as WM_BARSTATE.
#include "platform/ui/Dispatch.h"
#include "platform/wx/DialogBarPanel.h"
#include "platform/wx/FrameWindow.h"
#include "platform/wx/Text.h"

namespace platform::wx {
namespace {

int DirectionOf(DockSide side) {
  switch (side) {
  case DockSide::Left:
    return wxAUI_DOCK_LEFT;
  case DockSide::Top:
    return wxAUI_DOCK_TOP;
  case DockSide::Bottom:
    return wxAUI_DOCK_BOTTOM;
  case DockSide::Right:
    break;
  }
  return wxAUI_DOCK_RIGHT;
}

// A floating pane keeps the side it was last docked on.
DockSide SideOf(const wxAuiPaneInfo& pane, DockSide last) {
  if (pane.IsFloating()) return last;
  switch (pane.dock_direction) {
  case wxAUI_DOCK_LEFT:
    return DockSide::Left;
  case wxAUI_DOCK_TOP:
    return DockSide::Top;
  case wxAUI_DOCK_BOTTOM:
    return DockSide::Bottom;
  default:
    return DockSide::Right;
  }
}

wxString PaneName(UINT barId) {
  return wxString::Format("bar%u", barId);
}

} // namespace

void FrameWindow::RealiseDialogBar(const DialogBarLayout& bar) {
  const auto known = dialogBars_.find(bar.id);
  if (known != dialogBars_.end()) {
    ShownBar& shown = known->second;
    shown.panel->Apply(bar);
    if (bar.side != shown.side) {
      shown.side = bar.side;
      docking_.GetPane(shown.panel).Direction(DirectionOf(bar.side));
      docking_.Update();
    }
    return;
  }
  if (dialogBars_.empty()) {
    docking_.Bind(wxEVT_AUI_PANE_CLOSE, [this](wxAuiManagerEvent& e) {
      for (auto& [id, shown] : dialogBars_) {
        if (e.GetPane() && e.GetPane()->window == shown.panel) {
          shown.shown = false;
          Pump(WM_BARSTATE, id, static_cast<LPARAM>(shown.side) << 1);
        }
      }
      e.Skip();
    });
    // A pane dragged to another side is told once the layout settles.
    docking_.Bind(wxEVT_AUI_RENDER, [this](wxAuiManagerEvent& e) {
      for (auto& [id, shown] : dialogBars_) {
        const DockSide side = SideOf(docking_.GetPane(shown.panel), shown.side);
        if (side != shown.side) {
          shown.side = side;
          CallAfter([this, id = id] { ReportDialogBar(id); });
        }
      }
      e.Skip();
    });
  }
  const UINT id = bar.id;
  auto* panel = new DialogBarPanel(this, bar, [this](int control, UINT code, int index) {
    Pump(WM_BARNOTIFY, static_cast<WPARAM>(control & 0xFFFF) | (static_cast<WPARAM>(code) << 16),
         index);
  });
  dialogBars_[id] = ShownBar{panel, false, bar.side};
  docking_.AddPane(panel, wxAuiPaneInfo()
                              .Name(PaneName(id))
                              .Caption(ToWx(bar.title))
                              .Direction(DirectionOf(bar.side))
                              .BestSize(320, 480)
                              .MinSize(200, 200)
                              .CloseButton(true)
                              .Hide());
  docking_.Update();
}

void FrameWindow::ShowDialogBar(UINT barId, bool show) {
  const auto it = dialogBars_.find(barId);
  if (it == dialogBars_.end() || it->second.shown == show) return;
  it->second.shown = show;
  docking_.GetPane(it->second.panel).Show(show);
  docking_.Update();
}

std::string FrameWindow::DialogBarText(int controlId) const {
  for (const auto& [id, shown] : dialogBars_) {
    const std::string text = shown.panel->Text(controlId);
    if (!text.empty()) return text;
  }
  return {};
}

void FrameWindow::ReportDialogBar(UINT barId) {
  const auto it = dialogBars_.find(barId);
  if (it == dialogBars_.end()) return;
  Pump(WM_BARSTATE, barId,
       (it->second.shown ? 1 : 0) | (static_cast<LPARAM>(it->second.side) << 1));
}

} // namespace platform::wx
