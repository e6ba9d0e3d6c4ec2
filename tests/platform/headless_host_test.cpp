// The headless host itself: window sizes, input forms, modal scripts and their failures,
// menus and bars, and the recorded services.
#include "headless_fixture.h"
#include "ui_test_windows.h"

#include "platform/ui/Dispatch.h"
#include "platform/ui/StandardIds.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using platform::HeadlessHost;
using platform::WindowKind;
using testing::ElementsAre;
using uitest::LogWnd;

// Tests the headless host by making logging windows on it, feeding them input or scripts, and
// comparing what they heard and what the host recorded. Sizes and paints of new windows may wait
// for the loop, so tests that count messages call RunPending and clear the log first. Modal
// dialogs run inside Run, where the host calls the script queued for them by ExpectModal, and
// message boxes and file dialogs draw on queued answers in the same way. Whatever goes wrong
// gathers in the host's failure list, which the fixture requires to be empty at teardown, so a
// test that provokes a failure takes it out itself.
constexpr platform::DialogControl kControls[] = {
    {1, platform::ControlClass::Button, BS_DEFPUSHBUTTON | WS_VISIBLE, "OK", 0, 20, 40, 40, 16},
    {7, platform::ControlClass::Static, SS_LEFT | WS_VISIBLE, "Hello", 0, 4, 4, 80, 8},
};
// Position and size are in dialog units, not pixels: 100 by 80 here becomes a window of 150 by
// 130.
constexpr platform::DialogTemplate kTemplate{181, "Questions", DS_MODALFRAME,   10, 20,
                                             100, 80,          "MS Sans Serif", 8,  kControls};

// A dialog-like window: runs a modal loop on the host; its close box ends the loop.
class ModalWnd : public LogWnd {
public:
  // Both are set before Make, because creation takes the window's size and title from the
  // template.
  ModalWnd() {
    kind = WindowKind::Dialog;
    dialog = &kTemplate;
  }
  void Run() { platform::AfxGetHost().RunModalLoop(m_hWnd); }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The low word of wParam is the command's id; the high word can carry a notification code, so
    // it is masked off before the comparison.
    if (message == WM_CLOSE || (message == WM_COMMAND && (wParam & 0xFFFF) == IDOK)) {
      platform::AfxGetHost().EndModalLoop(m_hWnd);
      // Logged by hand, since this branch returns without reaching LogWnd::WindowProc. Tests count
      // these entries to tell a dialog closed by WM_CLOSE from one ended by its OK button.
      log.push_back({m_hWnd, message, wParam, lParam});
      return 0;
    }
    return LogWnd::WindowProc(message, wParam, lParam);
  }
};

// Inherits the teardown that fails a test over host failures nobody took.
class HostTest : public HeadlessTest {
protected:
  // A dialog with its controls, made from the template as the dialog classes do.
  void MakeDialog(ModalWnd& dlg, LogWnd (&controls)[2], CWnd* owner = nullptr) {
    // An empty rectangle is enough, as the template supplies the real one.
    ASSERT_TRUE(dlg.Make(0, 0, 0, 0, WS_POPUP, owner));
    for (int i = 0; i < 2; ++i) {
      // The kind and the template entry come before Make for the same reason as the dialog's.
      // Index 0 is the OK button and index 1 the text, an order the tests count on.
      controls[i].kind = WindowKind::Control;
      controls[i].control = &kControls[i];
      ASSERT_TRUE(controls[i].Make(0, 0, 0, 0, WS_CHILD | WS_VISIBLE, &dlg, kControls[i].id));
    }
  }
};

