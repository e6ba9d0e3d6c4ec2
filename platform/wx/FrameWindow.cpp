// The MDIFrame: the main frame with its menu bar, tool bar and status bar.
#include "platform/wx/FrameWindow.h"

#include "platform/ui/Dispatch.h"
#include "platform/wx/DockedToolBar.h"
#include "platform/wx/KeyboardFocus.h"
#include "platform/wx/MeasuredTabArt.h"
#include "platform/wx/MenuBarBuilder.h"
#include "platform/wx/Text.h"

#include <wx/menu.h>
#include <wx/statusbr.h>

#include <gtk/gtk.h>

namespace platform::wx {
namespace {

// Every spread window's tab has a close button of its own. The tabs stay in the order the
// windows were opened, the order Ctrl+F6 goes through them.
constexpr long kTabStyle = wxAUI_NB_TOP | wxAUI_NB_SCROLL_BUTTONS | wxAUI_NB_CLOSE_ON_ALL_TABS;

// A bar taken down while one of its menus is open would have GTK close that menu later, off any
// window, with a critical on stderr; it is closed while the bar still stands.
void CloseOpenMenu(const wxMenuBar& bar) {
  for (size_t index = 0; index < bar.GetMenuCount(); ++index) {
    const wxMenu* popup = bar.GetMenu(index);
    GtkWidget* shell = popup && popup->m_owner ? gtk_widget_get_parent(popup->m_owner) : nullptr;
    if (shell && GTK_IS_MENU_SHELL(shell)) {
      gtk_menu_shell_deactivate(GTK_MENU_SHELL(shell));
      return;
    }
  }
}

} // namespace

FrameWindow::FrameWindow(HWND hwnd, const wxString& title, const wxPoint& pos, const wxSize& size)
    : SteadyLook(nullptr, wxID_ANY, title, pos, size,
                 wxDEFAULT_FRAME_STYLE | wxFRAME_NO_WINDOW_MENU),
      hwnd_(hwnd) {
  // The framework shows the prompts; wx must not write them into the status bar itself.
  SetStatusBarPane(-1);
  GetClientWindow()->SetWindowStyleFlag(kTabStyle);
  // Holds the keyboard when no spread window is open: a window of no size, which no bar hides.
  keyboardHolder_ = new wxWindow(this, wxID_ANY, wxPoint(0, 0), wxSize(0, 0));
  SetArtProvider(new MeasuredTabArt);
  // The tool bar docks around the spread windows, which take the rest of the frame.
  docking_.SetManagedWindow(this);
  docking_.AddPane(GetClientWindow(),
                   wxAuiPaneInfo().Name("spreads").CenterPane().PaneBorder(false));
  docking_.Update();
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
    if (e.CanVeto()) e.Veto();
    // The window manager's close box of a frame behind a modal dialog does nothing, as on a
    // disabled window (wx itself ignores it only for a frame it knows as disabled).
    if (inputBlocked_ && e.CanVeto()) return;
    Pump(WM_CLOSE);
  });
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    const wxSize client = GetClientSize();
    Pump(WM_SIZE, IsMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED,
         (client.x & 0xFFFF) | ((client.y & 0xFFFF) << 16));
    e.Skip(); // wx lays out the bars and the children's area
  });
  // Menus and tool buttons alike.
  Bind(wxEVT_MENU, [this](wxCommandEvent& e) {
    if (const UINT command = CommandOf(e.GetId())) Pump(WM_COMMAND, command, 0);
  });
  Bind(wxEVT_MENU_OPEN, &FrameWindow::OnMenuOpen, this);
  Bind(wxEVT_MENU_HIGHLIGHT,
       [this](wxMenuEvent& e) { Pump(WM_SETMESSAGESTRING, CommandOf(e.GetMenuId())); });
  Bind(wxEVT_MENU_CLOSE, [this](wxMenuEvent&) { Pump(WM_SETMESSAGESTRING, 0); });
  // When the window that has the keyboard goes (the last spread window closed, the tool bar
  // floated off), GTK leaves the frame with no window to hand its keys to, and those typed before
  // the keyboard is given back would be lost. The frame's own area takes it at once, as on the
  // Parts' platform the active window hears the keys while no window has the focus.
  g_signal_connect_after(GetHandle(), "set-focus",
                         G_CALLBACK(+[](GtkWindow*, GtkWidget* focus, gpointer frame) {
                           if (!focus) static_cast<FrameWindow*>(frame)->HoldKeyboard();
                         }),
                         this);
}

