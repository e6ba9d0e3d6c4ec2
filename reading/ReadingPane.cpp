// The reading pane: its controls, the profile's record of it, and the reading's commands.
#include "reading/ReadingPane.h"

#include "deck/ReadingText.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/StandardIds.h"
#include "res/resource.h"
#include "view/QuorvelView.h"
#include "view/SpreadFiles.h"
#include "view/SpreadPicture.h"

#include <algorithm>
#include <array>

namespace {

using platform::BarControl;
using platform::DockSide;

// The section holding the pane's two keys. "Side" is written by OnStateChanged and read by Create;
// "Shown" is written by Open and OnStateChanged and read by ShowReading. Renaming it would lose
// what users have saved.
constexpr const char* kSection = "ReadingPane";

platform::ProfileStore& Profile() {
  return platform::AfxGetHost().Profile();
}

} // namespace

const platform::MessageMap* CReadingPane::GetThisMessageMap() {
  static constexpr std::array kEntries = {
      ON_COMMAND<&CReadingPane::OnCopyReading>(ID_READING_COPY),
      ON_COMMAND<&CReadingPane::OnSaveReadingAsText>(ID_READING_SAVE_TEXT),
      ON_COMMAND<&CReadingPane::OnSaveReadingAsPicture>(ID_READING_SAVE_PICTURE),
      ON_COMMAND<&CReadingPane::OnShowReadingPane>(ID_SHOW_READING_PANE),
  };
  static const platform::MessageMap map{CDialogBar::GetThisMessageMap(), kEntries};
  return &map;
}

BOOL CReadingPane::Create(CFrameWnd* frame) {
  platform::DialogBarLayout layout;
  layout.title = "Reading";
  // Accepts exactly one digit from 0 to 3; a missing, longer or other value leaves the layout's
  // default side. The digit is the DockSide value itself, as OnStateChanged writes it, so
  // renumbering that enum would change the meaning of saved profiles.
  const auto side = Profile().GetString(kSection, "Side");
  if (side && side->size() == 1 && (*side)[0] >= '0' && (*side)[0] <= '3')
    layout.side = static_cast<DockSide>((*side)[0] - '0');
  layout.controls = {
      BarControl::Edit(IDC_QUESTION, "Question"),
      BarControl::List(IDC_POSITIONS, "Positions"),
      BarControl::Button(IDC_OPEN_PAST_READINGS, "Past readings..."),
  };
  return CDialogBar::Create(frame, std::move(layout), WS_CHILD, IDW_READING_PANE);
}

std::string CReadingPane::Question() const {
  return GetText(IDC_QUESTION);
}

// Lists the ten positions and keeps the reading for the copy and save commands, which do nothing
// until this has been called once. The entries are built before the move, since they are read from
// the same object.
void CReadingPane::ShowReading(journal::Reading reading) {
  std::vector<std::string> entries;
  for (int p = 1; p <= catalogue::kPositionCount; ++p)
    entries.push_back(journal::ListEntry(reading, p));
  reading_ = std::move(reading);
  SetItems(IDC_POSITIONS, std::move(entries));
  // Once the user has opened it, it comes back with each reading; until then the screen at the
  // end of a reading stays as it always was.
  if (Profile().GetString(kSection, "Shown") == "1") Open();
}

// Records the pane as shown, so the next ShowReading brings it back. It leaves the keyboard where
// it is, which matters when a reading ends; OnShowReadingPane adds the focus for the user's own
// command.
void CReadingPane::Open() {
  Profile().WriteString(kSection, "Shown", "1");
  if (CFrameWnd* frame = GetParentFrame()) frame->ShowControlBar(this, TRUE, FALSE);
}

// Null when the pane has no frame, no frame is active, or the active view is of another class, so
// callers must test the result.
CQuorvelView* CReadingPane::ActiveView() const {
  CFrameWnd* frame = GetParentFrame();
  CFrameWnd* active = frame ? frame->GetActiveFrame() : nullptr;
  return active ? dynamic_cast<CQuorvelView*>(active->GetActiveView()) : nullptr;
}

void CReadingPane::OnControlNotify(int controlId, UINT code, int index) {
  if (controlId == IDC_POSITIONS && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) {
    // List rows count from 0 and positions from 1: the first row, index 0, shows position 1.
    if (CQuorvelView* view = ActiveView()) view->ShowPosition(index + 1);
  } else if (controlId == IDC_OPEN_PAST_READINGS && code == BN_CLICKED) {
    // Sent to the frame as an ordinary command, so the pane needs no knowledge of the bar that
    // answers it.
    if (CFrameWnd* frame = GetParentFrame()) frame->SendMessage(WM_COMMAND, ID_PAST_READINGS, 0);
  }
}

// Saves visibility and side together. A pane the user has closed is stored as "0", so ShowReading
// leaves it closed after the next reading.
void CReadingPane::OnStateChanged() {
  Profile().WriteString(kSection, "Shown", IsVisible() ? "1" : "0");
  Profile().WriteString(kSection, "Side", std::to_string(static_cast<int>(GetDockSide())));
}

void CReadingPane::OnShowReadingPane() {
  Open();
  FocusControl(IDC_QUESTION); // the first of its controls, as a dialog's; Tab reaches the list
}

void CReadingPane::OnCopyReading() {
  if (!reading_) return;
  if (!platform::AfxGetHost().SetClipboardText(journal::PlainText(*reading_)))
    TellFailure("The reading could not be put on the clipboard.");
}

// Asks where to save, with a name made from the reading's time. It dereferences reading_
// unchecked, so callers must first make sure there is one. The extension goes into the suggested
// name; the path comes back as the dialog gave it.
std::optional<std::string> CReadingPane::AskFile(const char* title, const char* filter,
                                                 const char* extension) const {
  platform::FileDialogSpec request;
  request.save = true;
  request.title = title;
  request.filter = filter;
  // "2026-12-18T21:05:09+01:00" names the file as "reading-2026-12-18-2105".
  std::string when = reading_->time.substr(0, 16);
  // The cut has already dropped the seconds and the zone: "2026-12-18T21:05" loses its colon here
  // to become "2026-12-18T2105", and the next step turns the T into a dash.
  std::erase(when, ':');
  std::ranges::replace(when, 'T', '-');
  request.initialName = "reading-" + when + extension;
  CFrameWnd* frame = GetParentFrame();
  return platform::AfxGetHost().ChooseFile(frame ? frame->m_hWnd : HWND{}, request);
}

void CReadingPane::OnSaveReadingAsText() {
  if (!reading_) return;
  const auto file = AskFile("Save reading as text", "Markdown (*.md)", ".md");
  // Cancelling is not a failure, so nothing is told.
  if (!file) return;
  // An empty string means the file was written; otherwise it holds the reason, which is added to
  // the message.
  const std::string failure = spread::WriteText(journal::Markdown(*reading_, std::nullopt), *file);
  if (!failure.empty()) TellFailure("The reading could not be saved: " + failure);
}

void CReadingPane::OnSaveReadingAsPicture() {
  if (!reading_) return;
  const auto file = AskFile("Save reading as picture", "PNG pictures (*.png)", ".png");
  if (!file) return;
  // Here reading_ supplies just the file's name; the picture comes from spread::Picture called
  // without a reading.
  const std::string failure = spread::WritePng(spread::Picture(), *file);
  if (!failure.empty()) TellFailure("The picture could not be saved: " + failure);
}

void CReadingPane::TellFailure(const std::string& text) const {
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}
