// What the headless host answers by script and records: modal dialogs, message boxes, file
// dialogs, printing, the profile and the main loop, and the failures when a script is missing,
// wrong or never used.
#include "headless_host_fixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using hosttest::HostTest;
using hosttest::ModalWnd;
using platform::HeadlessHost;
using testing::ElementsAre;
using uitest::LogWnd;

// The script runs inside dlg.Run(), so the checks within it see the dialog while it is open, and
// those after it see what is left once the loop has ended.
TEST_F(HostTest, AScriptDrivesTheDialogAndEndsIt) {
  ModalWnd dlg;
  LogWnd controls[2];
  MakeDialog(dlg, controls);
  dlg.Invalidate(); // waits for the loop
  std::vector<HWND> seen;
  // This only queues the script. The lambda captures seen and dlg.Run() calls it later, so
  // whatever a script captures must live until the loop has returned.
  host.ExpectModal("Questions", [&](HeadlessHost& h, HWND d) {
    seen.push_back(d);
    EXPECT_NE(h.Screen(d), nullptr) << "painted when the loop started";
    EXPECT_THAT(h.ModalDialogs(), ElementsAre(d));
    h.AdvanceTime(100);
    // The click ends the loop: one WM_LBUTTONDOWN reaches controls[0], and the dialog sees no
    // WM_CLOSE, which is what tells this ending from a dialog the host had to close.
    EXPECT_TRUE(h.ClickControl(d, IDOK));
  });
  dlg.Run();
  EXPECT_THAT(seen, ElementsAre(dlg.m_hWnd));
  EXPECT_TRUE(host.ModalDialogs().empty());
  EXPECT_EQ(controls[0].Seen(WM_LBUTTONDOWN).size(), 1u);
  EXPECT_TRUE(dlg.Seen(WM_CLOSE).empty());
}

// When script is false nothing is queued and matching must be false too, since matching alone
// decides how many runs are expected. The text in failure need only be part of the first failure.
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
    // A script can be keyed by template number as well as by title. 181 fits the dialog that
    // MakeDialog builds, so ran becomes 1; 999 does not, so the script is passed over and ran
    // stays 0.
    host.ExpectModal(GetParam().matching ? 181 : 999, [&](HeadlessHost&, HWND) { ++ran; });
  }
  dlg.Run(); // returns, never hangs
  EXPECT_EQ(dlg.Seen(WM_CLOSE).size(), 1u);
  EXPECT_EQ(ran, GetParam().matching ? 1 : 0);
  const auto failures = host.TakeFailures();
  // Fatal, because failures[0] is read next. Only the first failure is compared, so a case may
  // bring more than one.
  ASSERT_FALSE(failures.empty());
  EXPECT_THAT(failures[0], testing::HasSubstr(GetParam().failure));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftOpenTest,
    testing::Values(LeftOpenCase{"ScriptReturns", true, true, "dialog 'Questions' left open"},
                    LeftOpenCase{"NoScript", false, false, "dialog 'Questions' left open"},
                    LeftOpenCase{"OtherDialogExpected", true, false, "template 999 was expected"}),
    [](const auto& info) { return std::string(info.param.name); });

