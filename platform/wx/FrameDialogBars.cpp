// The main frame's dialog bars: panels docked by wxAUI beside the spread windows, closable and
// movable; the user's closing and docking go back to the framework as WM_BARSTATE.
#include "platform/ui/Dispatch.h"
#include "platform/wx/DialogBarPanel.h"
#include "platform/wx/FrameWindow.h"
#include "platform/wx/KeyboardFocus.h"
#include "platform/wx/Text.h"

#include <algorithm>
#include <utility>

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
  if (known == dialogBars_.end()) {
    // Built when a bar first shows: most runs never open one, and their controls cost the start.
    dialogBars_[bar.id] = ShownBar{nullptr, false, bar.side, bar};
    unbuiltBars_.push_back(bar.id);
    return;
  }
  ShownBar& shown = known->second;
  if (!shown.panel) {
    shown.layout = bar;
    shown.side = bar.side;
    return;
  }
  shown.panel->Apply(bar);
  if (bar.side != shown.side) {
    shown.side = bar.side;
    docking_.GetPane(shown.panel).Direction(DirectionOf(bar.side));
    docking_.Update();
  }
}

void FrameWindow::BuildDialogBars() {
  if (unbuiltBars_.empty()) return;
  if (unbuiltBars_.size() == dialogBars_.size()) {
    docking_.Bind(wxEVT_AUI_PANE_CLOSE, [this](wxAuiManagerEvent& e) {
      for (auto& [id, shown] : dialogBars_) {
        if (shown.panel && e.GetPane() && e.GetPane()->window == shown.panel) {
          shown.shown = false;
          Pump(WM_BARSTATE, id, static_cast<LPARAM>(shown.side) << 1);
        }
      }
      e.Skip();
    });
    // A pane dragged to another side is told once the layout settles.
    docking_.Bind(wxEVT_AUI_RENDER, [this](wxAuiManagerEvent& e) {
      for (auto& [id, shown] : dialogBars_) {
        if (!shown.panel) continue;
        const DockSide side = SideOf(docking_.GetPane(shown.panel), shown.side);
        if (side != shown.side) {
          shown.side = side;
          CallAfter([this, id = id] { ReportDialogBar(id); });
        }
      }
      e.Skip();
    });
  }
  // All of them, in the order the framework made them: the order wxAUI lays out a side in.
  for (const UINT id : std::exchange(unbuiltBars_, {})) {
    ShownBar& shown = dialogBars_.at(id);
    shown.panel = new DialogBarPanel(this, shown.layout, [this](int control, UINT code, int index) {
      Pump(WM_BARNOTIFY, static_cast<WPARAM>(control & 0xFFFF) | (static_cast<WPARAM>(code) << 16),
           index);
    });
    // Escape in a bar gives the keyboard back to the spread, as a search pane's does.
    shown.panel->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
      if (e.GetKeyCode() != WXK_ESCAPE || e.HasAnyModifiers()) return e.Skip();
      if (wxWindow* target = KeyboardTarget()) FocusWhenActive(*target);
    });
    docking_.AddPane(shown.panel, wxAuiPaneInfo()
                                      .Name(PaneName(id))
                                      .Caption(ToWx(shown.layout.title))
                                      .Direction(DirectionOf(shown.side))
                                      .BestSize(320, 480)
                                      .MinSize(200, 200)
                                      .CloseButton(true)
                                      .Hide());
    shown.layout = {};
  }
}

void FrameWindow::ShowDialogBar(UINT barId, bool show) {
  const auto it = dialogBars_.find(barId);
  if (it == dialogBars_.end() || it->second.shown == show) return;
  if (show) BuildDialogBars();
  it->second.shown = show;
  docking_.GetPane(it->second.panel).Show(show);
  docking_.Update();
}

std::string FrameWindow::DialogBarText(int controlId) const {
  for (const auto& [id, shown] : dialogBars_) {
    std::string text;
    if (shown.panel) {
      text = shown.panel->Text(controlId);
    } else {
      const auto& controls = shown.layout.controls;
      const auto edit = std::ranges::find_if(controls, [&](const BarControl& control) {
        return control.id == controlId && control.kind == BarControl::Kind::Edit;
      });
      if (edit != controls.end()) text = edit->text;
    }
    if (!text.empty()) return text;
  }
  return {};
}

void FrameWindow::FocusDialogBarControl(int controlId) {
  for (const auto& [id, shown] : dialogBars_) {
    if (!shown.shown || !shown.panel) continue;
    if (wxWindow* control = shown.panel->Control(controlId)) return FocusWhenActive(*control);
  }
}

int FrameWindow::DialogBarFocus() const {
  for (const auto& [id, shown] : dialogBars_)
    if (shown.shown && shown.panel)
      if (const int control = shown.panel->FocusedControl()) return control;
  return 0;
}

void FrameWindow::ReportDialogBar(UINT barId) {
  const auto it = dialogBars_.find(barId);
  if (it == dialogBars_.end()) return;
  Pump(WM_BARSTATE, barId,
       (it->second.shown ? 1 : 0) | (static_cast<LPARAM>(it->second.side) << 1));
}

} // namespace platform::wx
