// CView on its own: commands to the view before its document, updates that repaint with
// erasing, the printing steps in their order, and a view that goes with its window.
#include "platform/gdi/DC.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Document.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StandardIds.h"
#include "tests/platform/headless_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tests a scrolling view with its document and frame in a headless host: who gets a command, when
// it repaints, and in what order a print job calls it. StepView writes each call into a log that
// the tests compare as a whole, and TestDocument logs the commands that reach it. A command goes
// to the view's message map first and to the document's only if the view has no handler. The log
// must be cleared after any paint that a test does not mean to check.
constexpr UINT ID_ONLY_DOCUMENT = ID_FILE_SAVE;
constexpr UINT ID_NOBODY = ID_EDIT_COPY;

class TestDocument : public CDocument {
public:
  // The view handles the same command, so in these tests this entry must not appear.
  void OnPrint() { handled.push_back("document print"); }
  void OnSave() { handled.push_back("document save"); }
  std::vector<std::string> handled;

protected:
  const platform::MessageMap* GetMessageMap() const override {
    static constexpr std::array entries = {
        ON_COMMAND<&TestDocument::OnPrint>(ID_FILE_PRINT),
        ON_COMMAND<&TestDocument::OnSave>(ID_ONLY_DOCUMENT),
    };
    static const platform::MessageMap map{CDocument::GetThisMessageMap(), entries};
    return &map;
  }
};

// Logs the printing steps and paints one mark per page where OnPrepareDC left the origin.
class StepView : public CScrollView {
public:
  void OnDraw(CDC* pDC) override {
    steps.push_back(pDC->IsPrinting() ? "draw on the printer" : "draw on the screen");
    // The colour is blue, given here as a COLORREF and read back from the page as 0x0000FF.
    pDC->FillSolidRect(100, 100, 10, 10, RGB(0, 0, 255));
  }
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
    // Logged before anything can refuse, so a cancelled or refused job still shows this step.
    steps.push_back(pInfo->m_bPreview ? "prepare preview" : "prepare");
    // With 0 the range stays unset and the job has one page. The range must be set before
    // DoPreparePrinting is called.
    if (pages) pInfo->SetMaxPage(pages);
    // When printing is not allowed, the short circuit skips DoPreparePrinting and the host never
    // hears of the job.
    return allowPrinting && DoPreparePrinting(pInfo);
  }
  void OnBeginPrinting(CDC*, CPrintInfo*) override { steps.push_back("begin"); }
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override {
    // The base call sets the origin for the page or the scrolled window, so it must run even
    // though only the printing calls, those with an info, are logged.
    CScrollView::OnPrepareDC(pDC, pInfo);
    if (pInfo) steps.push_back("page " + std::to_string(pInfo->m_nCurPage));
  }
  void OnEndPrinting(CDC*, CPrintInfo*) override { steps.push_back("end"); }

  std::vector<std::string> steps;
  UINT pages = 0;
  bool allowPrinting = true;

protected:
  const platform::MessageMap* GetMessageMap() const override {
    static constexpr std::array entries = {
        ON_COMMAND<&CView::OnFilePrint>(ID_FILE_PRINT),
        ON_COMMAND<&CView::OnFilePrintPreview>(ID_FILE_PRINT_PREVIEW),
    };
    static const platform::MessageMap map{CScrollView::GetThisMessageMap(), entries};
    return &map;
  }
};

class ViewTest : public testing::Test {
protected:
  // Builds the frame, the view as its child and the link to the document, then runs the first
  // paint and clears the log, so each test starts with a valid view and no steps.
  ViewTest() : view(new StepView) {
    frame.CreateEx(0, "", "Frame", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, HWND{}, 0);
    view->Create("", "", WS_VISIBLE, CRect(0, 0, 300, 200), &frame, AFX_IDW_PANE_FIRST);
    document.AddView(view);
    host.RunPending();
    view->steps.clear();
  }
  void TearDown() override { ExpectNoHostFailures(host); }

  // Members are destroyed in reverse order, so the frame goes before the document and the host
  // outlives both.
  platform::HeadlessHost host;
  TestDocument document;
  CWnd frame;
  StepView* view; // deletes itself with its window
};

TEST_F(ViewTest, IsAChildCanvasOfItsFrame) {
  EXPECT_EQ(host.Window(view->m_hWnd).kind(), platform::WindowKind::View);
  EXPECT_TRUE(view->GetStyle() & WS_CHILD);
  EXPECT_EQ(view->GetParent(), &frame);
  EXPECT_EQ(view->GetDocument(), &document);
}

TEST_F(ViewTest, TheViewHandlesACommandBeforeItsDocument) {
  EXPECT_TRUE(view->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr));
  EXPECT_TRUE(document.handled.empty());
  EXPECT_EQ(host.Prints().size(), 1u);

  // The view's own map has no entry for this command, so it passes on to the document.
  EXPECT_TRUE(view->OnCmdMsg(ID_ONLY_DOCUMENT, CN_COMMAND, nullptr));
  EXPECT_EQ(document.handled, std::vector<std::string>{"document save"});

  EXPECT_FALSE(view->OnCmdMsg(ID_NOBODY, CN_COMMAND, nullptr));
}

