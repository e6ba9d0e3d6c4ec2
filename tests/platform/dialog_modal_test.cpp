// CDialog's modal run: how it ends, where it opens, its owner, focus, colour and a stuck script.
#include "tests/platform/dialog_fixture.h"

#include "platform/gdi/Surface.h"
#include "platform/ui/Dialog.h"
#include "res/resource.h"

#include <functional>
#include <optional>

namespace {

using platform::HeadlessHost;
using platform::WindowKind;

// Counts what reaches the overridable handlers, and can end the dialog before it loops.
class ProbeDialog : public CDialog {
public:
  explicit ProbeDialog(UINT id, CWnd* parent = nullptr) : CDialog(id, parent) {}
  int okCalls = 0;
  int cancelCalls = 0;
  // Empty lets the dialog run its loop. A value goes to EndDialog during initialisation and
  // becomes DoModal's result.
  std::optional<int> endInInit;

protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // The base handler has already run here, so the end is requested on an initialised dialog
    // before any input reaches it.
    if (endInInit) EndDialog(*endInInit);
    return TRUE;
  }
  void OnOK() override {
    ++okCalls;
    // The base call is what ends the dialog with IDOK. Without it the counter would rise but the
    // dialog would stay open.
    CDialog::OnOK();
  }
  void OnCancel() override {
    ++cancelCalls;
    CDialog::OnCancel();
  }
};

// Integer division drops the half pixel of an odd size, so callers compare with a tolerance of 1.
// The fixture's main window at (100, 80), sized 800 x 600, gives (500, 380).
CPoint Centre(const CRect& r) {
  return {r.left + r.Width() / 2, r.top + r.Height() / 2};
}

using ModalDialogTest = DialogFixture;

// One way of ending the dialog, with what the input call, DoModal and the two handler counters
// must show afterwards.
struct EndCase {
  const char* name;
  std::function<bool(HeadlessHost&, HWND)> act; // what the input call returned
  bool delivered;                               // false: pre-translation consumed it
  int result;
  int okCalls;
  int cancelCalls;
};

TEST_F(ModalDialogTest, EndsThroughOkAndCancelHandlers) {
  const EndCase cases[] = {
      {"Enter on the dialog", [](HeadlessHost& h, HWND d) { return h.PressKey(d, VK_RETURN); },
       false, IDOK, 1, 0},
      {"Enter on a control",
       [](HeadlessHost& h, HWND d) { return h.PressKey(h.Children(d).front(), VK_RETURN); }, false,
       IDOK, 1, 0},
      {"OK button", [](HeadlessHost& h, HWND d) { return h.ClickControl(d, IDOK); }, true, IDOK, 1,
       0},
      {"Escape", [](HeadlessHost& h, HWND d) { return h.PressKey(d, VK_ESCAPE); }, false, IDCANCEL,
       0, 1},
      {"Escape on a control",
       [](HeadlessHost& h, HWND d) { return h.PressKey(h.Children(d).back(), VK_ESCAPE); }, false,
       IDCANCEL, 0, 1},
      {"close box", [](HeadlessHost& h, HWND d) { return h.CloseBox(d); }, true, IDCANCEL, 0, 1},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProbeDialog dlg(IDD_ABOUTBOX);
    // Starts empty, so a script that never ran matches neither true nor false and fails the
    // comparison below.
    std::optional<bool> delivered;
    // The script has to be queued before DoModal, which returns only once the dialog has ended.
    // The input sent from here is what ends it.
    host.ExpectModal(IDD_ABOUTBOX, [&](HeadlessHost& h, HWND d) { delivered = c.act(h, d); });
    EXPECT_EQ(dlg.DoModal(), c.result);
    EXPECT_EQ(delivered, c.delivered);
    EXPECT_EQ(dlg.okCalls, c.okCalls);
    EXPECT_EQ(dlg.cancelCalls, c.cancelCalls);
    // The object must let go of its window handle, and the host must hold no dialog window,
    // whichever way the run ended.
    EXPECT_FALSE(dlg.m_hWnd);
    EXPECT_TRUE(host.FindWindows(WindowKind::Dialog).empty());
  }
}

