// The host on wxWidgets: its services, message boxes, file dialogs, printing, the profile, the
// screen and the lock keys.
#include "platform/wx/WxHost.h"

#include "platform/wx/KeyboardLights.h"
#include "platform/wx/MessageText.h"
#include "platform/wx/Text.h"
#include "platform/wx/ToolTips.h"

#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

namespace platform::wx {

// Translates the Win32 type bits to a wx style and the wx answer back to a Win32 id. Buttons and
// icon are separate fields of type, so each is masked out and chosen by itself: MB_YESNO |
// MB_ICONQUESTION becomes wxCENTRE | wxYES_NO | wxICON_QUESTION.
int WxHost::MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type) {
  long style = wxCENTRE;
  switch (type & MB_TYPEMASK) {
  case MB_OKCANCEL:
    style |= wxOK | wxCANCEL;
    break;
  case MB_YESNOCANCEL:
    style |= wxYES_NO | wxCANCEL;
    break;
  case MB_YESNO:
    style |= wxYES_NO;
    break;
  // MB_OK lands here, as does a button set with no case above, so the box still has a button to
  // close it.
  default:
    style |= wxOK;
    break;
  }
  switch (type & MB_ICONMASK) {
  case MB_ICONHAND:
    style |= wxICON_ERROR;
    break;
  case MB_ICONQUESTION:
    style |= wxICON_QUESTION;
    break;
  case MB_ICONEXCLAMATION:
    style |= wxICON_WARNING;
    break;
  case MB_ICONASTERISK:
    style |= wxICON_INFORMATION;
    break;
  default:
    break;
  }
  // Half the screen's width for the text leaves room for the icon and the box's margins.
  wxScreenDC screen;
  // The dialog doesn't exist yet, so its text is measured on a screen DC, which needs the GUI font
  // set first for the widths to mean anything.
  screen.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
  const wxString fitted =
      FitUnbrokenRuns(ToWx(text), GetWorkArea().Width() / 2,
                      [&](const wxString& s) { return screen.GetTextExtent(s).x; });
  // Lives until the function returns, so it covers the whole modal loop; declared before the
  // dialog, it is also destroyed after it.
  const ToolTipPause noTip;
  wxMessageDialog dialog(Owner(owner), fitted, ToWx(caption), style);
  switch (dialog.ShowModal()) {
  case wxID_YES:
    return IDYES;
  case wxID_NO:
    return IDNO;
  case wxID_CANCEL:
    return IDCANCEL;
  default:
    return IDOK;
  }
}

// Returns the chosen path, or nullopt when the user backs out.
std::optional<std::string> WxHost::ChooseFile(HWND owner, const FileDialogSpec& request) {
  // Whatever the filter is called, it matches every file.
  const wxString filterName =
      request.filter.empty() ? wxString("All Files (*.*)") : ToWx(request.filter);
  const long style =
      request.save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
  const ToolTipPause noTip;
  // wx takes a filter as description|pattern: "PNG pictures (*.png)" goes in as "PNG pictures
  // (*.png)|*". The empty string before the name leaves the starting folder to the toolkit.
  wxFileDialog dialog(Owner(owner), ToWx(request.title), wxString(), ToWx(request.initialName),
                      filterName + "|*", style);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  // The name as GTK has it, in bytes: wx drops a name that is not UTF-8.
  if (char* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog.GetHandle()))) {
    // GTK hands over ownership of the string, so it is copied first and then released with g_free,
    // not free or delete.
    std::string bytes(name);
    g_free(name);
    return bytes;
  }
  // Reached when GTK has no local file name to give; the path then goes through wx's own
  // conversion.
  return FromWx(dialog.GetPath());
}

void WxHost::PrintSetup(HWND owner) {
  const ToolTipPause noTip;
  printing_.Setup(Owner(owner));
}

PrintOutcome WxHost::Print(HWND owner, PrintJob& job, bool showDialog) {
  const ToolTipPause noTip;
  return printing_.Print(Owner(owner), job, showDialog);
}

void WxHost::PrintPreview(HWND owner, PrintJob& job) {
  const ToolTipPause noTip;
  printing_.Preview(Owner(owner), job);
}

ProfileStore& WxHost::Profile() {
  return profile_;
}

// Measures display 0, whichever display the windows are on. CRect takes edges, not a size: an area
// at (0, 27) of 1920 by 1053 gives right 1920 and bottom 1080.
CRect WxHost::GetWorkArea() const {
  const wxRect area = wxDisplay(0u).GetClientArea();
  return CRect(area.x, area.y, area.x + area.width, area.y + area.height);
}

CPoint WxHost::GetCursorPos() const {
  const wxPoint p = wxGetMousePosition();
  return CPoint{p.x, p.y};
}

bool WxHost::IsKeyToggled(UINT virtualKey) const {
  switch (virtualKey) {
  case VK_CAPITAL:
    return CapsLockOn();
  case VK_NUMLOCK:
    return NumLockOn();
  case VK_SCROLL:
    // An empty optional means not asked yet, which differs from a stored false: an unlit lamp is
    // remembered too, until ForgetScrollLock empties it.
    if (!scrollLock_) scrollLock_ = ScrollLockLit();
    return *scrollLock_;
  default:
    return false;
  }
}

} // namespace platform::wx
