// Printing the spread: one page at the logical coordinates taken as printer pixels, through the
// print dialog or straight to the printer, the preview, a cancelled dialog and no printer.
#include "tests/view/spread_fixture.h"

#include "platform/ui/StandardIds.h"

namespace spreadtest {
namespace {

constexpr CSize kClient{640, 480};
constexpr CSize kPage{2400, 3300};
// The spread's extent on a page, inclusive: 1450 + 120 across, 1315 + 202 down at most.
constexpr CRect kSpreadOnPage{800, 685, 1571, 1518};

class SpreadPrintTest : public SpreadTest {
protected:
  SpreadPrintTest() {
    ChooseSubject();
    Deal({1, 0, 1, 0, 1, 1, 0, 0, 1, 0});
    RevealAll();
    host.SetPageSize(kPage);
    host.RunPending();
  }
  // Prints (or previews) from the view as the menu would.
  void Run(UINT command, platform::PrintOutcome outcome = platform::PrintOutcome::Printed) {
    host.SetPrintOutcome(outcome);
    EXPECT_TRUE(host.Command(window.view->m_hWnd, command));
  }

  SpreadWindow window{kClient};
};

// Every pixel outside the spread's extent is the page's white.
std::string BlankOutside(const Surface& page, const CRect& extent) {
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x)
      if (!extent.PtInRect({x, y}) && page.at(x, y) != kWhite)
        return "ink at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return {};
}

struct PrintCommand {
  UINT id;
  bool dialogShown;
};

std::ostream& operator<<(std::ostream& os, const PrintCommand& c) {
  return os << "command " << c.id;
}

class SpreadPrintCommandTest : public SpreadPrintTest,
                               public testing::WithParamInterface<PrintCommand> {};

TEST_P(SpreadPrintCommandTest, PrintsOnePageUnshiftedAndUnscaled) {
  window.view->raiseMode = V::RaiseSubject;
  // Scrolled far from home: the page does not follow the window.
  window.view->ScrollToPosition({1200, 1215});
  host.RunPending();

  Run(GetParam().id);
  ASSERT_EQ(host.Prints().size(), 1u);
  const platform::PrintRecord& job = host.Prints()[0];
  EXPECT_EQ(job.dialogShown, GetParam().dialogShown);
  ASSERT_EQ(job.pages.size(), 1u);
  const Surface& page = job.pages[0];
  EXPECT_EQ(Diff(page, ExpectedSpread(kPage, {}, V::RaiseSubject)), "");
  const Surface subject = Decoded(theDeck.GetDisplayBitmap(0));
  EXPECT_EQ(Diff(Block(page, {1000, 1000}, {subject.width, subject.height}), subject), "");
  EXPECT_EQ(BlankOutside(page, kSpreadOnPage), "");
  // The window is left as it was.
  EXPECT_EQ(window.view->GetScrollPosition(), CPoint(1200, 1215));
  EXPECT_TRUE(host.MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, SpreadPrintCommandTest,
                         testing::Values(PrintCommand{ID_FILE_PRINT, true},
                                         PrintCommand{ID_FILE_PRINT_DIRECT, false}));

TEST_F(SpreadPrintTest, PreviewShowsThePrintedPage) {
  Run(ID_FILE_PRINT_PREVIEW);
  EXPECT_TRUE(host.Prints().empty());
  ASSERT_EQ(host.Previews().size(), 1u);
  ASSERT_EQ(host.Previews()[0].pages.size(), 1u);
  EXPECT_EQ(Diff(host.Previews()[0].pages[0], ExpectedSpread(kPage, {}, V::RaiseNone)), "");
}

// The page is the page of a screen of scale 1 whatever the screen: the print stays unscaled, from
// the 1:1 pictures, while the window shows the twice-size ones.
TEST_F(SpreadPrintTest, OnADenserScreenThePageStaysAsAtScaleOne) {
  host.SetScale(2.0);
  window.view->Invalidate();
  host.RunPending();
  EXPECT_EQ(ScreenOf(host, *window.view).scale, 2.0);
  Run(ID_FILE_PRINT_DIRECT);
  ASSERT_EQ(host.Prints().size(), 1u);
  ASSERT_EQ(host.Prints()[0].pages.size(), 1u);
  EXPECT_EQ(Diff(host.Prints()[0].pages[0], ExpectedSpread(kPage, {}, V::RaiseNone)), "");
}

TEST_F(SpreadPrintTest, ACancelledDialogPrintsNothing) {
  Run(ID_FILE_PRINT, platform::PrintOutcome::Cancelled);
  ASSERT_EQ(host.Prints().size(), 1u);
  EXPECT_TRUE(host.Prints()[0].pages.empty());
  EXPECT_TRUE(host.MessageBoxes().empty());
}

TEST_F(SpreadPrintTest, WithoutAPrinterTheUserIsToldSo) {
  Run(ID_FILE_PRINT_DIRECT, platform::PrintOutcome::NoPrinter);
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  const auto& box = host.MessageBoxes()[0];
  EXPECT_EQ(box.text, "There is no printer to print on.");
  EXPECT_EQ(box.caption, platform::AfxFindString(AFX_IDS_APP_TITLE).value_or("(no title)"));
  EXPECT_EQ(box.owner, window.view->m_hWnd);
  EXPECT_TRUE(host.Prints()[0].pages.empty());
}

} // namespace
} // namespace spreadtest
