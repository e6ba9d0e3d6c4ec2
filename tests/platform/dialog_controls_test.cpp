// The controls of a dialog: made from the template, radio groups, the progress bar, data
// exchange and message boxes.
#include "tests/platform/dialog_fixture.h"

#include "platform/base/Resources.h"
#include "platform/gdi/BmpDecoder.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/StandardIds.h"
#include "res/resource.h"

#include <utility>

namespace {

using platform::ControlClass;
using platform::HeadlessHost;
using platform::WindowKind;

using DialogControlsTest = DialogFixture;

// Runs template `id` with a plain CDialog and hands it to `check` while it is open.
void WithOpenDialog(HeadlessHost& host, int id, std::function<void(HeadlessHost&, HWND)> check) {
  CDialog dlg(static_cast<UINT>(id));
  // The handler is registered before DoModal, which does not return until the dialog has ended.
  // Escape is sent just when the window still exists, so a check may close the dialog itself.
  host.ExpectModal(id, [&](HeadlessHost& h, HWND d) {
    check(h, d);
    if (h.Exists(d)) h.PressKey(d, VK_ESCAPE);
  });
  dlg.DoModal();
}

TEST_F(DialogControlsTest, EveryTemplateMakesItsControlsInOrder) {
  for (const auto& tmpl : res::ProgramResources().dialogs) {
    SCOPED_TRACE("template " + std::to_string(tmpl.id));
    WithOpenDialog(host, tmpl.id, [&](HeadlessHost& h, HWND d) {
      EXPECT_EQ(h.Window(d).kind(), WindowKind::Dialog);
      EXPECT_EQ(h.Window(d).title, tmpl.caption);
      const std::vector<HWND> children = h.Children(d);
      // A failed ASSERT returns from this lambda alone, so WithOpenDialog still closes the dialog.
      // It also keeps the loop below from indexing past the end of the shorter list.
      ASSERT_EQ(children.size(), tmpl.controls.size());
      for (std::size_t i = 0; i < children.size(); ++i) {
        const auto& entry = tmpl.controls[i];
        const auto& w = h.Window(children[i]);
        SCOPED_TRACE("control " + std::to_string(i) + ", id " + std::to_string(entry.id));
        EXPECT_EQ(w.kind(), WindowKind::Control);
        // Compares addresses: the window's request has to point at the template's own entry, not
        // at a copy with equal contents.
        EXPECT_EQ(w.request.control, &entry);
        EXPECT_EQ(w.controlId, entry.id);
        EXPECT_EQ(w.title, entry.text);
        EXPECT_TRUE(w.visible);
        EXPECT_EQ(CWnd::FromHandle(children[i])->GetDlgCtrlID(), entry.id);
      }
    });
  }
}

// At scale 1 the resource's picture; on a screen of twice the density its twice-size drawing.
TEST_F(DialogControlsTest, PictureStaticsHandTheirPictureToTheHostAtTheScreensDensity) {
  for (const double scale : {1.0, 2.0}) {
    // Set before the dialog opens, so that its controls are made at the density under test.
    host.SetScale(scale);
    WithOpenDialog(host, IDD_SUIT, [scale](HeadlessHost& h, HWND d) {
      const auto& controls = platform::AfxFindDialog(IDD_SUIT)->controls;
      int pictures = 0;
      for (std::size_t i = 0; i < controls.size(); ++i) {
        // Children come in the order of the template's controls, as the test above checks, so
        // index i means the same control in both lists.
        const auto& w = h.Window(h.Children(d)[i]);
        if (controls[i].style != SS_BITMAP) {
          EXPECT_FALSE(w.picture) << "control " << i;
          continue;
        }
        ++pictures;
        const int id = controls[i].bitmapId;
        auto expected = platform::DecodeBmp(scale == 1.0 ? platform::AfxFindBitmap(id)
                                                         : platform::AfxFindDoubleBitmap(id));
        ASSERT_TRUE(expected) << "bitmap " << id << " at scale " << scale;
        // The scale is filled in by hand, so that the expected picture describes the same density
        // as the one the host was given.
        expected->scale = scale;
        ASSERT_TRUE(w.picture) << "bitmap " << id;
        EXPECT_EQ(*w.picture, *expected) << "bitmap " << id << " at scale " << scale;
      }
      // Without this count the test would also pass if the loop had found no picture to compare.
      EXPECT_EQ(pictures, 4);
    });
  }
}

// Two radio groups split by a WS_GROUP button, and a default button that is not IDOK.
constexpr platform::DialogControl groupControls[] = {
    {IDOK, ControlClass::Button, BS_PUSHBUTTON, "OK", 0, 0, 0, 10, 10},
    {7, ControlClass::Button, BS_DEFPUSHBUTTON | WS_TABSTOP, "Go", 0, 0, 0, 10, 10},
    {11, ControlClass::Button, BS_AUTORADIOBUTTON | WS_GROUP, "a1", 0, 0, 0, 10, 10},
    {12, ControlClass::Button, BS_AUTORADIOBUTTON, "a2", 0, 0, 0, 10, 10},
    {21, ControlClass::Button, BS_AUTORADIOBUTTON | WS_GROUP, "b1", 0, 0, 0, 10, 10},
    {22, ControlClass::Button, BS_AUTORADIOBUTTON, "b2", 0, 0, 0, 10, 10},
};
// The number 500 is the one GroupDialog passes to CDialog, so GroupResources must be in scope
// while that dialog runs.
constexpr platform::DialogTemplate groupDialogs[] = {
    {500, "Groups", WS_POPUP | WS_CAPTION, 0, 0, 100, 50, "MS Sans Serif", 8, groupControls},
};

const platform::ResourceSet& GroupResources() {
  static const platform::ResourceSet set = [] {
    platform::ResourceSet s;
    s.dialogs = groupDialogs;
    return s;
  }();
  return set;
}

// Records each click it handles as id * 10 + check state: 221 is button 22 heard while checked,
// and 70 is button 7, a push button with no check. Button 12 has no entry in the message map, so
// clicking it changes the checks but leaves no record.
class GroupDialog : public CDialog {
public:
  GroupDialog() : CDialog(500) {}
  std::vector<int> clicks;

protected:
  static const platform::MessageMap* GetThisMessageMap() {
    static constexpr platform::MessageEntry entries[] = {
        ON_BN_CLICKED<&GroupDialog::OnClick<7>>(7),
        ON_BN_CLICKED<&GroupDialog::OnClick<11>>(11),
        ON_BN_CLICKED<&GroupDialog::OnClick<22>>(22),
    };
    // Chained to CDialog's map, so that commands with no entry here, such as IDOK and IDCANCEL,
    // still reach the handlers that end the dialog.
    static const platform::MessageMap map{CDialog::GetThisMessageMap(), entries};
    return &map;
  }
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

private:
  // One instance for each id, because a BN_CLICKED handler takes no argument that says which
  // button was clicked.
  template <int Id> void OnClick() {
    // The button has already changed when the dialog hears of the click.
    auto* button = static_cast<CButton*>(GetDlgItem(Id));
    clicks.push_back(Id * 10 + button->GetCheck());
  }
};

TEST_F(DialogControlsTest, AutoRadioButtonsCheckOneOfTheirGroup) {
  platform::ScopedResourceSet groups{GroupResources()};
  GroupDialog dlg;
  using Checks = std::vector<bool>; // a1, a2, b1, b2
  // Reads the four states from the host's windows and from the framework's buttons, expects both
  // to agree and returns one list. The local named host hides the fixture's host inside this
  // lambda.
  auto checks = [](HeadlessHost& h, HWND d) {
    Checks host, framework;
    for (int id : {11, 12, 21, 22}) {
      host.push_back(h.Window(h.FindControl(d, id)).checked);
      framework.push_back(
          static_cast<CButton*>(CWnd::FromHandle(h.FindControl(d, id)))->GetCheck() == BST_CHECKED);
    }
    EXPECT_EQ(host, framework) << "the host shows what the framework keeps";
    return framework;
  };
  host.ExpectModal([&](HeadlessHost& h, HWND d) {
    EXPECT_EQ(checks(h, d), (Checks{false, false, false, false}));
    h.ClickControl(d, 12);
    EXPECT_EQ(checks(h, d), (Checks{false, true, false, false}));
    // Button 22 is in the second group, so a2 in the first keeps its check.
    h.ClickControl(d, 22);
    EXPECT_EQ(checks(h, d), (Checks{false, true, false, true}));
    h.ClickControl(d, 11);
    EXPECT_EQ(checks(h, d), (Checks{true, false, false, true}));
    // Clicking a button that is already checked leaves it checked, but the dialog still hears of
    // it; that is why 111 is recorded twice.
    h.ClickControl(d, 11);
    EXPECT_EQ(checks(h, d), (Checks{true, false, false, true}));
    h.ClickControl(d, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.clicks, (std::vector<int>{221, 111, 111}));
}

TEST_F(DialogControlsTest, EnterClicksTheDefaultButtonWhateverItsId) {
  platform::ScopedResourceSet groups{GroupResources()};
  GroupDialog dlg;
  host.ExpectModal([&](HeadlessHost& h, HWND d) {
    // Enter goes to button 7 because of its BS_DEFPUSHBUTTON style, although IDOK comes first in
    // the template. The handler for 7 does not end the dialog, so Escape is needed to leave it.
    h.PressKey(d, VK_RETURN);
    EXPECT_FALSE(h.IsModalEnded(d));
    h.PressKey(d, VK_ESCAPE);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.clicks, std::vector<int>{70});
}

TEST(ProgressCtrlTest, DefaultsAndOneCycleOfSteps) {
  CProgressCtrl bar;
  int lower = -1, upper = -1;
  bar.GetRange(lower, upper);
  EXPECT_EQ(std::pair(lower, upper), std::pair(0, 100));
  EXPECT_EQ(bar.GetPos(), 0);
  std::vector<int> positions;
  for (int tick = 0; tick < 12; ++tick) {
    const int before = bar.GetPos();
    // StepIt returns the position from before the step, so the new one has to be read with GetPos.
    EXPECT_EQ(bar.StepIt(), before);
    positions.push_back(bar.GetPos());
  }
  // Full after ten steps; the eleventh starts over from the beginning.
  EXPECT_EQ(positions, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0, 10}));
}

TEST(ProgressCtrlTest, PositionStaysInsideTheRange) {
  struct Case {
    const char* name;
    std::function<void(CProgressCtrl&)> act;
    int pos;
  };
  // SetPos and SetRange move a position that falls outside to the nearer end, so 80 becomes 50
  // when the range shrinks to 0..50. A step that passes an end wraps to the opposite end instead
  // and drops the excess.
  const Case cases[] = {
      {"SetPos above", [](CProgressCtrl& b) { b.SetPos(150); }, 100},
      {"SetPos below", [](CProgressCtrl& b) { b.SetPos(-5); }, 0},
      {"range shrinks under the position",
       [](CProgressCtrl& b) {
         b.SetPos(80);
         b.SetRange(0, 50);
       },
       50},
      {"range moves above the position", [](CProgressCtrl& b) { b.SetRange(20, 30); }, 20},
      {"a step that does not divide the range",
       [](CProgressCtrl& b) {
         b.SetRange(0, 25);
         b.SetStep(10);
         b.StepIt(); // 10
         b.StepIt(); // 20
         b.StepIt(); // 30 is past 25
       },
       0},
      {"a negative step wraps to the top",
       [](CProgressCtrl& b) {
         // SetStep returns the step it replaces, here the default 10. From 20, a step of -30 would
         // reach -10, which is below 0, so the bar goes to 100.
         EXPECT_EQ(b.SetStep(-30), 10);
         b.SetPos(20);
         b.StepIt();
       },
       100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CProgressCtrl bar;
    c.act(bar);
    EXPECT_EQ(bar.GetPos(), c.pos);
  }
}

// Binds a field to the progress bar of the shuffle template and two texts of the
// interpretation template (whichever the template has).
class ExchangeDialog : public CDialog {
public:
  explicit ExchangeDialog(UINT id) : CDialog(id) {}
  CProgressCtrl bar;
  CString first = "one";
  CString second = "two\nlines";

protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    // These three lines run for the shuffle and the interpretation template alike, so they rely on
    // the exchange passing over an id the open dialog lacks.
    DDX_Control(pDX, IDC_PROGRESS, bar);
    DDX_Text(pDX, IDC_POSITION_MEANING, first);
    DDX_Text(pDX, IDC_CARD_MEANING, second);
  }
};

TEST_F(DialogControlsTest, BoundControlTalksToItsWindowAndIsDetachedAfter) {
  ExchangeDialog dlg(IDD_SHUFFLE);
  // The second run opens the same dialog object, whose field by then holds 30 in a range of 10 to
  // 40, so anything carried over into the new control would show.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    host.ExpectModal([&](HeadlessHost& h, HWND d) {
      const HWND control = h.FindControl(d, IDC_PROGRESS);
      EXPECT_EQ(dlg.bar.m_hWnd, control);
      // The handle has to lead back to the field itself, so that code reaching the control either
      // way works on one object.
      EXPECT_EQ(CWnd::FromHandle(control), &dlg.bar);
      // A new control starts from the defaults, whatever the field held.
      EXPECT_EQ(h.Window(control).progress, (platform::ProgressState{0, 100, 0}));
      dlg.bar.StepIt();
      dlg.bar.StepIt();
      EXPECT_EQ(h.Window(control).progress, (platform::ProgressState{0, 100, 20}));
      // The position 20 lies inside the new range, so it stays where it is.
      dlg.bar.SetRange(10, 40);
      EXPECT_EQ(h.Window(control).progress, (platform::ProgressState{10, 40, 20}));
      h.ClickControl(d, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(dlg.bar.m_hWnd);
    dlg.bar.StepIt(); // no window: only the field changes
    // That is 20 from inside the dialog plus one step of 10, within the range 10 to 40: the field
    // keeps its state after the window is gone.
    EXPECT_EQ(dlg.bar.GetPos(), 30);
  }
}

TEST_F(DialogControlsTest, TextsGoInOnOpenAndComeBackOnOkOnly) {
  struct Case {
    const char* name;
    UINT key;
    CString first;
  };
  const Case cases[] = {{"OK reads back", VK_RETURN, "edited"},
                        {"Escape does not", VK_ESCAPE, "one"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExchangeDialog dlg(IDD_INTERPRET);
    host.ExpectModal([&](HeadlessHost& h, HWND d) {
      EXPECT_EQ(Control(d, IDC_POSITION_MEANING).title, "one");
      EXPECT_EQ(Control(d, IDC_CARD_MEANING).title, "two\nlines");
      // Changes the text of the control alone; dlg.first still says "one" until the exchange
      // copies it back on OK.
      CWnd::FromHandle(h.FindControl(d, IDC_POSITION_MEANING))->SetWindowText("edited");
      h.PressKey(d, c.key);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.first, c.first);
    // This text was not edited, so its line break must come through unchanged, whether or not it
    // was read back.
    EXPECT_EQ(dlg.second, "two\nlines");
  }
}

TEST_F(DialogControlsTest, MessageBoxIsCaptionedWithTheAppNameAndOwnedByTheActiveWindow) {
  // No answer has been lined up for this box, and the host replies IDOK. No dialog is open yet, so
  // the owner is the main window.
  EXPECT_EQ(AfxMessageBox("outside", MB_OK | MB_ICONEXCLAMATION), IDOK);
  HWND dialog;
  host.ExpectModal([&](HeadlessHost& h, HWND d) {
    // The handle is known only while the dialog runs, so it is kept here for the owner check made
    // after the dialog has closed.
    dialog = d;
    // Set before the call, since AfxMessageBox returns with the answer and leaves no later moment
    // to give one.
    h.AnswerMessageBox(IDCANCEL);
    EXPECT_EQ(AfxMessageBox("inside"), IDCANCEL);
    h.PressKey(d, VK_ESCAPE);
  });
  CDialog(IDD_ABOUTBOX).DoModal();
  const auto& boxes = host.MessageBoxes();
  // An ASSERT, because the lines below index both boxes.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].owner, mainWnd.m_hWnd);
  EXPECT_EQ(boxes[0].text, "outside");
  EXPECT_EQ(boxes[0].caption, "Quorvel");
  EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(boxes[1].owner, dialog);
  EXPECT_EQ(boxes[1].caption, *platform::AfxFindString(AFX_IDS_APP_TITLE));
}

} // namespace
