// The shuffle dialog: a step every 200 ms of the clock, full at two seconds, then over again.
#include "tests/platform/dialog_fixture.h"

#include "reading/ShuffleDlg.h"
#include "res/resource.h"

namespace {

using platform::HeadlessHost;

using ShuffleDialogTest = DialogFixture;

TEST_F(ShuffleDialogTest, TheBarCyclesWhileTheDialogIsOpen) {
  CShuffleDlg dlg;
  std::vector<int> shown, kept;
  HWND dialog;
  host.ExpectModal(IDD_SHUFFLE, [&](HeadlessHost& h, HWND d) {
    dialog = d;
    const HWND bar = h.FindControl(d, IDC_PROGRESS);
    EXPECT_EQ(h.Window(bar).progress, (platform::ProgressState{0, 100, 0}));
    EXPECT_TRUE(h.IsTimerSet(d, 1));
    h.AdvanceTime(199);
    EXPECT_EQ(h.Window(bar).progress.pos, 0) << "no tick before 200 ms";
    h.AdvanceTime(1);
    for (int tick = 1; tick <= 13; ++tick) {
      shown.push_back(h.Window(bar).progress.pos);
      kept.push_back(dlg.progress.GetPos());
      h.AdvanceTime(200);
    }
    h.ClickControl(d, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // Ticks at 200 ms to 2600 ms: full at 2000 ms, empty at 2200 ms, then on again.
  const std::vector<int> expected{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0, 10, 20};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(kept, expected);
  // The timer went with the window.
  EXPECT_FALSE(host.IsTimerSet(dialog, 1));
  EXPECT_FALSE(dlg.progress.m_hWnd);
}

TEST_F(ShuffleDialogTest, EveryOpeningStartsAnEmptyBarAndEscapeClosesIt) {
  CShuffleDlg dlg;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    host.ExpectModal(IDD_SHUFFLE, [&](HeadlessHost& h, HWND d) {
      const HWND bar = h.FindControl(d, IDC_PROGRESS);
      EXPECT_EQ(h.Window(bar).progress.pos, 0);
      h.AdvanceTime(1000);
      EXPECT_EQ(h.Window(bar).progress.pos, 50);
      h.PressKey(d, VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }
}

} // namespace