// Ordinary keys are delivered and return true, unlike Enter and Escape, which pre-translation
// consumes. Tab counts as delivered too.
TEST_F(ModalDialogTest, OtherKeysReachTheDialog) {
  ProbeDialog dlg(IDD_ABOUTBOX);
  host.ExpectModal([](HeadlessHost& h, HWND d) {
    EXPECT_TRUE(h.PressKey(d, 'A'));
    EXPECT_TRUE(h.PressKey(d, VK_TAB));
    // Neither key may end the run, so the IDOK result below can only come from the click.
    EXPECT_FALSE(h.IsModalEnded(d));
    h.ClickControl(d, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// No template has the number 999. The result -1 differs from both IDOK and IDCANCEL, and the owner
// must come out enabled, or a failed dialog would leave the main window without input.
TEST_F(ModalDialogTest, NoTemplateGivesMinusOneAndMakesNoWindow) {
  ProbeDialog dlg(999);
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_TRUE(host.FindWindows(WindowKind::Dialog).empty());
  EXPECT_TRUE(mainWnd.IsWindowEnabled());
}

TEST_F(ModalDialogTest, OwnerIsDisabledWhileItRuns) {
  ProbeDialog dlg(IDD_COURT);
  host.ExpectModal([&](HeadlessHost& h, HWND d) {
    // The dialog was given no parent, so the owner comes from thread.m_pMainWnd, which the fixture
    // sets. The enabled state is checked in the framework's window and in the host's, since the
    // two could drift apart.
    EXPECT_EQ(h.Window(d).parent(), mainWnd.m_hWnd);
    EXPECT_FALSE(mainWnd.IsWindowEnabled());
    EXPECT_FALSE(h.Window(mainWnd.m_hWnd).enabled);
    // A disabled window takes no input.
    EXPECT_FALSE(h.PressKey(mainWnd.m_hWnd, 'A'));
    h.PressKey(d, VK_ESCAPE);
  });
  dlg.DoModal();
  EXPECT_TRUE(mainWnd.IsWindowEnabled());
  EXPECT_TRUE(host.Window(mainWnd.m_hWnd).enabled);
}

// The framework gives the keyboard back: no window system does it for every host (GTK without a
// window manager gives it to nobody).
TEST_F(ModalDialogTest, TheKeyboardGoesBackToTheOwnerOnceItHasEnded) {
  // OK and Escape end the dialog through different handlers, and both routes must return the
  // focus.
  for (const bool viaOk : {true, false}) {
    SCOPED_TRACE(viaOk ? "OK" : "Escape");
    ProbeDialog dlg(IDD_COURT);
    host.ExpectModal([&](HeadlessHost& h, HWND d) {
      // Shows that the focus had left the owner. Otherwise the check after DoModal would pass even
      // if nothing were handed back.
      EXPECT_NE(h.Focus(), mainWnd.m_hWnd);
      viaOk ? h.ClickControl(d, IDOK) : h.PressKey(d, VK_ESCAPE);
    });
    dlg.DoModal();
    EXPECT_EQ(host.Focus(), mainWnd.m_hWnd);
  }
  // Not to an owner that is hidden.
  mainWnd.ShowWindow(SW_HIDE);
  ProbeDialog hidden(IDD_COURT);
  host.ExpectModal([](HeadlessHost& h, HWND d) { h.PressKey(d, VK_ESCAPE); });
  hidden.DoModal();
  // A null handle means that no window has the focus: it neither goes to the hidden owner nor
  // stays with the destroyed dialog.
  EXPECT_EQ(host.Focus(), HWND{});
}

// Only the given parent is disabled during the run; the main window stays enabled.
TEST_F(ModalDialogTest, AGivenParentIsTheOwnerInsteadOfTheMainWindow) {
  CWnd other;
  other.CreateEx(0, "", "Other", WS_POPUP | WS_VISIBLE, 10, 10, 200, 200, HWND{}, 0);
  ProbeDialog dlg(IDD_COURT, &other);
  host.ExpectModal([&](HeadlessHost& h, HWND d) {
    EXPECT_EQ(h.Window(d).parent(), other.m_hWnd);
    EXPECT_FALSE(other.IsWindowEnabled());
    EXPECT_TRUE(mainWnd.IsWindowEnabled());
    h.PressKey(d, VK_ESCAPE);
  });
  dlg.DoModal();
  EXPECT_TRUE(other.IsWindowEnabled());
}

// The run must put back the state it found. Enabling the owner unconditionally at the end would
// undo a disabling that was done elsewhere.
TEST_F(ModalDialogTest, AnOwnerDisabledBeforeStaysDisabled) {
  mainWnd.EnableWindow(FALSE);
  ProbeDialog dlg(IDD_COURT);
  host.ExpectModal([](HeadlessHost& h, HWND d) { h.PressKey(d, VK_ESCAPE); });
  dlg.DoModal();
  EXPECT_FALSE(mainWnd.IsWindowEnabled());
}

TEST_F(ModalDialogTest, OpensWhereItsStyleSays) {
  // Fixes the limits that the third case relies on: its expected bottom of 768 is the bottom of
  // this work area.
  host.SetWorkArea(CRect(0, 0, 1024, 768));
  const CRect owner = host.Window(mainWnd.m_hWnd).rect;
  struct Case {
    const char* name;
    int templateId;
    // Set before the dialog opens. The cases that ignore the pointer still place it away from the
    // expected spot, so following it by mistake would show.
    CPoint cursor;
    std::function<void(const CRect&)> check;
  };
  const Case cases[] = {
      {"centred on the owner",
       IDD_COURT,
       {5, 5},
       [&](const CRect& r) {
         // The tolerance covers the halves lost when an odd-sized dialog is centred and when
         // Centre divides.
         EXPECT_NEAR(Centre(r).x, Centre(owner).x, 1);
         EXPECT_NEAR(Centre(r).y, Centre(owner).y, 1);
       }},
      {"centred on the pointer",
       IDD_SHUFFLE,
       {400, 300},
       [](const CRect& r) {
         EXPECT_NEAR(Centre(r).x, 400, 1);
         EXPECT_NEAR(Centre(r).y, 300, 1);
       }},
      {"on the pointer, kept inside the work area",
       IDD_SHUFFLE,
       {5, 760},
       [](const CRect& r) {
         // The pointer at (5, 760) is so near the corner that plain centring would put the left
         // edge below 0 and the bottom past 768. The dialog is pushed back to touch both edges.
         EXPECT_EQ(r.left, 0);
         EXPECT_EQ(r.bottom, 768);
       }},
      {"at the screen's top-left corner",
       IDD_INTERPRET,
       {400, 300},
       [](const CRect& r) { EXPECT_EQ(r.TopLeft(), CPoint(0, 0)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to come before DoModal, since the position is already final when the script looks at it.
    host.SetCursorPos(c.cursor);
    ProbeDialog dlg(static_cast<UINT>(c.templateId));
    host.ExpectModal(c.templateId, [&](HeadlessHost& h, HWND d) {
      EXPECT_TRUE(h.Window(d).visible);
      c.check(h.Window(d).rect);
      h.PressKey(d, VK_ESCAPE);
    });
    dlg.DoModal();
  }
}

TEST_F(ModalDialogTest, FocusGoesToTheFirstTabStopAndTheGroundIsButtonFaceGrey) {
  ProbeDialog dlg(IDD_SUIT);
  host.ExpectModal([](HeadlessHost& h, HWND d) {
    EXPECT_EQ(h.Focus(), h.FindControl(d, IDOK));
    const Surface* screen = h.Screen(d);
    // A failing ASSERT returns from this script alone and skips the Escape. The host then closes
    // the dialog left open, so the test fails without hanging.
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->at(0, 0), PixelFromColor(RGB(192, 192, 192)));
    EXPECT_EQ(h.Window(d).request.background, RGB(192, 192, 192)); // known before that paint
    h.PressKey(d, VK_ESCAPE);
  });
  dlg.DoModal();
}

TEST_F(ModalDialogTest, EndingFromOnInitDialogNeverEntersTheLoop) {
  ProbeDialog dlg(IDD_ABOUTBOX);
  dlg.endInInit = 42;
  EXPECT_EQ(dlg.DoModal(), 42); // no script queued: a loop would be a failure
  // Ending early must clean up just as a full run does: no dialog window left and the owner
  // enabled.
  EXPECT_TRUE(host.FindWindows(WindowKind::Dialog).empty());
  EXPECT_TRUE(mainWnd.IsWindowEnabled());
}

TEST_F(ModalDialogTest, AScriptThatLeavesItOpenFailsInsteadOfHanging) {
  ProbeDialog dlg(IDD_ABOUTBOX);
  host.ExpectModal([](HeadlessHost&, HWND) {});
  // The host closes it as the close box would.
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // Taking the failures also removes them from the host. Left there, they would fail the fixture's
  // TearDown, which expects none.
  const auto failures = host.TakeFailures();
  // Stops the test before failures[0] is read from an empty list.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("left open"), std::string::npos) << failures[0];
  EXPECT_TRUE(mainWnd.IsWindowEnabled());
}

TEST_F(ModalDialogTest, RunsAgainOnTheSameObject) {
  ProbeDialog dlg(IDD_ABOUTBOX);
  for (int run = 0; run < 2; ++run) {
    // Each run needs its own script, so one is queued on every pass.
    host.ExpectModal([](HeadlessHost& h, HWND d) { h.ClickControl(d, IDOK); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
  }
  // The counter lives in the object, so 2 shows that both runs reached the handler, once each.
  EXPECT_EQ(dlg.okCalls, 2);
}

} // namespace
