// The scripted person of a reading and the check of what stands behind each of its dialogs.
#include "tests/reading/reading_fixture.h"

#include "deck/CardDeck.h"
#include "res/resource.h"

#include <algorithm>
#include <array>
#include <set>

namespace readingtest {
namespace {

using platform::HeadlessHost;
using spreadtest::Diff;
using spreadtest::ExpectedSpreadOver;
using spreadtest::kWhite;
using spreadtest::ScreenOf;

constexpr std::uint32_t kMark = 0xFF00FF; // anything but the background
constexpr CPoint kHome{750, 900};
// Where the view is scrolled for positions 2 to 10.
constexpr std::array<CPoint, 9> kTargets = {{
    {750, 900},
    {750, 670},
    {750, 1130},
    {950, 900},
    {550, 900},
    {1200, 1215},
    {1200, 1005},
    {1200, 795},
    {1200, 585},
}};

void Close(HeadlessHost& h, HWND dialog, End end) {
  switch (end) {
  case End::Ok:
    h.ClickControl(dialog, IDOK);
    break;
  case End::Enter:
    h.PressKey(dialog, VK_RETURN);
    break;
  case End::Escape:
    h.PressKey(dialog, VK_ESCAPE);
    break;
  case End::CloseBox:
    h.CloseBox(dialog);
    break;
  }
}

// The stages of a reading: what the view is asked to show while each dialog is open.
CPoint TargetOf(const Stage& s) {
  // Position 2 uses entry 0 and position 10 entry 8. Position 1 and the dialogs before it are sent
  // to kHome, so the index is never negative.
  return s.dialog == Dialog::Interpret && s.position >= 2 ? kTargets[s.position - 2] : kHome;
}

int RaiseOf(const Stage& s) {
  if (s.dialog == Dialog::Shuffle) return V::RaiseSubject;
  if (s.dialog == Dialog::Interpret && s.position == 1) return V::RaiseCover;
  return V::RaiseNone;
}

// While the subject is still being chosen the spread is empty, and the view shows plain
// background.
bool Erased(const Stage& s) {
  return s.dialog == Dialog::Suit || s.dialog == Dialog::Court;
}

// Slot 0 is the subject and slots 1 to 10 are the positions. At the box of position 3, slots 1 to
// 3 hold their dealt pictures and 4 to 10 the card back; at the shuffle box only slot 0 is filled.
std::array<int, 11> DisplayOf(const Stage& s, catalogue::BitmapId subject) {
  std::array<int, 11> slots;
  slots.fill(catalogue::IDB_BLANK_SLOT);
  if (s.dialog == Dialog::Suit || s.dialog == Dialog::Court) return slots;
  slots[0] = subject;
  if (s.dialog == Dialog::Shuffle) return slots;
  for (int p = 1; p <= 10; ++p)
    slots[p] = p <= s.position ? theDeck.GetDealtBitmap(p) : catalogue::IDB_CARD_BACK;
  return slots;
}

// The card whose picture this is, or -1.
int CardOf(catalogue::BitmapId picture) {
  // The place in kCardBitmap is the card's number, which also indexes the tables of names and
  // meanings.
  const auto found = std::ranges::find(catalogue::kCardBitmap, picture);
  return found == catalogue::kCardBitmap.end()
             ? -1
             : static_cast<int>(found - catalogue::kCardBitmap.begin());
}

} // namespace

std::ostream& operator<<(std::ostream& os, End end) {
  // Looked up by the enum's value, so the names must stay in the order of its enumerators.
  constexpr std::array kNames = {"OK", "Enter", "Escape", "close box"};
  return os << kNames[static_cast<int>(end)];
}

std::ostream& operator<<(std::ostream& os, const Stage& stage) {
  constexpr std::array kNames = {"suit dialog", "court dialog", "shuffle box", "interpretation"};
  os << kNames[static_cast<int>(stage.dialog)];
  if (stage.dialog == Dialog::Interpret) os << " of position " << stage.position;
  return os;
}

// Queues thirteen scripts in the order the dialogs open: suit, court, shuffle and ten
// interpretations. Call it before the reading starts. In each one atDialog runs first, so it sees
// the dialog before any click or closing key.
void ExpectReading(HeadlessHost& host, const Person& person, AtDialog atDialog) {
  auto subject = [atDialog](Dialog which, std::vector<int> clicks, End end) {
    // Everything is captured by value because the scripts run after this function has returned.
    return [=](HeadlessHost& h, HWND d) {
      atDialog({which}, d);
      for (const int id : clicks)
        h.ClickControl(d, id);
      Close(h, d, end);
    };
  };
  host.ExpectModal(IDD_SUIT, subject(Dialog::Suit, person.suitClicks, person.suitEnd));
  host.ExpectModal(IDD_COURT, subject(Dialog::Court, person.courtClicks, person.courtEnd));
  host.ExpectModal(IDD_SHUFFLE, [=](HeadlessHost& h, HWND d) {
    atDialog({Dialog::Shuffle}, d);
    h.AdvanceTime(2400); // the bar fills once and starts over
    Close(h, d, person.shuffleEnd);
  });
  for (int p = 1; p <= 10; ++p)
    host.ExpectModal(IDD_INTERPRET, [=](HeadlessHost& h, HWND d) {
      atDialog({Dialog::Interpret, p}, d);
      Close(h, d, person.interpretEnd);
    });
}

// Keeps the client area inside the 2000 x 2000 spread. With a 900 x 600 client the largest scroll
// is (1100, 1400), so the target (1200, 1215) becomes (1100, 1215). The client must not be larger
// than 2000 either way, or the clamp's bounds would cross.
CPoint Clamped(CPoint target, CSize client) {
  return {std::clamp(target.x, 0, 2000 - client.cx), std::clamp(target.y, 0, 2000 - client.cy)};
}

// Keeps references to the host, window and owner, which must outlive the watcher.
SpreadWatcher::SpreadWatcher(HeadlessHost& host, const SpreadWindow& window, const CWnd& owner,
                             catalogue::BitmapId subject)
    : host_(host), window_(window), owner_(owner), subject_(subject),
      scrolled_(window.view->GetScrollPosition()) {}

// Fills the whole view with the mark, so at the next stage whatever wasn't painted again shows it.
// The count is read after EndPaint, so that this paint isn't taken for one of the view's own.
void SpreadWatcher::Mark() {
  window_.view->BeginPaint().fill(kMark);
  window_.view->EndPaint();
  presents_ = host_.Window(window_.view->m_hWnd).presentCount;
}

// Must be called once for each stage, in order: the scroll position and paint count expected here
// are measured from those stored at the stage before.
void SpreadWatcher::operator()(const Stage& stage, HWND dialog) {
  SCOPED_TRACE(testing::Message() << "behind the " << stage);
  // Lets the paint that is still waiting happen before the screen is compared.
  host_.RunPending();
  const V& view = *window_.view;
  const platform::HeadlessWindow& shown = host_.Window(view.m_hWnd);

  std::array<int, 11> slots;
  for (int place = 0; place < 11; ++place)
    slots[place] = theDeck.GetDisplayBitmap(place);
  EXPECT_EQ(slots, DisplayOf(stage, subject_));
  EXPECT_EQ(view.raiseMode, RaiseOf(stage));
  const CPoint scroll = Clamped(TargetOf(stage), shown.client);
  EXPECT_EQ(view.GetScrollPosition(), scroll);

  // Erased: the background. Drawn over: the mark, moved as far as the view scrolled, with the
  // strips that the scroll uncovered in the background.
  Surface under(shown.client.cx, shown.client.cy, kWhite);
  if (!Erased(stage)) {
    // Going from (750, 900) to (750, 670) moves the picture down by 230: in a client 600 high,
    // rows 230 to 599 keep the mark and rows 0 to 229 are background. A move the other way leaves
    // the strip at the bottom.
    const CPoint moved = scrolled_ - scroll;
    for (int y = std::max(moved.y, 0); y < std::min(under.height, under.height + moved.y); ++y)
      for (int x = std::max(moved.x, 0); x < std::min(under.width, under.width + moved.x); ++x)
        under.at(x, y) = kMark;
  }
  EXPECT_EQ(Diff(ScreenOf(host_, view), ExpectedSpreadOver(under, scroll, RaiseOf(stage))), "");
  // One paint inside this dialog's loop and none before it; the court dialog follows the suit
  // dialog with nothing new to show.
  EXPECT_EQ(shown.presentCount - presents_, stage.dialog == Dialog::Court ? 0 : 1);

  EXPECT_EQ(host_.Window(dialog).parent(), owner_.m_hWnd) << "the dialogs have no parent";
  EXPECT_FALSE(owner_.IsWindowEnabled());
  if (stage.dialog == Dialog::Shuffle) {
    EXPECT_EQ(theDeck.GetDealtBitmap(0), subject_);
  }
  if (stage.dialog == Dialog::Interpret && stage.position == 1) CheckDeal();
  if (stage.dialog == Dialog::Interpret) CheckTexts(dialog, stage.position);

  scrolled_ = scroll;
  presents_ = shown.presentCount;
  // Not after the suit dialog: nothing is painted before the court dialog, so a mark would still
  // be there when that stage expects background.
  if (stage.dialog != Dialog::Suit) Mark();
}

// Position 0 is left out because it holds the subject, which must not be dealt again.
void SpreadWatcher::CheckDeal() const {
  std::set<int> cards;
  for (int p = 1; p <= 10; ++p) {
    const int card = CardOf(theDeck.GetDealtBitmap(p));
    EXPECT_NE(card, -1) << "position " << p << " holds no card's picture";
    EXPECT_NE(theDeck.GetDealtBitmap(p), subject_) << "the subject card dealt at " << p;
    cards.insert(card);
  }
  EXPECT_EQ(cards.size(), 10u) << "ten different cards";
}

// The deck counts its texts from 0 but its pictures and orientations from 1, slot 0 being the
// subject. For position 1 that means text 0 and picture 1.
void SpreadWatcher::CheckTexts(HWND dialog, int p) const {
  const std::string& position = host_.Window(host_.FindControl(dialog, IDC_POSITION_MEANING)).title;
  const std::string& meaning = host_.Window(host_.FindControl(dialog, IDC_CARD_MEANING)).title;
  EXPECT_EQ(position, theDeck.GetPositionText(p - 1).str());
  EXPECT_EQ(meaning, theDeck.GetDealtMeaning(p - 1).str());
  // The meaning of the card shown at p, in its orientation.
  const int card = CardOf(theDeck.GetDealtBitmap(p));
  // Stops here on an unknown picture, as -1 would index outside the tables below.
  ASSERT_NE(card, -1);
  EXPECT_TRUE(meaning.starts_with(catalogue::kCardNames[card]))
      << meaning << "\nis not about " << catalogue::kCardNames[card];
  const auto& meanings =
      theDeck.GetReversed(p) == 1 ? catalogue::kReversedMeanings : catalogue::kUprightMeanings;
  // Compared with the catalogue's own table, so a deck that gave the wrong card's text, or the
  // wrong orientation, can't pass by agreeing with itself.
  EXPECT_EQ(meaning, meanings[card]);
}

ReadingTest::ReadingTest() {
  mainWnd.CreateEx(0, "", "Main", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, HWND{}, 0);
  thread.m_pMainWnd = &mainWnd;
  // A fixed clock, so the time a reading is dealt at is known to the tests.
  runtime.now = 1234567;
}

ReadingTest::~ReadingTest() {
  // Runs before the members are destroyed, so the window goes while the rest of the fixture still
  // exists.
  mainWnd.DestroyWindow();
}

// The whole reading, dialogs included, runs inside this command, so its scripts must already be
// queued.
void ReadingTest::StartReading(const SpreadWindow& window) {
  EXPECT_TRUE(host.Command(window.view->m_hWnd, ID_DO_READING));
}

} // namespace readingtest