TEST_F(HostTest, DefaultSizesFollowTheKindOfWindow) {
  host.SetWorkArea({0, 0, 800, 600});
  LogWnd frame;
  frame.kind = WindowKind::MDIFrame;
  ASSERT_TRUE(frame.Make(0, 0, 0, 0, WS_OVERLAPPEDWINDOW)); // no size given: the work area
  LogWnd child;
  child.kind = WindowKind::MDIChild;
  // The 10 by 10 asked for is ignored: an MDI child fills its frame, and the view in turn fills
  // the child.
  ASSERT_TRUE(child.Make(5, 5, 10, 10, WS_CHILD, &frame));
  LogWnd view;
  view.kind = WindowKind::View;
  ASSERT_TRUE(view.Make(0, 0, 1, 1, WS_CHILD, &child));
  LogWnd popup;
  ASSERT_TRUE(popup.Make(30, 40, 200, 100, WS_POPUP, &frame));
  ModalWnd dlg;
  LogWnd controls[2];
  // Owned by the popup at (30, 40), the dialog starts at 30 + 10 * 6 / 4 = 45 and 40 + 20 * 13 / 8
  // = 72, the half pixel dropped. Adding 150 and 130 gives the far corner (195, 202).
  MakeDialog(dlg, controls, &popup);

  const auto rectOf = [&](const CWnd& w) { return host.Window(w.m_hWnd).rect; };
  EXPECT_EQ(rectOf(frame), CRect(0, 0, 800, 600));
  EXPECT_EQ(rectOf(child), CRect(0, 0, 800, 600));
  EXPECT_EQ(rectOf(view), CRect(0, 0, 800, 600));
  EXPECT_EQ(rectOf(popup), CRect(30, 40, 230, 140));
  // Dialog units: x * 6 / 4, y * 13 / 8, from the owner's corner.
  EXPECT_EQ(rectOf(dlg), CRect(45, 72, 195, 202));
  EXPECT_EQ(host.Window(dlg.m_hWnd).title, "Questions");
  // Control rectangles are relative to the dialog: left 20 * 6 / 4 = 30, top 40 * 13 / 8 = 65,
  // then 60 wide and 26 high.
  EXPECT_EQ(rectOf(controls[0]), CRect(30, 65, 90, 91));
  EXPECT_EQ(host.GetClientSize(controls[1].m_hWnd), CSize(120, 13));
  EXPECT_EQ(host.Window(controls[1].m_hWnd).title, "Hello");
  CRect screen;
  controls[0].GetWindowRect(&screen);
  // The control's own corner added to the dialog's: 45 + 30 = 75 and 72 + 65 = 137.
  EXPECT_EQ(screen, CRect(75, 137, 135, 163));
}

TEST_F(HostTest, NewWindowsHearTheirSizeAndArePaintedOnceTheLoopRuns) {
  LogWnd wnd;
  ASSERT_TRUE(wnd.Make(0, 0, 64, 32));
  // Make by itself neither reports a size nor paints; without the run below there is no screen to
  // look at.
  EXPECT_TRUE(wnd.Seen(WM_SIZE).empty());
  EXPECT_EQ(host.Screen(wnd.m_hWnd), nullptr);
  host.RunPending();
  ASSERT_EQ(wnd.Seen(WM_SIZE).size(), 1u);
  // Width in the low word, height in the high one.
  EXPECT_EQ(wnd.Seen(WM_SIZE)[0].lParam, 64 | (32 << 16));
  ASSERT_NE(host.Screen(wnd.m_hWnd), nullptr);
  EXPECT_EQ(host.Screen(wnd.m_hWnd)->width, 64);
}

TEST_F(HostTest, SetClientSizeResizesTheWindowAndWhatFillsIt) {
  LogWnd frame;
  frame.kind = WindowKind::MDIChild;
  ASSERT_TRUE(frame.Make(0, 0, 300, 200, WS_POPUP));
  LogWnd view;
  view.kind = WindowKind::View;
  ASSERT_TRUE(view.Make(0, 0, 0, 0, WS_CHILD | WS_VISIBLE, &frame));
  host.RunPending();
  frame.log.clear();
  view.log.clear();

  // Unlike creation, this call delivers the sizes and the repaint before it returns, which is why
  // no RunPending follows.
  host.SetClientSize(frame.m_hWnd, {640, 480});
  CRect client;
  view.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 640, 480));
  ASSERT_EQ(frame.Seen(WM_SIZE).size(), 1u);
  EXPECT_EQ(frame.Seen(WM_SIZE)[0].lParam, 640 | (480 << 16));
  EXPECT_EQ(view.Seen(WM_SIZE).size(), 1u);
  // The resize repaints, with the new size.
  EXPECT_EQ(host.Screen(view.m_hWnd)->width, 640);
  EXPECT_FALSE(host.IsPaintPending(view.m_hWnd));
}

