// A reading on the headless host: a scripted person answers its thirteen dialogs, and at each the
// test looks at what the spread window shows behind it.
#pragma once

#include "platform/ui/WinThread.h"
#include "tests/deck/TestRuntimes.h"
#include "tests/deck/data_home.h"
#include "tests/view/spread_fixture.h"

#include <functional>
#include <ostream>
#include <vector>

namespace readingtest {

using spreadtest::SpreadWindow;
using V = CQuorvelView;

// How a person closes a dialog.
enum class End { Ok, Enter, Escape, CloseBox };
std::ostream& operator<<(std::ostream& os, End end);

// How a person answers one reading: the radio buttons clicked in each subject dialog, in order,
// and how each dialog is closed (the shuffle box after waiting a while).
struct Person {
  std::vector<int> suitClicks;
  End suitEnd = End::Ok;
  std::vector<int> courtClicks;
  End courtEnd = End::Ok;
  End shuffleEnd = End::Ok;
  End interpretEnd = End::Ok; // every one of the ten
};

// The dialog on screen: the position is the one explained (1 to 10), 0 for the first three.
enum class Dialog { Suit, Court, Shuffle, Interpret };
struct Stage {
  Dialog dialog;
  int position = 0;
};
std::ostream& operator<<(std::ostream& os, const Stage& stage);

// Queues the scripts of one reading's dialogs, in the order they must open. `atDialog` runs
// while each is open, after the host has painted what waited; then the person closes it.
using AtDialog = std::function<void(const Stage&, HWND dialog)>;
void ExpectReading(platform::HeadlessHost& host, const Person& person, AtDialog atDialog);

// The scroll position that the view reaches for `target` in a client area of `client`.
CPoint Clamped(CPoint target, CSize client);

// At each dialog, checks what stands behind it against the stages of a reading: the deck's
// display slots, the raise mode, the scroll position and the picture, erased or drawn over, and
// the texts of an interpretation. Between dialogs it covers the window's picture with a mark, so
// that a paint drawn over it can be told from an erased one.
class SpreadWatcher {
public:
  // `subject`: the picture the subject card should have (the blank slot for none).
  SpreadWatcher(platform::HeadlessHost& host, const SpreadWindow& window, const CWnd& owner,
                catalogue::BitmapId subject);
  // Covers the picture with the mark, as the window shows it now.
  void Mark();
  void operator()(const Stage& stage, HWND dialog);

private:
  void CheckDeal() const;
  void CheckTexts(HWND dialog, int position) const;

  platform::HeadlessHost& host_;
  const SpreadWindow& window_;
  const CWnd& owner_;
  catalogue::BitmapId subject_;
  CPoint scrolled_;  // where the view stood at the previous dialog
  int presents_ = 0; // how often the window had been shown then
};

// A spread window, a main window that owns the dialogs, and a clock and random source that
// make the deal the same on every run.
class ReadingTest : public spreadtest::SpreadTest {
protected:
  ReadingTest();
  ~ReadingTest() override;

  // Starts a reading as the menu or tool bar would, by the command; returns when it is over.
  void StartReading(const SpreadWindow& window);

  decktest::ScopedDataHome dataHome; // where the readings are journaled
  CWinThread thread;
  CWnd mainWnd;
  decktest::SeededRuntime runtime;

private:
  platform::ScopedCRuntime runtimeScope_{runtime};
};

} // namespace readingtest
