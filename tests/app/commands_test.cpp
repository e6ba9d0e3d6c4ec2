// The running program: File New and Open, the recent files, the tool bar and its prompts, the
// keys, the About box, and the splash giving way to the first key.
#include "program_fixture.h"

#include "view/QuorvelView.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using apptest::MenuOf;
using apptest::ProgramTest;
using platform::WindowKind;
using testing::ElementsAre;

// The items of the main frame's File popup, by text.
std::vector<std::string> FileItems(const platform::HeadlessWindow& frame) {
  std::vector<std::string> texts;
  for (const auto& item : frame.menu->popups.front().items)
    texts.push_back(item.separator ? "-" : item.text);
  return texts;
}

// Runs the whole program on a headless host: RunProgram starts it with the given arguments, and
// the lambda then presses keys, sends commands and reads the windows' state. With no file among
// the arguments, a first spread, Quorve1, is already open when the lambda begins. Checks placed
// after RunProgram look at what the finished run left behind.
class RunningTest : public ProgramTest {
protected:
  // Brings back menu 128, which alone has the View popup, Print Setup and the recent files; while
  // a spread is active the frame shows menu 129.
  void CloseAllSpreads() {
    for (HWND child : Spreads())
      host().CloseBox(child);
  }
};

TEST_F(RunningTest, FileNewOpensQuorve2MaximisedAndActive) {
  RunProgram({"--nosplash"}, [&] {
    host().PressKey(ActiveView(), 'N', KF_CONTROL);
    EXPECT_THAT(SpreadTitles(), ElementsAre("Quorve1", "Quorve2"));
    const HWND second = Spreads().back();
    EXPECT_TRUE(host().Window(second).maximized);
    EXPECT_EQ(host().ActiveChild(MainFrame()), second);
    // The count goes on after a window closes.
    host().CloseBox(second);
    // Sent as a command this time instead of a key, so both ways to a new window are covered.
    host().Command(MainFrame(), ID_FILE_NEW);
    EXPECT_THAT(SpreadTitles(), ElementsAre("Quorve1", "Quorve3"));
  });
}

// All windows show the one deck: a second window copies the blocks the first drew.
TEST_F(RunningTest, SpreadWindowsDrawFromTheApplicationsOneCacheOfCards) {
  RunProgram({"--nosplash"}, [&] {
    CCardCache& cards = static_cast<CQuorvelApp*>(AfxGetApp())->GetCardCache();
    // The address of the pixels serves as the block's identity: if it is the same after the second
    // window has painted, the block was neither drawn again nor replaced. The lookup is repeated
    // on each call so that a replaced block would show.
    auto blankPixels = [&]() -> const std::uint32_t* {
      CBitmap* blank = cards.Find(IDB_BLANK_SLOT, CQuorvelView::Upright, 1.0);
      return blank ? blank->GetSurface()->pixels.data() : nullptr;
    };
    host().Paint(ActiveView());
    const std::uint32_t* first = blankPixels();
    ASSERT_NE(first, nullptr) << "the first window's paint keeps its blocks with the application";
    host().PressKey(ActiveView(), 'N', KF_CONTROL);
    ASSERT_EQ(Spreads().size(), 2u);
    host().Paint(ActiveView());
    EXPECT_EQ(blankPixels(), first) << "the second window drew the block the first kept";
    // ActiveView() now means the second window's view, so the first one has to be found through
    // its spread.
    const HWND firstView = host().FindWindows(WindowKind::View, Spreads().front()).front();
    ASSERT_NE(host().Screen(firstView), nullptr);
    EXPECT_EQ(host().Screen(ActiveView())->pixels, host().Screen(firstView)->pixels);
  });
}

TEST_F(RunningTest, FileOpenTakesAnyFileReadsNothingAndTitlesTheWindowAfterIt) {
  apptest::TempDir dir("open");
  const std::string file = dir.Write("any name.txt", "not a reading at all");
  RunProgram({"--nosplash"}, [&] {
    // The answer must be waiting before the key is pressed, because the file dialog opens and is
    // answered while PressKey runs.
    host().AnswerFileDialog(file);
    host().PressKey(ActiveView(), 'O', KF_CONTROL);
    ASSERT_EQ(host().FileDialogs().size(), 1u);
    const auto& dialog = host().FileDialogs().front().request;
    EXPECT_FALSE(dialog.save);
    EXPECT_EQ(dialog.filter, "All Files (*.*)") << "no filter of the program's own";
    EXPECT_THAT(SpreadTitles(), ElementsAre("Quorve1", "any name.txt"));
  });
  // The text is no valid reading, so an attempt to parse it would be likely to end in a message
  // box; unchanged content and no box show that only the name was used.
  EXPECT_EQ(apptest::ContentOf(file), "not a reading at all");
  EXPECT_TRUE(host().MessageBoxes().empty());
}