FrameWindow::~FrameWindow() {
  // The windows going with the frame leave it without a focused window: nothing to hold it now.
  g_signal_handlers_disconnect_by_data(GetHandle(), this);
  // Spread windows still here (the loop ended before they went) go first: wxAUI's children reach
  // back to their frame as they go.
  for (ChildWindow* child : children_) {
    if (child) child->Detach();
  }
  wxAuiNotebook* tabs = GetClientWindow();
  while (tabs->GetPageCount() > 0) {
    wxWindow* page = tabs->GetPage(0);
    tabs->RemovePage(0);
    delete page; // now, not later as wxAUI deletes its pages: the frame's end is under way
  }
  docking_.UnInit();
}

wxStatusBar* FrameWindow::OnCreateStatusBar(int number, long style, wxWindowID id,
                                            const wxString& name) {
  auto* bar = new SteadyLook<wxStatusBar>(this, id, style, name);
  bar->SetFieldsCount(number);
  return bar;
}

void FrameWindow::Pump(UINT message, WPARAM wParam, LPARAM lParam) {
  AfxPumpMessage(MSG{hwnd_, message, wParam, lParam});
}

UINT FrameWindow::CommandOf(int wxId) const {
  return ids_.CommandOf(wxId).value_or(0);
}

wxMenuItem* FrameWindow::FindMenuItem(UINT command, wxMenu** popup) const {
  wxMenuBar* bar = GetMenuBar();
  const auto id = ids_.Find(command);
  return bar && id ? bar->FindItem(*id, popup) : nullptr;
}

void FrameWindow::OnMenuOpen(wxMenuEvent& event) {
  wxMenuBar* bar = GetMenuBar();
  if (!bar || !event.GetMenu()) return;
  for (size_t index = 0; index < bar->GetMenuCount(); ++index) {
    if (bar->GetMenu(index) != event.GetMenu()) continue;
    // The press on the menu bar that opened it came before, as every press on the bar does.
    Pump(WM_INITMENUPOPUP, 0, static_cast<LPARAM>(index));
    return;
  }
}

void FrameWindow::SetMenu(const Menu* menu) {
  if (menu ? (menu_ && *menu_ == *menu) : !menu_) return;
  wxMenuBar* old = GetMenuBar();
  if (old) CloseOpenMenu(*old);
  SetMenuBar(menu ? BuildMenuBar(*menu, ids_, checkable_) : nullptr);
  menu_ = menu ? std::optional<Menu>(*menu) : std::nullopt;
  // GTK learns the new titles' Alt keys only once idle: until then an Alt key typed ahead (on a
  // busy machine, the one right after the key that changed the menu) looks for the old bar's.
  g_signal_emit_by_name(GetHandle(), "keys-changed");
  // The old bar may be the one whose command is being handled right now.
  if (old) CallAfter([old] { delete old; });
}

void FrameWindow::EnableMenuItem(UINT id, bool enable) {
  if (wxMenuItem* item = FindMenuItem(id)) item->Enable(enable);
}

void FrameWindow::CheckMenuItem(UINT id, bool checked) {
  wxMenu* popup = nullptr;
  wxMenuItem* item = FindMenuItem(id, &popup);
  if (!item || !popup) return;
  if (!item->IsCheckable()) {
    // GTK draws check marks on check items only: the item becomes one, here and in later bars.
    checkable_.insert(id);
    const auto& items = popup->GetMenuItems();
    const auto at = static_cast<size_t>(items.IndexOf(item));
    const bool enabled = item->IsEnabled();
    const wxString label = item->GetItemLabel();
    popup->Destroy(item);
    item = popup->InsertCheckItem(at, ids_.WxIdOf(id), label);
    item->Enable(enabled);
  }
  item->Check(checked);
}

void FrameWindow::RealiseToolBar(const ToolBarSpec& request) {
  const bool made = toolBar_ == nullptr;
  if (made) {
    toolBar_ = new DockedToolBar(
        this, [this](int wxId) { Pump(WM_SETMESSAGESTRING, wxId ? CommandOf(wxId) : 0); });
  }
  toolBar_->SetButtons(request, [this](UINT command) { return ids_.WxIdOf(command); });
  if (made) {
    // No close box when it floats: the bar is shown and hidden by the framework alone, whose
    // View menu keeps its check mark.
    docking_.AddPane(toolBar_,
                     wxAuiPaneInfo().Name("toolbar").ToolbarPane().Top().CloseButton(false));
  } else {
    docking_.GetPane(toolBar_).BestSize(toolBar_->GetBestSize());
  }
  docking_.Update();
}

void FrameWindow::EnableToolButton(UINT id, bool enable) {
  if (const auto wxId = ids_.Find(id); toolBar_ && wxId) toolBar_->EnableButton(*wxId, enable);
}

