// Past readings: the journal listed and searched, one reading shown as it was recorded.
#include "reading/PastReadings.h"

#include "deck/ReadingText.h"
#include "platform/gdi/Resample.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageMap.h"
#include "res/resource.h"
#include "view/SpreadPicture.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

using platform::BarControl;

// The picture beside the texts: the spread at a third of its size, to fit the bar.
constexpr int kPictureShare = 34; // percent

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char holding a UTF-8 byte can have.
std::string Lowered(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// What the search looks through: the subject, the ten cards and the question.
std::string Searched(const journal::Reading& reading) {
  // The newlines keep a search from matching across the end of one field and the start of the
  // next.
  std::string text = journal::SubjectName(reading) + "\n" + reading.question;
  for (const journal::DealtCard& card : reading.cards) {
    text += '\n'; // one append at a time: GCC 12 at -O3 misreads "\n" + string as an overlap
    text += catalogue::kCardNames[card.card];
  }
  return Lowered(text);
}

// "2026-12-18 21:05  The Queen of Cups  Will it rain?"
std::string Line(const journal::Reading& reading) {
  // The first 16 characters reach to the minute: "2026-12-18T21:05:09+01:00" becomes
  // "2026-12-18T21:05". The T at index 10 then turns into a space, and the size check spares a
  // shorter time from a write past its end.
  std::string when = reading.time.substr(0, 16);
  if (when.size() > 10) when[10] = ' ';
  std::string line = when + "  " + journal::SubjectName(reading);
  if (!reading.question.empty()) line += "  " + reading.question;
  return line;
}

} // namespace

BOOL CPastReadings::Create(CFrameWnd* frame) {
  platform::DialogBarLayout layout;
  layout.title = "Past readings";
  layout.side = platform::DockSide::Left;
  layout.controls = {
      BarControl::Edit(IDC_SEARCH, "Search"),
      BarControl::List(IDC_READINGS, "Readings"),
      BarControl::Picture(IDC_READING_PICTURE, "Spread"),
      BarControl::List(IDC_READING_TEXTS, "Reading's positions"),
  };
  return CDialogBar::Create(frame, std::move(layout), WS_CHILD, IDW_PAST_READINGS);
}

// Reloads journal_ from disk, so readings kept since the last opening appear. ListMatching then
// filters it into listed_, and ShowChosen draws from listed_. With no journal path the list is
// simply empty.
void CPastReadings::Open() {
  journal_.clear();
  const std::filesystem::path file = journal::DefaultPath();
  if (!file.empty()) journal_ = journal::ReadAll(file).readings;
  std::ranges::reverse(journal_);
  // Text still standing in the search box filters the freshly read journal as well.
  ListMatching();
  if (CFrameWnd* frame = GetParentFrame()) frame->ShowControlBar(this, TRUE, FALSE);
  FocusControl(IDC_SEARCH);
}

// Fills listed_ and the list's lines together, one of each per match, so that row i of the list is
// listed_[i]. ShowChosen depends on this: a reading skipped in one must be skipped in the other.
void CPastReadings::ListMatching() {
  const std::string wanted = Lowered(GetText(IDC_SEARCH));
  listed_.clear();
  std::vector<std::string> lines;
  for (const journal::Reading& reading : journal_) {
    // An empty search keeps all readings without building their text. Both sides are lowered, so
    // "queen" finds "The Queen of Cups".
    if (!wanted.empty() && Searched(reading).find(wanted) == std::string::npos) continue;
    listed_.push_back(reading);
    lines.push_back(Line(reading));
  }
  SetItems(IDC_READINGS, std::move(lines));
  // The rows have changed, so an old index could now mean another reading; -1 blanks the picture
  // and the texts.
  ShowChosen(-1);
}

void CPastReadings::ShowChosen(int index) {
  if (index < 0 || index >= static_cast<int>(listed_.size())) {
    SetPicture(IDC_READING_PICTURE, Surface());
    SetItems(IDC_READING_TEXTS, {});
    return;
  }
  const journal::Reading& reading = listed_[static_cast<std::size_t>(index)];
  const Surface spread = spread::Picture(reading);
  // Multiplies before dividing, as these are integers: a width of 1000 gives 34000 / 100 = 340,
  // whereas 34 / 100 alone would be 0.
  SetPicture(IDC_READING_PICTURE, Resample(spread, spread.width * kPictureShare / 100,
                                           spread.height * kPictureShare / 100));
  std::vector<std::string> texts;
  for (int p = 1; p <= catalogue::kPositionCount; ++p)
    texts.push_back(journal::ListEntry(reading, p));
  SetItems(IDC_READING_TEXTS, std::move(texts));
}

const platform::MessageMap* CPastReadings::GetThisMessageMap() {
  static constexpr std::array kEntries = {
      ON_COMMAND<&CPastReadings::Open>(ID_PAST_READINGS),
  };
  // Linked to the base's map, so commands not listed here are looked up there. Static, because the
  // returned pointer must outlive the call.
  static const platform::MessageMap map{CDialogBar::GetThisMessageMap(), kEntries};
  return &map;
}

void CPastReadings::OnControlNotify(int controlId, UINT code, int index) {
  // Filters what is already in memory with each change to the text; the file is read again in
  // Open.
  if (controlId == IDC_SEARCH && code == EN_CHANGE) ListMatching();
  if (controlId == IDC_READINGS && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) ShowChosen(index);
}