TEST_F(RunningTest, RecentFilesShowInMenu128AtMostFourAndComeBackNextTime) {
  apptest::TempDir dir("recent");
  std::vector<std::string> files;
  for (const char* name : {"one", "two", "three", "four", "five"})
    files.push_back(dir.Write(name, name));
  // Menu 128's File popup, its recent-file entries shortened to the names for comparing.
  const auto fileItemsWithNames = [&] {
    std::vector<std::string> texts = FileItems(Main());
    for (auto& text : texts) {
      // A recent entry is "&1 " and a path. The first three characters and whatever follows the
      // last slash are kept, so "&1 /tmp/x/five" becomes "&1 five". Items such as "&Open..." have
      // no slash and stay whole.
      const auto slash = text.find_last_of("/\\");
      if (text.starts_with("&") && slash != std::string::npos)
        text = text.substr(0, 3) + text.substr(slash + 1);
    }
    return texts;
  };

  RunProgram({"--nosplash"}, [&] {
    // All five answers are queued first, and each Open command below takes the next. With room for
    // four, the oldest, "one", drops out and the newest comes first: five, four, three, two.
    for (const auto& file : files)
      host().AnswerFileDialog(file);
    for (std::size_t i = 0; i < files.size(); ++i)
      host().Command(MainFrame(), ID_FILE_OPEN);
    CloseAllSpreads();
    ASSERT_EQ(Main().menu->resourceId, IDR_MAINFRAME);
    EXPECT_THAT(fileItemsWithNames(),
                ElementsAre("&New\tCtrl+N", "&Open...\tCtrl+O", "-", "P&rint Setup...", "-",
                            "&1 five", "&2 four", "&3 three", "&4 two", "-", "E&xit"));
  });
  // The list has to be written out by the end of the run, not just held in memory, or the second
  // run would have nothing to read.
  EXPECT_GE(host().GetProfile().FlushCount(), 1);

  // The next run reads what this one left.
  const auto saved = host().GetProfile().GetFlushed();
  // A new host that gets nothing but the saved profile stands for the next start of the program,
  // so the list can't come from leftover state.
  NewHost(saved);
  RunProgram({"--nosplash"}, [&] {
    CloseAllSpreads();
    EXPECT_THAT(fileItemsWithNames(),
                ElementsAre("&New\tCtrl+N", "&Open...\tCtrl+O", "-", "P&rint Setup...", "-",
                            "&1 five", "&2 four", "&3 three", "&4 two", "-", "E&xit"));
    // An entry opens its file again.
    host().Command(MainFrame(), ID_FILE_MRU_FILE1 + 2);
    // Entries count from ID_FILE_MRU_FILE1 itself, so + 2 is the third one, "&3 three".
    EXPECT_THAT(SpreadTitles(), ElementsAre("three"));
  });
}

TEST_F(RunningTest, MenusFollowTheActiveSpreadWindow) {
  RunProgram({"--nosplash"}, [&] {
    EXPECT_EQ(Main().menu, MenuOf(IDR_QUORVETYPE));
    // No View popup, so the bars can't be toggled from the menu now.
    EXPECT_FALSE(host().ChooseMenuItem(MainFrame(), ID_VIEW_TOOLBAR));
    // The refused menu choice must also have had no effect on the bar.
    EXPECT_TRUE(Main().toolBarShown);

    CloseAllSpreads();
    EXPECT_EQ(Main().menu, MenuOf(IDR_MAINFRAME)) << "no recent files yet: the greyed entry";
    EXPECT_EQ(host().IsMenuItemEnabled(MainFrame(), ID_FILE_MRU_FILE1), false);
    // The same item that was refused above is found now that menu 128 is up. Both bars start out
    // shown, so one choice hides each.
    EXPECT_TRUE(host().ChooseMenuItem(MainFrame(), ID_VIEW_TOOLBAR));
    EXPECT_FALSE(Main().toolBarShown);
    EXPECT_TRUE(host().ChooseMenuItem(MainFrame(), ID_VIEW_STATUS_BAR));
    EXPECT_FALSE(Main().statusBarShown);
  });
}