TEST_F(ViewTest, ACommandNobodyHandlesIsDisabled) {
  struct Case {
    UINT id;
    bool enabled;
  };
  for (const Case c :
       {Case{ID_FILE_PRINT, true}, Case{ID_ONLY_DOCUMENT, true}, Case{ID_NOBODY, false}}) {
    // No handler sets the state here: a command is enabled when the view or its document has a
    // handler for it, and disabled otherwise.
    CCmdUI ui(c.id);
    ui.DoUpdate(*view);
    EXPECT_EQ(ui.IsEnabled(), c.enabled) << "command " << c.id;
  }
  EXPECT_TRUE(document.handled.empty()); // asking runs nothing
}

TEST_F(ViewTest, UpdatesRepaintTheWholeViewErasingIt) {
  ASSERT_FALSE(view->IsInvalid());
  view->OnInitialUpdate();
  EXPECT_TRUE(view->IsInvalid());
  EXPECT_TRUE(view->IsErasePending());
  host.RunPending();
  // Drops the paint of OnInitialUpdate, so the log below holds only the one drawn for
  // UpdateAllViews.
  view->steps.clear();

  document.UpdateAllViews(nullptr);
  EXPECT_TRUE(view->IsErasePending());
  host.RunPending();
  EXPECT_EQ(view->steps, std::vector<std::string>{"draw on the screen"});

  // The sender is not told of its own change.
  document.UpdateAllViews(view);
  EXPECT_FALSE(view->IsInvalid());
}

TEST_F(ViewTest, PrintingRunsItsStepsInOrder) {
  view->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr);
  // Begin and end enclose the pages, and OnPrepareDC comes before OnDraw, because the drawing
  // relies on the origin it sets.
  EXPECT_EQ(view->steps,
            (std::vector<std::string>{"prepare", "begin", "page 1", "draw on the printer", "end"}));
  ASSERT_EQ(host.Prints().size(), 1u);
  ASSERT_EQ(host.Prints()[0].pages.size(), 1u);
  // The mark lies at its logical point: a page is never scrolled.
  EXPECT_EQ(host.Prints()[0].pages[0].at(100, 100), 0x0000FFu);
}

TEST_F(ViewTest, ASetPageRangePrintsEveryPage) {
  view->pages = 3;
  view->OnCmdMsg(ID_FILE_PRINT_PREVIEW, CN_COMMAND, nullptr);
  // Each page is prepared and drawn in turn, while begin and end run once for the whole job. A
  // preview takes the same path as a print but is recorded apart from it.
  EXPECT_EQ(view->steps, (std::vector<std::string>{
                             "prepare preview", "begin", "page 1", "draw on the printer", "page 2",
                             "draw on the printer", "page 3", "draw on the printer", "end"}));
  ASSERT_EQ(host.Previews().size(), 1u);
  EXPECT_EQ(host.Previews()[0].pages.size(), 3u);
}

TEST_F(ViewTest, ACancelledOrRefusedJobBeginsNothing) {
  host.SetPrintOutcome(platform::PrintOutcome::Cancelled);
  view->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr);
  // The host cancels after the prepare step, so no begin is logged, and no end either: the two
  // come as a pair.
  EXPECT_EQ(view->steps, std::vector<std::string>{"prepare"});

  view->steps.clear();
  view->allowPrinting = false;
  view->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr);
  EXPECT_EQ(view->steps, std::vector<std::string>{"prepare"});
  // The one entry is the cancelled job, which the host does record.
  EXPECT_EQ(host.Prints().size(), 1u); // the refused one never reached the host
}

// A window closed while the pages render would take the printing view with it.
TEST_F(ViewTest, ItsWindowTakesNoInputWhileAJobPrints) {
  view->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr);
  ASSERT_EQ(host.Prints().size(), 1u);
  EXPECT_FALSE(host.Prints()[0].ownerTookInput);
  // Input is given back once the job is done.
  EXPECT_TRUE(frame.IsWindowEnabled());

  // A window disabled before stays so.
  frame.EnableWindow(FALSE);
  view->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr);
  EXPECT_FALSE(frame.IsWindowEnabled());
}

TEST_F(ViewTest, AViewGoesWithItsWindowAndLeavesItsDocument) {
  view->DestroyWindow();
  // The view deletes itself with its window, so the pointer must not be used from here on; the
  // document has to have dropped it as well.
  EXPECT_TRUE(document.GetViews().empty());
}

TEST(PrintInfo, OnePageUnlessARangeIsSet) {
  CPrintInfo info;
  EXPECT_EQ(info.GetPageCount(), 1);
  info.SetMaxPage(4);
  EXPECT_EQ(info.GetPageCount(), 4);
  // The count runs from first to last page, both included: 4 - 1 + 1 = 4 above, and here 4 - 5 + 1
  // = 0, an empty range rather than a negative one.
  info.SetMinPage(5);
  EXPECT_EQ(info.GetPageCount(), 0);
}

} // namespace