// Bars that take room: the client area is the window less the bars shown, and a bar that comes
// or goes is heard as a new size and repainted, as on a screen.
TEST_F(HostTest, ShownScrollBarsTakeTheirRoomFromTheClientArea) {
  // The first number is the width a vertical bar takes, the second the height a horizontal one
  // takes: a client of 300 by 200 shrinks to 285 or to 188.
  host.SetScrollBarSize({15, 12});
  LogWnd frame;
  frame.kind = WindowKind::MDIChild;
  ASSERT_TRUE(frame.Make(0, 0, 300, 200, WS_POPUP));
  LogWnd view;
  view.kind = WindowKind::View;
  ASSERT_TRUE(view.Make(0, 0, 0, 0, WS_CHILD | WS_VISIBLE, &frame));
  host.RunPending();
  EXPECT_EQ(host.GetScrollBarSize(view.m_hWnd), CSize(15, 12));

  struct Step {
    bool horz;
    bool vert;
    CSize client;
  };
  // Each step changes at most one bar from the step before. That is what lets the loop demand
  // exactly one WM_SIZE; turning two bars in one step could be heard as two sizes.
  constexpr Step kSteps[] = {
      {false, true, {285, 200}},  {true, true, {285, 188}},
      {true, false, {300, 188}},  {true, false, {300, 188}}, // unchanged: nothing heard
      {false, false, {300, 200}},
  };
  // The client size before any bar is shown, so that the first step counts as a change.
  CSize last{300, 200};
  for (const Step& step : kSteps) {
    SCOPED_TRACE(testing::Message() << "horz " << step.horz << " vert " << step.vert);
    view.log.clear();
    view.ShowScrollBar(SB_HORZ, step.horz);
    view.ShowScrollBar(SB_VERT, step.vert);
    CRect client;
    view.GetClientRect(&client);
    EXPECT_EQ(client.Size(), step.client);
    // The client rectangle is already right before this; the run is for the paint, which is
    // counted below.
    host.RunPending();
    const bool changed = step.client != last;
    ASSERT_EQ(view.Seen(WM_SIZE).size(), changed ? 1u : 0u);
    EXPECT_EQ(view.Seen(WM_PAINT).size(), changed ? 1u : 0u);
    if (changed) {
      EXPECT_EQ(view.Seen(WM_SIZE)[0].lParam, step.client.cx | (step.client.cy << 16));
      EXPECT_EQ(host.Screen(view.m_hWnd)->width, step.client.cx);
      EXPECT_EQ(host.Screen(view.m_hWnd)->height, step.client.cy);
    }
    last = step.client;
  }
  // A resize keeps the shown bars' room out of the new size.
  view.ShowScrollBar(SB_VERT, TRUE);
  // The steps ended with no bar shown, so the vertical one alone is out of the new width: 640 - 15
  // = 625, with the height untouched.
  host.SetClientSize(frame.m_hWnd, {640, 480});
  CRect client;
  view.GetClientRect(&client);
  EXPECT_EQ(client.Size(), CSize(625, 480));
  // The log also holds the sizes heard from the last step and from showing the bar, so the newest
  // entry is the one to read.
  EXPECT_EQ(view.Seen(WM_SIZE).back().lParam, 625 | (480 << 16));
}

TEST_F(HostTest, MaximisedTopLevelWindowsTakeTheWorkArea) {
  host.SetWorkArea({0, 20, 1000, 720});
  LogWnd frame;
  frame.kind = WindowKind::MDIFrame;
  // The rectangle given here loses to WS_MAXIMIZE.
  ASSERT_TRUE(frame.Make(10, 10, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MAXIMIZE));
  const auto& record = host.Window(frame.m_hWnd);
  EXPECT_TRUE(record.visible);
  EXPECT_TRUE(record.maximized);
  EXPECT_EQ(record.rect, CRect(0, 20, 1000, 720));
  // The work area runs from 20 to 720, so the height is 700. The message is there without running
  // the loop.
  EXPECT_EQ(frame.Seen(WM_SIZE).back().lParam, 1000 | (700 << 16));
}

// One key press and the pair of messages it should turn into. The modifiers are expected back
// unchanged in lParam.
struct KeyCase {
  UINT vk;
  LPARAM modifiers;
  UINT down, up;
};

class KeyTest : public HostTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTest, PressesArriveAsKeyDownAndUp) {
  LogWnd wnd;
  ASSERT_TRUE(wnd.Make(0, 0, 10, 10));
  host.RunPending();
  wnd.log.clear();
  EXPECT_TRUE(host.PressKey(wnd.m_hWnd, GetParam().vk, GetParam().modifiers));
  // Exactly two, so a press that also produced some third message would fail here.
  ASSERT_EQ(wnd.log.size(), 2u);
  for (const MSG& m : wnd.log) {
    EXPECT_EQ(m.wParam, GetParam().vk);
    EXPECT_EQ(m.lParam, GetParam().modifiers);
  }
  EXPECT_EQ(wnd.log[0].message, GetParam().down);
  EXPECT_EQ(wnd.log[1].message, GetParam().up);
}

// Alt, and F10 even without a modifier, arrive as the system-key messages; Control and Shift leave
// the plain ones.
INSTANTIATE_TEST_SUITE_P(Cases, KeyTest,
                         testing::Values(KeyCase{'N', 0, WM_KEYDOWN, WM_KEYUP},
                                         KeyCase{'N', KF_CONTROL, WM_KEYDOWN, WM_KEYUP},
                                         KeyCase{VK_F6, KF_CONTROL | KF_SHIFT, WM_KEYDOWN,
                                                 WM_KEYUP},
                                         KeyCase{'S', KF_ALT, WM_SYSKEYDOWN, WM_SYSKEYUP},
                                         KeyCase{VK_F10, 0, WM_SYSKEYDOWN, WM_SYSKEYUP}));