TEST_F(RunningTest, SpreadWindowsHaveTheirOwnKeysToMoveOnAndToClose) {
  RunProgram({"--nosplash"}, [&] {
    host().PressKey(ActiveView(), 'N', KF_CONTROL);
    host().PressKey(ActiveView(), 'N', KF_CONTROL);
    const std::vector<HWND> spreads = Spreads();
    ASSERT_EQ(spreads.size(), 3u);
    struct Step {
      UINT key;
      LPARAM modifiers;
      std::size_t active; // which spread is active afterwards
    };
    // The steps build on one another, so their order matters. The third spread, index 2, is active
    // at first; the moves then go 2 to 0, 0 to 1, back to 0 and back round to 2, where the last
    // two steps must leave it.
    const Step steps[] = {
        {VK_F6, KF_CONTROL, 0},            // the next one, round from the last
        {VK_TAB, KF_CONTROL, 1},           // the same
        {VK_F6, KF_CONTROL | KF_SHIFT, 0}, // the one before
        {VK_TAB, KF_CONTROL | KF_SHIFT, 2},
        {VK_F6, 0, 2},                   // the pane key of the accelerators: nothing
        {VK_F6, KF_CONTROL | KF_ALT, 2}, // not the MDI key
    };
    for (const auto& [key, modifiers, active] : steps) {
      SCOPED_TRACE(testing::Message() << "key " << key << " modifiers " << modifiers);
      host().PressKey(ActiveView(), key, modifiers);
      EXPECT_EQ(host().ActiveChild(MainFrame()), spreads[active]);
    }
    // Ctrl+F4 closes the active one as its close box does; the one active before takes over.
    host().PressKey(ActiveView(), VK_F4, KF_CONTROL);
    EXPECT_THAT(SpreadTitles(), ElementsAre("Quorve1", "Quorve2"));
    // Spread 0 was active before spread 2 in the steps above, so it takes over, although spread 1
    // is the neighbour of the closed one.
    EXPECT_EQ(host().ActiveChild(MainFrame()), spreads[0]);
    host().PressKey(ActiveView(), VK_F4, KF_CONTROL);
    host().PressKey(ActiveView(), VK_F4, KF_CONTROL);
    EXPECT_TRUE(Spreads().empty());
    EXPECT_EQ(Main().menu, MenuOf(IDR_MAINFRAME));
    EXPECT_EQ(host().IsToolButtonEnabled(MainFrame(), ID_DO_READING), false);
    // Nothing left to close: the main frame stays.
    host().PressKey(MainFrame(), VK_F4, KF_CONTROL);
    EXPECT_TRUE(host().Exists(MainFrame()));
  });
}

TEST_F(RunningTest, TheSpreadKeysWaitWhileADialogRuns) {
  RunProgram({"--nosplash"}, [&] {
    const HWND spread = Spreads().front();
    // The handler is set up before the command because the dialog runs inside Command(), which
    // returns only after the handler has clicked OK.
    host().ExpectModal("About Quorvel", [&](platform::HeadlessHost& h, HWND dialog) {
      // The key is tried on the spread behind the dialog and on the dialog itself; neither may
      // close the spread.
      h.PressKey(spread, VK_F4, KF_CONTROL);
      h.PressKey(dialog, VK_F4, KF_CONTROL);
      EXPECT_THAT(SpreadTitles(), ElementsAre("Quorve1"));
      h.ClickControl(dialog, IDOK);
    });
    host().Command(MainFrame(), ID_APP_ABOUT);
    EXPECT_THAT(SpreadTitles(), ElementsAre("Quorve1"));
  });
}

TEST_F(RunningTest, OnlyTheBarTogglesAreCheckItemsOnEitherMenu) {
  // Every item of every popup, opened as a person opens them: a host shows a check box on the
  // items it is told a check state for, so only the bar toggles may be told one.
  auto expectCheckItems = [&](const std::set<UINT>& checkItems) {
    host().OpenMenu(MainFrame(), -1);
    for (const auto& popup : Main().menu->popups) {
      for (const auto& item : popup.items) {
        if (item.separator) continue;
        SCOPED_TRACE(item.text);
        // This checks both directions: a toggle that isn't checkable fails, and so does any other
        // item that is.
        EXPECT_EQ(host().IsMenuItemCheckable(MainFrame(), item.id), checkItems.count(item.id) != 0);
      }
    }
  };
  RunProgram({"--nosplash"}, [&] {
    // Menu 129 has no View popup, so none of its items may be checkable.
    expectCheckItems({});
    CloseAllSpreads();
    expectCheckItems({ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR});
    // Being checkable doesn't yet mean being checked; the tool bar is shown at the start, so its
    // mark must be on.
    EXPECT_EQ(host().IsMenuItemChecked(MainFrame(), ID_VIEW_TOOLBAR), true);
  });
}