void FrameWindow::SetStatusPanes(const std::vector<std::string>& panes) {
  if (panes.empty()) return;
  wxStatusBar* bar = GetStatusBar();
  if (!bar) {
    bar = CreateStatusBar(static_cast<int>(panes.size()));
    bar->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
      FitStatusPanes();
      e.Skip();
    });
  }
  bar->SetFieldsCount(static_cast<int>(panes.size()));
  paneWidths_.clear();
  std::vector<int> styles;
  for (size_t i = 0; i < panes.size(); ++i) {
    // The message pane takes the rest; an indicator is as wide as its text.
    paneWidths_.push_back(i == 0 ? -1 : bar->GetTextExtent(ToWx(panes[i])).x + 16);
    styles.push_back(i == 0 ? wxSB_NORMAL : wxSB_SUNKEN);
    bar->SetStatusText(ToWx(panes[i]), static_cast<int>(i));
  }
  // The size grip takes a square of the last pane: SCRL must not lose its end to it.
  if (paneWidths_.size() > 1) paneWidths_.back() += bar->GetSize().y;
  FitStatusPanes();
  bar->SetStatusStyles(static_cast<int>(styles.size()), styles.data());
}

void FrameWindow::FitStatusPanes() {
  wxStatusBar* bar = GetStatusBar();
  if (!bar || paneWidths_.empty()) return;
  std::vector<int> widths = paneWidths_;
  const int count = static_cast<int>(widths.size());
  bar->SetStatusWidths(count, widths.data());
  // In a bar narrower than its indicators the rest is less than nothing, and wx would hand GTK
  // that negative rectangle at every new message: the message pane has no room instead.
  // (wx takes the pane's margins from its width too).
  wxRect message;
  if (bar->GetFieldRect(0, message) && message.width < 0) {
    widths.front() = 0;
    bar->SetStatusWidths(count, widths.data());
    if (bar->GetFieldRect(0, message) && message.width < 0) {
      widths.front() = -message.width;
      bar->SetStatusWidths(count, widths.data());
    }
  }
}

void FrameWindow::ShowPaneText(int pane, std::string_view text) {
  wxStatusBar* bar = GetStatusBar();
  if (!bar || pane < 0 || pane >= bar->GetFieldsCount()) return;
  const wxString wanted = ToWx(text);
  if (bar->GetStatusText(pane) != wanted) bar->SetStatusText(wanted, pane);
}

void FrameWindow::Adopt(ChildWindow& child) {
  std::erase_if(children_, [](const wxWeakRef<ChildWindow>& gone) { return !gone; });
  children_.emplace_back(&child);
}

bool FrameWindow::FloatsBarIn(const wxWindow& window) {
  const wxAuiPaneInfoArray& panes = docking_.GetAllPanes();
  for (size_t i = 0; i < panes.GetCount(); ++i) {
    if (panes[i].frame == &window) return true;
  }
  return false;
}

void FrameWindow::ShowBar(bool toolBar, bool show) {
  if (toolBar) {
    if (!toolBar_) return;
    wxAuiPaneInfo& pane = docking_.GetPane(toolBar_);
    if (pane.IsShown() == show) return;
    pane.Show(show);
    docking_.Update();
    return;
  }
  wxStatusBar* bar = GetStatusBar();
  if (!bar || bar->IsShown() == show) return;
  bar->Show(show);
  SendSizeEvent();
}

void FrameWindow::GiveKeyboardBack() {
  // Without a window manager nobody else gives the keyboard back, and without a focused window
  // of ours GTK hands the keys to nobody. The first time the frame shows, at once as well: left
  // to the next turn of the loop, GTK would first give it to the first window that takes it (the
  // tab strip), which is drawn again as it loses it, a second paint of the start.
  if (IsShown() && !keyboardPlaced_) {
    keyboardPlaced_ = true;
    KeyboardToPage();
  }
  CallAfter([this] { KeyboardToPage(); });
}

void FrameWindow::KeyboardToPage() {
  if (!IsShown() || !IsEnabled() || inputBlocked_) return;
  if (wxWindow* focus = FindFocus(); focus && wxGetTopLevelParent(focus) != this) return;
  wxWindow* target = KeyboardTarget();
  if (target && FindFocus() != target) FocusWhenActive(*target);
}

wxWindow* FrameWindow::KeyboardTarget() const {
  // The page shown, not wxAUI's active child, which may be one on its way out.
  wxWindow* child = GetClientWindow()->GetCurrentPage();
  return child && !child->GetChildren().empty() ? child->GetChildren().front() : keyboardHolder_;
}

void FrameWindow::HoldKeyboard() {
  if (IsShown() && !inputBlocked_ && keyboardHolder_) keyboardHolder_->SetFocus();
}

} // namespace platform::wx