// Scripts are taken in the order they were queued, so both must be queued before outer.Run(). The
// first opens the inner dialog, whose Run() takes the second before the first goes on.
TEST_F(HostTest, NestedDialogsTakeTheNextScripts) {
  ModalWnd outer;
  ModalWnd inner;
  LogWnd outerControls[2];
  LogWnd innerControls[2];
  MakeDialog(outer, outerControls);
  std::vector<std::string> order;
  host.ExpectModal([&](HeadlessHost& h, HWND d) {
    order.push_back("outer");
    MakeDialog(inner, innerControls, &outer);
    // The title must be set before Run(), because the second script is matched against "Inner".
    inner.SetWindowText("Inner");
    inner.Run();
    // The inner loop has returned by now, so only the outer dialog is still listed; inside the
    // inner script there were two.
    EXPECT_THAT(h.ModalDialogs(), ElementsAre(d));
    order.push_back("outer again");
    h.CloseBox(d);
  });
  host.ExpectModal("Inner", [&](HeadlessHost& h, HWND d) {
    EXPECT_EQ(h.ModalDialogs().size(), 2u);
    // No answer was queued, so the box falls back to IDOK. It is still recorded, which the count
    // at the end relies on.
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
  // The request to end is remembered for a loop that has not started yet, so the Run() that
  // follows has nothing to wait for.
  host.EndModalLoop(dlg.m_hWnd);
  dlg.Run(); // no script taken, no failure
  EXPECT_TRUE(dlg.Seen(WM_CLOSE).empty());
}

TEST_F(HostTest, UnusedScriptsAndAnswersAreFailures) {
  host.ExpectModal("Never", [](HeadlessHost&, HWND) {});
  host.AnswerMessageBox(IDCANCEL);
  host.AnswerFileDialog("a.tarot");
  // TakeFailures reports the leftovers and empties the list in one go, so Failures() is empty
  // right after. Exactly three entries are expected, one for each unused item.
  EXPECT_THAT(host.TakeFailures(),
              ElementsAre(testing::HasSubstr("'Never' was expected but never opened"),
                          testing::HasSubstr("message-box"), testing::HasSubstr("file-dialog")));
  EXPECT_TRUE(host.Failures().empty());
}

TEST_F(HostTest, MessageBoxesAreRecordedAndAnsweredInOrder) {
  host.AnswerMessageBox(IDCANCEL);
  // An answer can be a function of the box's record. It is used for the second box, whose text
  // gives 6; had it been called for another box, the result would be 7.
  host.AnswerMessageBox([](HeadlessHost&, const platform::MessageBoxRecord& r) {
    return r.text == "Second" ? 6 : 7;
  });
  EXPECT_EQ(host.MessageBox({}, "First", "Quorvel", MB_OK), IDCANCEL);
  EXPECT_EQ(host.MessageBox({}, "Second", "Quorvel", MB_ICONEXCLAMATION), 6);
  // Both answers are used up by now, so this box gets the default, IDOK.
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
  // The one queued path went to the first call, so this one counts as cancelled. Both requests are
  // recorded all the same.
  EXPECT_EQ(host.ChooseFile({}, request), std::nullopt);
  ASSERT_EQ(host.FileDialogs().size(), 2u);
  EXPECT_EQ(host.FileDialogs()[0].request.title, "Open");
}

// The number of pages expected in the record: the job's 2 when printed, and 0 for the other
// outcomes.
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
                           // With pages of 30 by 40, (29, 39) is the last pixel. It is already
                           // white before the callback has drawn anything.
                           EXPECT_EQ(page.at(29, 39), 0xFFFFFFu);
                           // The number is left in the corner pixel so that the loop below can
                           // match each stored page with the call that drew it: pages[0] must hold
                           // 1 and pages[1] must hold 2.
                           page.at(0, 0) = static_cast<std::uint32_t>(number);
                           rendered.push_back(number);
                         }};
  EXPECT_EQ(host.Print({}, job, true), GetParam().outcome);
  // A job that is cancelled or finds no printer still leaves a record, with its title and
  // dialogShown but no pages.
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
  // No page size was set, so these are the host's defaults. The pixel beside the drawn one shows
  // that the page began white.
  EXPECT_EQ(page.width, 2400);
  EXPECT_EQ(page.height, 3300);
  EXPECT_EQ(page.at(5, 5), 0u);
  EXPECT_EQ(page.at(6, 5), 0xFFFFFFu);
}

TEST_F(HostTest, ProfileKeepsWhatWasFlushedWhenAFlushFails) {
  platform::ProfileStore& profile = host.Profile();
  profile.WriteString("Recent File List", "File1", "a.tarot");
  EXPECT_TRUE(profile.Flush());
  // GetProfile() reaches the same store as profile, with the test's controls added. From here a
  // flush fails but leaves the current contents and the last flushed copy as they were.
  host.GetProfile().SetFlushSucceeds(false);
  profile.WriteString("Recent File List", "File1", "b.tarot");
  profile.Remove("Recent File List", "File2"); // absent: nothing happens
  EXPECT_FALSE(profile.Flush());
  EXPECT_EQ(profile.GetString("Recent File List", "File1"), "b.tarot");
  EXPECT_EQ(host.GetProfile().GetFlushed().at("Recent File List").at("File1"), "a.tarot");
  profile.Remove("Recent File List", "File1");
  EXPECT_EQ(profile.GetString("Recent File List", "File1"), std::nullopt);
  // Removing the last key takes its section away too, or an empty "Recent File List" would remain
  // here.
  EXPECT_TRUE(host.GetProfile().GetContents().empty());
  // Failed flushes count as well: one that worked and one that did not make 2.
  EXPECT_EQ(host.GetProfile().FlushCount(), 2);
}

TEST_F(HostTest, RunCallsTheMainLoopScriptUntilQuit) {
  int ran = 0;
  host.SetMainLoop([&](HeadlessHost& h) {
    ++ran;
    h.Quit();
  });
  host.Run();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(host.QuitRequested());
}

TEST_F(HostTest, AMainLoopScriptThatDoesNotQuitIsAFailure) {
  host.SetMainLoop([](HeadlessHost&) {});
  // Run() comes back even though nothing asked it to quit, and the failure text must match in
  // full.
  host.Run();
  EXPECT_THAT(host.TakeFailures(), ElementsAre("the main loop was left running"));
}

} // namespace