TEST_F(RunningTest, TheReadingButtonIsGreyedWithoutASpreadWindow) {
  RunProgram({"--nosplash"}, [&] {
    CloseAllSpreads();
    EXPECT_EQ(host().IsToolButtonEnabled(MainFrame(), ID_DO_READING), false);
    // The About button is the counterpart: it stays enabled, which shows that the one button is
    // greyed and not the whole bar.
    EXPECT_EQ(host().IsToolButtonEnabled(MainFrame(), ID_APP_ABOUT), true);
    EXPECT_FALSE(host().ClickToolButton(MainFrame(), ID_DO_READING));
  });
}

TEST_F(RunningTest, TheReadingButtonIsEnabledWithASpreadWindow) {
  RunProgram({"--nosplash"}, [&] {
    EXPECT_EQ(host().IsToolButtonEnabled(MainFrame(), ID_DO_READING), true);
    EXPECT_EQ(host().IsMenuItemEnabled(MainFrame(), ID_DO_READING), true);
    CloseAllSpreads();
    // A spread opened after all were closed must enable the button again, so its state has to
    // follow the windows and not just the start of the program.
    host().Command(MainFrame(), ID_FILE_NEW);
    EXPECT_EQ(host().IsToolButtonEnabled(MainFrame(), ID_DO_READING), true);
  });
}

TEST_F(RunningTest, ToolTipsAndPromptsKeepTheirBlanks) {
  RunProgram({"--nosplash"}, [&] {
    const auto& buttons = Main().toolBar->buttons;
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].id, ID_DO_READING);
    // The string " \n Start" is split at the line break and nothing is trimmed, so the tooltip
    // keeps its leading blank and the prompt below its trailing one.
    EXPECT_EQ(buttons[0].tooltip, " Start");
    EXPECT_EQ(buttons[1].id, ID_APP_ABOUT);
    EXPECT_EQ(buttons[1].tooltip, "Help");

    // New and Open have no entry in the string table, so their prompt is empty. The last row, id
    // 0, is no command at all and brings back the idle text.
    const std::pair<UINT, const char*> prompts[] = {
        {ID_DO_READING, "Start the Tarot reading "},
        {ID_APP_ABOUT, "Help "},
        {ID_FILE_PRINT_SETUP, "Change the printer and printing options"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents"},
        {ID_FILE_NEW, ""},
        {ID_FILE_OPEN, ""},
        {ID_FILE_MRU_FILE1, "Open this document"},
        {0, "Ready"},
    };
    for (const auto& [id, prompt] : prompts) {
      host().Hover(MainFrame(), id);
      EXPECT_EQ(Main().statusPanes.at(0), prompt) << id;
    }
  });
}

TEST_F(RunningTest, TheStatusBarShowsTheLockKeys) {
  RunProgram({"--nosplash"}, [&] {
    host().SetKeyToggled(VK_CAPITAL, true);
    host().SetKeyToggled(VK_SCROLL, true);
    // The program gets a turn to notice the toggled keys before the panes are read.
    host().RunPending();
    // The panes are the message, then Caps, Num and Scroll Lock. Num Lock was not switched on, so
    // its pane is empty but keeps its place.
    EXPECT_THAT(Main().statusPanes, ElementsAre("Ready", "CAP", "", "SCRL"));
  });
}

TEST_F(RunningTest, CtrlSLeavesAnOpenedFileAsItWas) {
  apptest::TempDir dir("save");
  const std::string file = dir.Write("kept.qvl", "every byte stays");
  // A file named on the command line opens in place of Quorve1, as the single title below shows.
  RunProgram({"--nosplash", file}, [&] {
    host().PressKey(ActiveView(), 'S', KF_CONTROL);
    EXPECT_TRUE(host().FileDialogs().empty()) << "saved under its own name";
    EXPECT_THAT(SpreadTitles(), ElementsAre("kept.qvl"));
  });
  EXPECT_EQ(apptest::ContentOf(file), "every byte stays");
  EXPECT_TRUE(host().MessageBoxes().empty());
}