// A press of one button, inside the client area or on the window's border parts, and the messages
// expected for it.
struct MouseCase {
  platform::MouseButton button;
  bool nonClient;
  UINT down, up;
};

class MouseTest : public HostTest, public testing::WithParamInterface<MouseCase> {};

TEST_P(MouseTest, PressesArriveAsButtonDownAndUp) {
  LogWnd wnd;
  ASSERT_TRUE(wnd.Make(0, 0, 10, 10));
  host.RunPending();
  wnd.log.clear();
  // A single MouseDown call yields the release as well as the press.
  EXPECT_TRUE(host.MouseDown(wnd.m_hWnd, GetParam().button, GetParam().nonClient, {3, 4}));
  ASSERT_EQ(wnd.log.size(), 2u);
  EXPECT_EQ(wnd.log[0].message, GetParam().down);
  EXPECT_EQ(wnd.log[1].message, GetParam().up);
  // The point is packed as x in the low word and y in the high word: (3, 4) is 0x40003.
  EXPECT_EQ(wnd.log[0].lParam, 3 | (4 << 16));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MouseTest,
    testing::Values(MouseCase{platform::MouseButton::Left, false, WM_LBUTTONDOWN, WM_LBUTTONUP},
                    MouseCase{platform::MouseButton::Right, false, WM_RBUTTONDOWN, WM_RBUTTONUP},
                    MouseCase{platform::MouseButton::Middle, false, WM_MBUTTONDOWN, WM_MBUTTONUP},
                    MouseCase{platform::MouseButton::Left, true, WM_NCLBUTTONDOWN, WM_NCLBUTTONUP},
                    MouseCase{platform::MouseButton::Right, true, WM_NCRBUTTONDOWN,
                              WM_NCRBUTTONUP}));

TEST_F(HostTest, DisabledWindowsAndWhatIsInsideThemTakeNoInput) {
  LogWnd frame;
  LogWnd child;
  ASSERT_TRUE(frame.Make(0, 0, 100, 100, WS_POPUP | WS_VISIBLE));
  ASSERT_TRUE(child.Make(0, 0, 50, 50, WS_CHILD | WS_VISIBLE, &frame, 3));
  host.RunPending();
  frame.log.clear();
  child.log.clear();
  // The child stays enabled itself; its key is refused because the window around it is disabled.
  // The logs were cleared before this call, so the emptiness checked below covers the disabling
  // too.
  frame.EnableWindow(FALSE);
  EXPECT_FALSE(host.PressKey(child.m_hWnd, 'A'));
  EXPECT_FALSE(host.MouseDown(frame.m_hWnd));
  EXPECT_FALSE(host.Command(frame.m_hWnd, ID_FILE_NEW));
  EXPECT_FALSE(host.CloseBox(frame.m_hWnd));
  EXPECT_TRUE(frame.log.empty());
  EXPECT_TRUE(child.log.empty());
  frame.EnableWindow(TRUE);
  EXPECT_TRUE(host.PressKey(child.m_hWnd, 'A'));
}

TEST_F(HostTest, InputToAWindowThatIsGoneIsAFailure) {
  HWND gone;
  {
    LogWnd wnd;
    ASSERT_TRUE(wnd.Make(0, 0, 10, 10));
    // The handle outlives its window, which is destroyed at the end of this block.
    gone = wnd.m_hWnd;
  }
  EXPECT_FALSE(host.PressKey(gone, 'A'));
  EXPECT_THAT(host.TakeFailures(), ElementsAre(testing::HasSubstr("gone")));
}

TEST_F(HostTest, AScriptDrivesTheDialogAndEndsIt) {
  ModalWnd dlg;
  LogWnd controls[2];
  MakeDialog(dlg, controls);
  dlg.Invalidate(); // waits for the loop
  std::vector<HWND> seen;
  // Queued by title before Run, because Run does not return until the dialog has ended. The script
  // is where the test acts while the loop is open.
  host.ExpectModal("Questions", [&](HeadlessHost& h, HWND d) {
    seen.push_back(d);
    EXPECT_NE(h.Screen(d), nullptr) << "painted when the loop started";
    EXPECT_THAT(h.ModalDialogs(), ElementsAre(d));
    h.AdvanceTime(100);
    // IDOK is the id of the template's first control. The click reaches the button and comes back
    // to the dialog as a command, which ends the loop.
    EXPECT_TRUE(h.ClickControl(d, IDOK));
  });
  dlg.Run();
  EXPECT_THAT(seen, ElementsAre(dlg.m_hWnd));
  EXPECT_TRUE(host.ModalDialogs().empty());
  EXPECT_EQ(controls[0].Seen(WM_LBUTTONDOWN).size(), 1u);
  // No WM_CLOSE means that the OK command ended the dialog, not the host closing one left open.
  EXPECT_TRUE(dlg.Seen(WM_CLOSE).empty());
}

