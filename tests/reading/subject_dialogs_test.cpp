// The suit and court dialogs: the code of every button, the refusal of OK without a choice,
// Escape and the close box, and the reset on every opening.
#include "tests/platform/dialog_fixture.h"

#include "reading/CourtDlg.h"
#include "reading/SuitDlg.h"
#include "res/resource.h"

#include <functional>

namespace {

using platform::HeadlessHost;

using SubjectDialogTest = DialogFixture;

using Script = std::function<void(HeadlessHost&, HWND)>;

// Runs one of the two dialogs with `script`; the DoModal result and the choice after it.
struct Outcome {
  int result;
  int choice;
  friend bool operator==(const Outcome&, const Outcome&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << "{result " << o.result << ", choice " << o.choice << "}";
  }
};

// The script is queued before DoModal because DoModal returns only once the dialog has ended, and
// the script is what ends it. The choice is read afterwards, when the window is gone, so it must
// come from what the dialog object kept and not from its buttons. The caller owns `dlg`, so one
// object can be opened several times in a row.
template <typename Dialog> Outcome RunDialog(HeadlessHost& host, Dialog& dlg, Script script) {
  host.ExpectModal(std::move(script));
  const int result = dlg.DoModal();
  return {result, dlg.GetChoice()};
}

// The ids and the key are captured by value, since the script runs later, inside DoModal, after
// this function has returned. With no ids it only presses the key.
Script Click(std::vector<int> ids, UINT closeKey = VK_RETURN) {
  return [ids, closeKey](HeadlessHost& h, HWND d) {
    for (int id : ids)
      h.ClickControl(d, id);
    h.PressKey(d, closeKey);
  };
}

// `choice` is the code expected after the last click, whatever was clicked before it.
struct Case {
  int templateId;
  std::vector<int> clicks;
  int choice;
};

// A new dialog object for each run, so no choice can carry over from an earlier one; tests of
// reopening call RunDialog with their own object instead.
template <typename Dialog> Outcome RunFresh(HeadlessHost& host, const Script& script) {
  Dialog dlg;
  return RunDialog(host, dlg, script);
}

// Any id other than IDD_SUIT runs the court dialog.
Outcome RunCase(HeadlessHost& host, int templateId, const Script& script) {
  return templateId == IDD_SUIT ? RunFresh<CSuitDlg>(host, script)
                                : RunFresh<CCourtDlg>(host, script);
}

TEST_F(SubjectDialogTest, EveryButtonGivesItsCode) {
  // The cases with two clicks show that a later click replaces the earlier one: Wands then Swords
  // gives 3, while Swords then Cups gives 0, so neither the first click nor the highest code wins.
  const Case cases[] = {
      {IDD_SUIT, {IDC_CUPS}, 0},
      {IDD_SUIT, {IDC_WANDS}, 1},
      {IDD_SUIT, {IDC_PENTACLES}, 2},
      {IDD_SUIT, {IDC_SWORDS}, 3},
      {IDD_SUIT, {IDC_WANDS, IDC_SWORDS}, 3},
      {IDD_SUIT, {IDC_SWORDS, IDC_CUPS}, 0},
      // The court codes run opposite to the buttons, top to bottom.
      {IDD_COURT, {IDC_PAGE}, 3},
      {IDD_COURT, {IDC_KNIGHT}, 2},
      {IDD_COURT, {IDC_QUEEN}, 1},
      {IDD_COURT, {IDC_KING}, 0},
      {IDD_COURT, {IDC_KING, IDC_PAGE}, 3},
  };
  for (const Case& c : cases) {
    // `back()` needs at least one click in each case of the table.
    SCOPED_TRACE(::testing::Message() << "template " << c.templateId << ", " << c.clicks.size()
                                      << " clicks, last " << c.clicks.back());
    EXPECT_EQ(RunCase(host, c.templateId, Click(c.clicks)), (Outcome{IDOK, c.choice}));
    // The OK button itself does the same as Enter.
    EXPECT_EQ(RunCase(host, c.templateId,
                      [&](HeadlessHost& h, HWND d) {
                        for (int id : c.clicks)
                          h.ClickControl(d, id);
                        h.ClickControl(d, IDOK);
                      }),
              (Outcome{IDOK, c.choice}));
  }
  // Holds over all the runs above: with a button chosen, OK closes without asking.
  EXPECT_TRUE(host.MessageBoxes().empty());
}

TEST_F(SubjectDialogTest, OkWithoutAChoiceAsksForOneAndStaysOpen) {
  for (int templateId : {IDD_SUIT, IDD_COURT}) {
    SCOPED_TRACE(templateId);
    // The host's list of boxes keeps growing through the test, so each round counts from where it
    // began: 0 to 2 for the suit dialog, then 2 to 4 for the court dialog.
    const std::size_t before = host.MessageBoxes().size();
    HWND dialog;
    const Outcome outcome = RunCase(host, templateId, [&](HeadlessHost& h, HWND d) {
      // Kept for the owner check below, which runs after the dialog has closed.
      dialog = d;
      h.ClickControl(d, IDOK);
      EXPECT_FALSE(h.IsModalEnded(d));
      h.PressKey(d, VK_RETURN);
      EXPECT_FALSE(h.IsModalEnded(d));
      // Nothing changed: still no button checked.
      for (HWND child : h.Children(d))
        EXPECT_FALSE(h.Window(child).checked);
      // The dialog must still be usable after two refusals: Pentacles gives 2 and Queen gives 1,
      // as expected below.
      h.ClickControl(d, templateId == IDD_SUIT ? IDC_PENTACLES : IDC_QUEEN);
      h.ClickControl(d, IDOK);
    });
    EXPECT_EQ(outcome, (Outcome{IDOK, templateId == IDD_SUIT ? 2 : 1}));
    const auto& boxes = host.MessageBoxes();
    ASSERT_EQ(boxes.size(), before + 2);
    for (std::size_t i = before; i < boxes.size(); ++i) {
      EXPECT_EQ(boxes[i].text, "You must pick one to continue!");
      EXPECT_EQ(boxes[i].caption, "Quorvel");
      EXPECT_EQ(boxes[i].type, MB_OK);
      EXPECT_EQ(boxes[i].owner, dialog);
    }
  }
}

TEST_F(SubjectDialogTest, EscapeAndTheCloseBoxTestNothing) {
  const Script closeBox = [](HeadlessHost& h, HWND d) { h.CloseBox(d); };
  const Script clickThenClose = [](HeadlessHost& h, HWND d) {
    h.ClickControl(d, IDC_WANDS);
    h.CloseBox(d);
  };
  // One object serves all four runs. Cancelling does not discard a click: Swords then Escape
  // returns IDCANCEL but leaves 3, so a caller that reads only the choice still sees a subject.
  // The runs without clicks come first and leave NoChoice.
  CSuitDlg suit;
  EXPECT_EQ(RunDialog(host, suit, Click({}, VK_ESCAPE)), (Outcome{IDCANCEL, NoChoice}));
  EXPECT_EQ(RunDialog(host, suit, closeBox), (Outcome{IDCANCEL, NoChoice}));
  EXPECT_EQ(RunDialog(host, suit, Click({IDC_SWORDS}, VK_ESCAPE)), (Outcome{IDCANCEL, 3}));
  EXPECT_EQ(RunDialog(host, suit, clickThenClose), (Outcome{IDCANCEL, 1}));
  CCourtDlg court;
  EXPECT_EQ(RunDialog(host, court, Click({}, VK_ESCAPE)), (Outcome{IDCANCEL, NoChoice}));
  EXPECT_EQ(RunDialog(host, court, Click({IDC_KING}, VK_ESCAPE)), (Outcome{IDCANCEL, 0}));
  EXPECT_TRUE(host.MessageBoxes().empty());
}

TEST_F(SubjectDialogTest, EveryOpeningStartsWithoutAChoice) {
  CCourtDlg court;
  // Leaves 3 in the object, so the NoChoice expected from the second opening can come only from a
  // reset, not from a fresh object.
  EXPECT_EQ(RunDialog(host, court, Click({IDC_PAGE})), (Outcome{IDOK, 3}));
  EXPECT_EQ(RunDialog(host, court,
                      [](HeadlessHost& h, HWND d) {
                        for (HWND child : h.Children(d))
                          EXPECT_FALSE(h.Window(child).checked);
                        h.PressKey(d, VK_ESCAPE);
                      }),
            (Outcome{IDCANCEL, NoChoice}));
}

TEST_F(SubjectDialogTest, ADialogThatNeverOpenedHasNoChoice) {
  EXPECT_EQ(CSuitDlg().GetChoice(), NoChoice);
  // Without its template the dialog cannot open.
  const platform::ResourceSet empty;
  // Declared after `empty` so that it is destroyed first and the set outlives its use. No script
  // is queued, because no dialog gets as far as opening.
  platform::ScopedResourceSet none{empty};
  CCourtDlg court;
  EXPECT_EQ(court.DoModal(), -1);
  EXPECT_EQ(court.GetChoice(), NoChoice);
}

} // namespace