TEST_F(RunningTest, EditAndPaneKeysDoNothing) {
  RunProgram({"--nosplash"}, [&] {
    // These are the ten chords of the accelerator table that aren't File commands. The list is
    // written out here, so a key added to the table must be added here as well to be tested.
    const std::pair<UINT, LPARAM> keys[] = {
        {'Z', KF_CONTROL}, {'X', KF_CONTROL},     {'C', KF_CONTROL},       {'V', KF_CONTROL},
        {VK_BACK, KF_ALT}, {VK_DELETE, KF_SHIFT}, {VK_INSERT, KF_CONTROL}, {VK_INSERT, KF_SHIFT},
        {VK_F6, 0},        {VK_F6, KF_SHIFT},
    };
    for (const auto& [key, modifiers] : keys)
      host().PressKey(ActiveView(), key, modifiers);
    EXPECT_THAT(SpreadTitles(), ElementsAre("Quorve1"));
    EXPECT_TRUE(host().ModalDialogs().empty());
  });
  // Besides leaving the windows alone, the keys must not have raised a message, a file dialog or a
  // print job at any time in the run.
  EXPECT_TRUE(host().MessageBoxes().empty());
  EXPECT_TRUE(host().FileDialogs().empty());
  EXPECT_TRUE(host().Prints().empty());
}

TEST_F(RunningTest, TheAboutBoxOpensFromTheMenuAndTheToolBar) {
  int shown = 0;
  // The count proves that the box really opened: checks inside a handler that never ran could not
  // fail. One run for the menu and one for the tool bar make 2.
  const auto pressOk = [&](platform::HeadlessHost& h, HWND dialog) {
    ++shown;
    EXPECT_EQ(h.Window(dialog).title, "About Quorvel");
    h.ClickControl(dialog, IDOK);
  };
  RunProgram({"--nosplash"}, [&] {
    host().ExpectModal(IDD_ABOUTBOX, pressOk);
    EXPECT_TRUE(host().ChooseMenuItem(MainFrame(), ID_APP_ABOUT));
    // The handler is set up again for the second box, before the click that opens it.
    host().ExpectModal(IDD_ABOUTBOX, pressOk);
    EXPECT_TRUE(host().ClickToolButton(MainFrame(), ID_APP_ABOUT));
  });
  EXPECT_EQ(shown, 2);
}

TEST_F(RunningTest, PrintSetupGoesToTheFramework) {
  RunProgram({"--nosplash"}, [&] {
    // Print Setup is on menu 128 alone, so the spreads have to go before it can be chosen.
    CloseAllSpreads();
    EXPECT_TRUE(host().ChooseMenuItem(MainFrame(), ID_FILE_PRINT_SETUP));
    EXPECT_THAT(host().PrintSetups(), ElementsAre(MainFrame()));
  });
}

TEST_F(RunningTest, CtrlNWhileTheSplashShowsClosesItAndStillOpensAWindow) {
  RunProgram({}, [&] {
    const HWND splash = Splash();
    ASSERT_TRUE(splash);
    host().PressKey(ActiveView(), 'N', KF_CONTROL);
    EXPECT_FALSE(host().Exists(splash));
    // The key that closes the splash must not be swallowed: the same press still reaches the
    // accelerators and opens Quorve2.
    EXPECT_THAT(SpreadTitles(), ElementsAre("Quorve1", "Quorve2"));
  });
}

TEST_F(RunningTest, TheSplashGoesFiveSecondsAfterItCameUp) {
  RunProgram({}, [&] {
    const HWND splash = Splash();
    // Time is the host's own, so the limit can be tested to the millisecond without waiting: at
    // 4999 ms the splash must still be there, and one more makes the full 5000.
    host().AdvanceTime(4999);
    EXPECT_TRUE(host().Exists(splash));
    host().AdvanceTime(1);
    EXPECT_FALSE(host().Exists(splash));
    // Once the splash has gone, the frame must have no repaint outstanding.
    EXPECT_FALSE(host().IsPaintPending(MainFrame()));
    EXPECT_THAT(SpreadTitles(), ElementsAre("Quorve1"));
  });
}

} // namespace