// Whether a script is queued, whether it is meant for this dialog, and a part of the failure
// expected. A case without a script has matching false, so that its expected run count is 0.
struct LeftOpenCase {
  const char* name;
  bool script;
  bool matching;
  const char* failure;
};

class LeftOpenTest : public HostTest, public testing::WithParamInterface<LeftOpenCase> {};

TEST_P(LeftOpenTest, ADialogLeftOpenIsAFailureAndIsClosed) {
  ModalWnd dlg;
  LogWnd controls[2];
  MakeDialog(dlg, controls);
  int ran = 0;
  if (GetParam().script) {
    // Scripts can be picked by template number as well as by title. The dialog is 181, so one
    // queued for 999 must not run. The script does nothing but count, leaving the dialog open.
    host.ExpectModal(GetParam().matching ? 181 : 999, [&](HeadlessHost&, HWND) { ++ran; });
  }
  dlg.Run(); // returns, never hangs
  // The host gets out of the abandoned loop by sending WM_CLOSE, which ModalWnd answers by ending
  // it.
  EXPECT_EQ(dlg.Seen(WM_CLOSE).size(), 1u);
  EXPECT_EQ(ran, GetParam().matching ? 1 : 0);
  const auto failures = host.TakeFailures();
  ASSERT_FALSE(failures.empty());
  // The first failure is the one compared; taking the list has emptied it for the teardown
  // whatever else it held.
  EXPECT_THAT(failures[0], testing::HasSubstr(GetParam().failure));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftOpenTest,
    testing::Values(LeftOpenCase{"ScriptReturns", true, true, "dialog 'Questions' left open"},
                    LeftOpenCase{"NoScript", false, false, "dialog 'Questions' left open"},
                    LeftOpenCase{"OtherDialogExpected", true, false, "template 999 was expected"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostTest, NestedDialogsTakeTheNextScripts) {
  ModalWnd outer;
  ModalWnd inner;
  LogWnd outerControls[2];
  LogWnd innerControls[2];
  MakeDialog(outer, outerControls);
  std::vector<std::string> order;
  // With neither title nor number, this script takes whichever dialog opens next, here the outer
  // one.
  host.ExpectModal([&](HeadlessHost& h, HWND d) {
    order.push_back("outer");
    MakeDialog(inner, innerControls, &outer);
    // Both dialogs come from the same template and would share the title Questions; renaming this
    // one before it runs lets the script for Inner find it.
    inner.SetWindowText("Inner");
    // Blocks inside the outer script until the inner dialog ends, hence the order outer, inner,
    // outer again. Afterwards the outer dialog is the sole modal one once more.
    inner.Run();
    EXPECT_THAT(h.ModalDialogs(), ElementsAre(d));
    order.push_back("outer again");
    h.CloseBox(d);
  });
  host.ExpectModal("Inner", [&](HeadlessHost& h, HWND d) {
    EXPECT_EQ(h.ModalDialogs().size(), 2u);
    // Nothing was queued for this box, so it gets the default answer, and it is still recorded.
    EXPECT_EQ(h.MessageBox(d, "Sure?", "Inner", MB_OK), IDOK);
    order.push_back("inner");
    h.PressKey(d, VK_RETURN);
    h.EndModalLoop(d);
  });
  outer.Run();
  EXPECT_THAT(order, ElementsAre("outer", "inner", "outer again"));
  EXPECT_THAT(host.MessageBoxes(), testing::SizeIs(1));
}

TEST_F(HostTest, ADialogEndedBeforeItsLoopReturnsAtOnce) {
  ModalWnd dlg;
  LogWnd controls[2];
  MakeDialog(dlg, controls);
  // The host remembers an end that comes before the loop; Run then returns without the failure
  // that a dialog opened with no script would cause.
  host.EndModalLoop(dlg.m_hWnd);
  dlg.Run(); // no script taken, no failure
  EXPECT_TRUE(dlg.Seen(WM_CLOSE).empty());
}

// One leftover of each kind, reported in the order script, message box, file dialog. Taking the
// failures empties the list, as the last line checks.
TEST_F(HostTest, UnusedScriptsAndAnswersAreFailures) {
  host.ExpectModal("Never", [](HeadlessHost&, HWND) {});
  host.AnswerMessageBox(IDCANCEL);
  host.AnswerFileDialog("a.tarot");
  EXPECT_THAT(host.TakeFailures(),
              ElementsAre(testing::HasSubstr("'Never' was expected but never opened"),
                          testing::HasSubstr("message-box"), testing::HasSubstr("file-dialog")));
  EXPECT_TRUE(host.Failures().empty());
}

TEST_F(HostTest, MessageBoxesAreRecordedAndAnsweredInOrder) {
  host.AnswerMessageBox(IDCANCEL);
  // An answer can be a function that sees the record of the box. The 7 for any other text would
  // show up if the queue were used out of order.
  host.AnswerMessageBox([](HeadlessHost&, const platform::MessageBoxRecord& r) {
    return r.text == "Second" ? 6 : 7;
  });
  EXPECT_EQ(host.MessageBox({}, "First", "Quorvel", MB_OK), IDCANCEL);
  EXPECT_EQ(host.MessageBox({}, "Second", "Quorvel", MB_ICONEXCLAMATION), 6);
  // The queue is used up by now, so the default IDOK comes back.
  EXPECT_EQ(host.MessageBox({}, "Third", "Quorvel", MB_OK), IDOK);
  ASSERT_EQ(host.MessageBoxes().size(), 3u);
  EXPECT_EQ(host.MessageBoxes()[1].type, MB_ICONEXCLAMATION);
  EXPECT_EQ(host.MessageBoxes()[1].answer, 6);
  EXPECT_EQ(host.MessageBoxes()[2].caption, "Quorvel");
}

TEST_F(HostTest, FileDialogsCancelUnlessAnswered) {
  host.AnswerFileDialog("reading.tarot");
  platform::FileDialogSpec request;
  request.title = "Open";
  EXPECT_EQ(host.ChooseFile({}, request), "reading.tarot");
  // The one queued answer is spent, so this request counts as cancelled. It is recorded all the
  // same.
  EXPECT_EQ(host.ChooseFile({}, request), std::nullopt);
  ASSERT_EQ(host.FileDialogs().size(), 2u);
  EXPECT_EQ(host.FileDialogs()[0].request.title, "Open");
}

// The outcome the host is told to give, and how many of the job's two pages should be rendered
// under it.
struct PrintCase {
  platform::PrintOutcome outcome;
  std::size_t pages;
};

class PrintTest : public HostTest, public testing::WithParamInterface<PrintCase> {};

TEST_P(PrintTest, PagesAreRenderedOnlyWhenPrinting) {
  host.SetPrintOutcome(GetParam().outcome);
  host.SetPageSize({30, 40});
  std::vector<int> rendered;
  platform::PrintJob job{"Spread", 2, [&](Surface& page, int number) {
                           // The far corner of a 30 by 40 page: reading it white shows both that
                           // the page has the size set above and that it arrives blank.
                           EXPECT_EQ(page.at(29, 39), 0xFFFFFFu);
                           // Stamps the page with its number, so that the recorded pages can be
                           // matched to their order afterwards.
                           page.at(0, 0) = static_cast<std::uint32_t>(number);
                           rendered.push_back(number);
                         }};
  EXPECT_EQ(host.Print({}, job, true), GetParam().outcome);
  // A cancelled or printerless job leaves a record too, with no pages in it.
  ASSERT_EQ(host.Prints().size(), 1u);
  const auto& print = host.Prints()[0];
  EXPECT_TRUE(print.dialogShown);
  EXPECT_EQ(print.title, "Spread");
  ASSERT_EQ(print.pages.size(), GetParam().pages);
  EXPECT_EQ(rendered.size(), GetParam().pages);
  for (std::size_t i = 0; i < print.pages.size(); ++i) {
    EXPECT_EQ(print.pages[i].at(0, 0), i + 1) << "pages count from 1";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintTest,
                         testing::Values(PrintCase{platform::PrintOutcome::Printed, 2},
                                         PrintCase{platform::PrintOutcome::Cancelled, 0},
                                         PrintCase{platform::PrintOutcome::NoPrinter, 0}));

TEST_F(HostTest, PreviewRendersPagesOfTheDefaultSize) {
  platform::PrintJob job{"Spread", 1, [](Surface& page, int) { page.at(5, 5) = 0; }};
  host.PrintPreview({}, job);
  ASSERT_EQ(host.Previews().size(), 1u);
  ASSERT_EQ(host.Previews()[0].pages.size(), 1u);
  const Surface& page = host.Previews()[0].pages[0];
  // No page size was set in this test, so these are the host's defaults.
  EXPECT_EQ(page.width, 2400);
  EXPECT_EQ(page.height, 3300);
  EXPECT_EQ(page.at(5, 5), 0u);
  EXPECT_EQ(page.at(6, 5), 0xFFFFFFu);
}

TEST_F(HostTest, ProfileKeepsWhatWasFlushedWhenAFlushFails) {
  platform::ProfileStore& profile = host.Profile();
  profile.WriteString("Recent File List", "File1", "a.tarot");
  EXPECT_TRUE(profile.Flush());
  // From here on flushing fails, so the flushed copy must stay at a.tarot while reads see b.tarot.
  host.GetProfile().SetFlushSucceeds(false);
  profile.WriteString("Recent File List", "File1", "b.tarot");
  profile.Remove("Recent File List", "File2"); // absent: nothing happens
  EXPECT_FALSE(profile.Flush());
  EXPECT_EQ(profile.GetString("Recent File List", "File1"), "b.tarot");
  EXPECT_EQ(host.GetProfile().GetFlushed().at("Recent File List").at("File1"), "a.tarot");
  profile.Remove("Recent File List", "File1");
  EXPECT_EQ(profile.GetString("Recent File List", "File1"), std::nullopt);
  // Removing the last entry takes its section away too, or an empty section would remain here.
  EXPECT_TRUE(host.GetProfile().GetContents().empty());
  // The failed flush counts as well as the one that worked.
  EXPECT_EQ(host.GetProfile().FlushCount(), 2);
}

// One item that can be chosen, one separator and one that starts greyed, so a single popup covers
// the cases.
constexpr platform::MenuItem kFileItems[] = {
    {"&New\tCtrl+N", ID_FILE_NEW, 0},
    {"", 0, platform::MF_SEPARATOR},
    {"&Print...", ID_FILE_PRINT, platform::MF_GRAYED},
};
constexpr platform::MenuPopup kPopups[] = {{"&File", kFileItems}, {"&Help", {}}};
constexpr platform::MenuResource kMenu{128, kPopups};

// A main frame showing menu 128 above, its messages logged from here on.
class MenuFrameTest : public HostTest {
protected:
  // The frame must exist before it gets a menu, as the host finds it by handle. The run and the
  // clear drop what creation and the menu caused, so log[0] is a test's own first message.
  void SetUp() override {
    frame.kind = WindowKind::MDIFrame;
    ASSERT_TRUE(frame.Make(0, 0, 400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    host.SetMenu(frame.m_hWnd, &menu);
    host.RunPending();
    frame.log.clear();
  }
  // Kept as a member above the frame, because the host is given its address; members are destroyed
  // in reverse order, so the frame goes first.
  const platform::Menu menu = platform::Menu::FromResource(kMenu);
  LogWnd frame;
};

TEST_F(MenuFrameTest, ChoosingAMenuItemOpensItsPopupAndSkipsGreyedItems) {
  EXPECT_EQ(host.IsMenuItemEnabled(frame.m_hWnd, ID_FILE_PRINT), false);
  EXPECT_FALSE(host.ChooseMenuItem(frame.m_hWnd, ID_FILE_PRINT));
  // The same item is chosen again after being enabled, so the greying alone accounts for the
  // earlier refusal.
  host.EnableMenuItem(frame.m_hWnd, ID_FILE_PRINT, true);
  host.CheckMenuItem(frame.m_hWnd, ID_FILE_NEW, true);
  EXPECT_TRUE(host.ChooseMenuItem(frame.m_hWnd, ID_FILE_PRINT));
  EXPECT_FALSE(host.ChooseMenuItem(frame.m_hWnd, ID_APP_ABOUT)); // not on the menu
  EXPECT_EQ(host.IsMenuItemChecked(frame.m_hWnd, ID_FILE_NEW), true);
  // An item not on the menu has no state, which is different from the false of a greyed one.
  EXPECT_EQ(host.IsMenuItemEnabled(frame.m_hWnd, ID_APP_ABOUT), std::nullopt);

  // The refused Print adds a press and a popup, the accepted one a press, a popup and a command.
  // About adds nothing, not even the press.
  std::vector<UINT> messages;
  for (const MSG& m : frame.log)
    messages.push_back(m.message);
  // Each choice starts with the press on the menu bar, a greyed item's too.
  EXPECT_THAT(messages, ElementsAre(WM_NCLBUTTONDOWN, WM_INITMENUPOPUP, WM_NCLBUTTONDOWN,
                                    WM_INITMENUPOPUP, WM_COMMAND));
  EXPECT_EQ(frame.log[0].wParam, WPARAM{5}) << "HTMENU";
  EXPECT_EQ(frame.log[1].lParam, 0);
  EXPECT_EQ(frame.log[4].wParam, WPARAM{ID_FILE_PRINT});
}

TEST_F(MenuFrameTest, APressThatPreTranslationTakesOpensNoMenuAndClicksNoToolButton) {
  host.SetToolBar(frame.m_hWnd, {nullptr, 16, 15, {{ID_FILE_NEW, "New"}}});
  host.EnableMenuItem(frame.m_hWnd, ID_FILE_PRINT, true);
  host.RunPending();
  // Returning true takes the message before it is dispatched. Both kinds of press are covered:
  // menus start from the non-client one, tool buttons from the client one.
  frame.preTranslate = [](const MSG& m) {
    return m.message == WM_NCLBUTTONDOWN || m.message == WM_LBUTTONDOWN;
  };
  frame.log.clear();
  EXPECT_FALSE(host.ChooseMenuItem(frame.m_hWnd, ID_FILE_PRINT));
  EXPECT_FALSE(host.ClickToolButton(frame.m_hWnd, ID_FILE_NEW));
  EXPECT_TRUE(frame.Seen(WM_INITMENUPOPUP).empty());
  EXPECT_TRUE(frame.Seen(WM_COMMAND).empty());
}

TEST_F(HostTest, ToolButtonsClickOnlyWhenEnabled) {
  LogWnd frame;
  ASSERT_TRUE(frame.Make(0, 0, 400, 300, WS_POPUP | WS_VISIBLE));
  // The entry with id 0 is a separator between the two buttons.
  host.SetToolBar(frame.m_hWnd,
                  {nullptr, 16, 15, {{ID_FILE_NEW, "New"}, {0, ""}, {ID_FILE_PRINT, "Print"}}});
  host.EnableToolButton(frame.m_hWnd, ID_FILE_PRINT, false);
  host.RunPending();
  frame.log.clear();
  EXPECT_TRUE(host.ClickToolButton(frame.m_hWnd, ID_FILE_NEW));
  EXPECT_FALSE(host.ClickToolButton(frame.m_hWnd, ID_FILE_PRINT));
  EXPECT_FALSE(host.ClickToolButton(frame.m_hWnd, 0)); // a separator
  EXPECT_EQ(host.IsToolButtonEnabled(frame.m_hWnd, ID_FILE_NEW), true);
  // The greyed button and the separator were pressed too, yet one command in all was sent.
  ASSERT_EQ(frame.Seen(WM_COMMAND).size(), 1u);
  EXPECT_EQ(frame.Seen(WM_COMMAND)[0].wParam, WPARAM{ID_FILE_NEW});
  // Every click is a press on the bar first, a greyed button's too; the command comes after.
  EXPECT_EQ(frame.Seen(WM_LBUTTONDOWN).size(), 3u);
  ASSERT_GE(frame.log.size(), 2u);
  EXPECT_EQ(frame.log[0].message, WM_LBUTTONDOWN);
  EXPECT_EQ(frame.log[1].message, WM_COMMAND);
  EXPECT_TRUE(host.Window(frame.m_hWnd).toolBarShown);
}

TEST_F(HostTest, StatusPanesTakeTextAndAMissingPaneIsAFailure) {
  LogWnd frame;
  ASSERT_TRUE(frame.Make(0, 0, 400, 300, WS_POPUP | WS_VISIBLE));
  host.SetStatusPanes(frame.m_hWnd, {"Ready", "", ""});
  host.SetStatusText(frame.m_hWnd, 1, "CAP");
  EXPECT_THAT(host.Window(frame.m_hWnd).statusPanes, ElementsAre("Ready", "CAP", ""));
  host.ShowBar(frame.m_hWnd, false, false);
  EXPECT_FALSE(host.Window(frame.m_hWnd).statusBarShown);
  // The three panes are numbered 0 to 2, so this write has nowhere to go and is noted as a failure
  // instead.
  host.SetStatusText(frame.m_hWnd, 3, "NUM");
  EXPECT_THAT(host.TakeFailures(), ElementsAre("status pane 3 does not exist"));
}

TEST_F(HostTest, RunCallsTheMainLoopScriptUntilQuit) {
  int ran = 0;
  host.SetMainLoop([&](HeadlessHost& h) {
    ++ran;
    h.Quit();
  });
  // Returns once the script has asked to quit; the count shows that the script was called a single
  // time.
  host.Run();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(host.QuitRequested());
}

TEST_F(HostTest, AMainLoopScriptThatDoesNotQuitIsAFailure) {
  host.SetMainLoop([](HeadlessHost&) {});
  // Run comes back even though nobody quit, and reports that instead of waiting forever.
  host.Run();
  EXPECT_THAT(host.TakeFailures(), ElementsAre("the main loop was left running"));
}

TEST_F(HostTest, AWindowThatKeepsAskingForPaintsDoesNotHangTheLoop) {
  LogWnd wnd;
  // Each paint asks for the next one, so the pending work can never run out. The host has to give
  // up by itself, and says so in the failure taken below.
  wnd.onPaint = [&](Surface&) { wnd.Invalidate(FALSE); };
  ASSERT_TRUE(wnd.Make(0, 0, 4, 4));
  host.RunPending();
  EXPECT_THAT(host.TakeFailures(), ElementsAre(testing::HasSubstr("never settles")));
}

} // namespace
