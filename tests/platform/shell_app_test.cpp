// The application on the headless host: start-up, new and opened documents, the recent-file
// list and its profile, saving, exit.
#include "shell_fixture.h"

#include "platform/ui/Archive.h"
#include "platform/ui/MultiDocTemplate.h"

#include <filesystem>
#include <fstream>

namespace shelltest {
namespace {

using platform::MemoryProfile;
using platform::WindowKind;
using ::testing::ElementsAre;

TEST_F(ShellTest, PlainStartMakesFrameThenOneMaximisedUntitledWindowThenShows) {
  // The callback runs while the program is up, and the checks after RunApp see it ended. The other
  // tests are built the same way.
  const int code = RunApp({}, [&] {
    EXPECT_TRUE(app.firstShowSplash);
    EXPECT_STREQ(app.m_pszAppName, "Quorvel");
    // The order is the point: the frame is shown only after the first document's view is filled,
    // so an empty frame never appears.
    EXPECT_THAT(Events(), ElementsAre("main frame created", "initial update Quorve1", "shown"));
    EXPECT_EQ(ChildTitles(), std::vector<std::string>{"Quorve1"});
    const HWND child = host.ActiveChild(MainHwnd());
    EXPECT_TRUE(host.Window(child).maximized);
    EXPECT_TRUE(MainRecord().maximized);
    EXPECT_EQ(MainRecord().title, "Quorvel - [Quorve1]");
    // 129 is the menu while a document window is open; without one the frame has menu 128, as a
    // test further down shows.
    EXPECT_EQ(MainRecord().menu->resourceId, 129);
    EXPECT_EQ(MainRecord().iconId, 128);
  });
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(host.Exists(HWND{1}));
  EXPECT_EQ(host.FindWindows(WindowKind::MDIChild).size(), 0u);
}

TEST_F(ShellTest, FileNewNumbersUntitledDocumentsWithoutReusingANumber) {
  RunApp({}, [&] {
    host.PressKey(MainHwnd(), 'N', KF_CONTROL);
    EXPECT_EQ(ChildTitles(), (std::vector<std::string>{"Quorve1", "Quorve2"}));
    EXPECT_EQ(MainRecord().title, "Quorvel - [Quorve2]");
    // Closes Quorve2, the active window, which frees the number 2. The next new document must
    // still be Quorve3: the count only goes up.
    host.CloseBox(host.ActiveChild(MainHwnd()));
    EXPECT_EQ(ChildTitles(), std::vector<std::string>{"Quorve1"});
    EXPECT_EQ(MainRecord().title, "Quorvel - [Quorve1]");
    host.Command(MainHwnd(), ID_FILE_NEW);
    EXPECT_EQ(ChildTitles(), (std::vector<std::string>{"Quorve1", "Quorve3"}));
  });
}

TEST_F(ShellTest, ClosingAWindowTakesItsDocumentAndViewAlong) {
  RunApp({}, [&] {
    auto& docTemplate = *app.GetDocTemplates().front();
    ASSERT_EQ(docTemplate.GetDocuments().size(), 1u);
    const HWND child = host.ActiveChild(MainHwnd());
    // The view's handle is taken before the window closes, because it can't be looked up through
    // the child afterwards.
    const HWND view = host.FindWindows(WindowKind::View, child).at(0);
    host.CloseBox(child);
    EXPECT_TRUE(docTemplate.GetDocuments().empty());
    EXPECT_FALSE(host.Exists(view));
    EXPECT_TRUE(host.MessageBoxes().empty()) << "nothing was modified: no question";
  });
}

TEST_F(ShellTest, ExitWithSeveralWindowsAsksNothingAndEndsTheProgram) {
  const int code = RunApp({}, [&] {
    host.Command(MainHwnd(), ID_FILE_NEW);
    host.Command(MainHwnd(), ID_FILE_NEW);
    // The document from start-up and the two new ones.
    ASSERT_EQ(ChildTitles().size(), 3u);
    host.ChooseMenuItem(MainHwnd(), ID_APP_EXIT);
    EXPECT_TRUE(host.QuitRequested());
    // Still inside the callback: the frame must already be gone when the command returns, not only
    // after the loop has ended.
    EXPECT_EQ(app.m_pMainWnd, nullptr);
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(host.MessageBoxes().empty());
  EXPECT_TRUE(host.FindWindows(WindowKind::MDIFrame).empty());
  EXPECT_TRUE(host.FindWindows(WindowKind::View).empty());
}

TEST_F(ShellTest, AModifiedDocumentIsAskedAboutAndCancelKeepsItsWindow) {
  RunApp({}, [&] {
    CDocument* document = app.GetDocTemplates().front()->GetDocuments().at(0);
    document->SetModifiedFlag();
    // The answer is set before the window is closed, because the question is asked and answered
    // inside CloseBox.
    host.AnswerMessageBox(IDCANCEL);
    host.CloseBox(host.ActiveChild(MainHwnd()));
    ASSERT_EQ(host.MessageBoxes().size(), 1u);
    EXPECT_EQ(host.MessageBoxes()[0].text, "Save changes to Quorve1?");
    EXPECT_EQ(ChildTitles().size(), 1u);
    // For the exit that follows the callback. Cancel left the document modified, so it is asked
    // about once more, which makes two boxes in all.
    host.AnswerMessageBox(IDNO);
  });
  EXPECT_EQ(host.MessageBoxes().size(), 2u) << "exit asks again, and No lets it go";
}

TEST_F(ShellTest, FileOpenOffersAllFilesAndTitlesTheWindowWithTheFileName) {
  const std::string path = MakeFile("reading one.txt", "anything");
  RunApp({}, [&] {
    // The dialog's answer is set first, as the dialog opens and closes within the key press.
    host.AnswerFileDialog(path);
    host.PressKey(MainHwnd(), 'O', KF_CONTROL);
    ASSERT_EQ(host.FileDialogs().size(), 1u);
    EXPECT_FALSE(host.FileDialogs()[0].request.save);
    EXPECT_EQ(host.FileDialogs()[0].request.filter, "All Files (*.*)");
    // The untitled document from start-up stays; an opened file gets a window of its own beside
    // it.
    EXPECT_EQ(ChildTitles(), (std::vector<std::string>{"Quorve1", "reading one.txt"}));
    EXPECT_THAT(Events(), ::testing::Contains("load"));
    // The same file again shows its window rather than a second one.
    host.AnswerFileDialog(path);
    host.Command(MainHwnd(), ID_FILE_OPEN);
    EXPECT_EQ(ChildTitles().size(), 2u);
  });
}

TEST_F(ShellTest, NamesOutsideLatin1OpenAndTitleTheirWindowAndReachTheRecentFiles) {
  // The files made as the system names them; the program holds their names in UTF-8.
  const std::u8string names[] = {u8"\u0422\u0430\u0440\u043e.txt", u8"\u2606 \u65e5\u672c.txt",
                                 u8"caf\u00e9.txt"};
  // The empty name gives the folder itself, to which the file names are added directly below.
  const std::string folder = PathInFolder("");
  std::vector<std::string> titles, paths;
  for (const auto& name : names) {
    // A path built from a u8string is converted to the system's own form, so the file gets the
    // right name on Windows too.
    std::ofstream(std::filesystem::path(folder) / std::filesystem::path(name)) << "x";
    // Takes the UTF-8 bytes over one by one from char8_t to char, the form in which the program
    // holds its titles and paths.
    titles.emplace_back(name.begin(), name.end());
    paths.push_back(folder + titles.back());
  }
  // The first name comes in by the command line and the others by the dialog, so both ways are
  // tried.
  RunApp({paths[0]}, [&] {
    for (std::size_t i = 1; i < paths.size(); ++i) {
      host.AnswerFileDialog(paths[i]);
      host.Command(MainHwnd(), ID_FILE_OPEN);
    }
    // A box here would mean that a file could not be opened; its text goes into the failure to
    // tell which.
    for (const auto& box : host.MessageBoxes())
      ADD_FAILURE() << box.text;
    EXPECT_EQ(ChildTitles(), titles);
    EXPECT_EQ((*app.GetRecentFileList())[0], paths.back());
  });
}

TEST_F(ShellTest, AFileThatCannotBeOpenedLeavesNoWindow) {
  RunApp({}, [&] {
    const std::string missing = PathInFolder("missing.txt");
    host.AnswerFileDialog(missing);
    // The second answer is a folder, which can be found but not opened as a document. The two
    // answers are used in the order they were set.
    host.AnswerFileDialog(std::filesystem::temp_directory_path().string());
    host.Command(MainHwnd(), ID_FILE_OPEN);
    host.Command(MainHwnd(), ID_FILE_OPEN);
    ASSERT_EQ(host.MessageBoxes().size(), 2u);
    EXPECT_EQ(host.MessageBoxes()[0].text, "Cannot open " + missing + ".");
    EXPECT_EQ(host.MessageBoxes()[0].caption, "Quorvel");
    EXPECT_EQ(ChildTitles(), std::vector<std::string>{"Quorve1"});
    // The failed opens must leave no document without a window behind; the one counted is the
    // untitled one.
    EXPECT_EQ(app.GetDocTemplates().front()->GetDocuments().size(), 1u);
  });
}

// The recent-file list -----------------------------------------------------------------------

TEST_F(ShellTest, RecentFilesKeepFourNewestFirstWithoutRepeatsAndReachTheProfile) {
  std::vector<std::string> files;
  for (const char* name : {"a", "b", "c", "d", "e"})
    files.push_back(MakeFile(name, name));
  RunApp({}, [&] {
    for (const auto& file : files) {
      host.AnswerFileDialog(file);
      host.Command(MainHwnd(), ID_FILE_OPEN);
    }
    host.AnswerFileDialog(files[2]); // "c" again: it moves to the front
    host.Command(MainHwnd(), ID_FILE_OPEN);
    // After five files the list is e, d, c, b, as "a" fell off the end. Opening "c" again takes it
    // from third place to the front, which gives c, e, d, b.
    const auto& list = *app.GetRecentFileList();
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list[0], files[2]);
    EXPECT_EQ(list[1], files[4]);
    EXPECT_EQ(list[2], files[3]);
    EXPECT_EQ(list[3], files[1]);
  });
  // What was flushed, not only set: the list has to be written out by the time the program ends.
  const auto& saved = host.GetProfile().GetFlushed().at("Recent File List");
  EXPECT_EQ(
      saved,
      (MemoryProfile::Section{
          {"File1", files[2]}, {"File2", files[4]}, {"File3", files[3]}, {"File4", files[1]}}));
}

TEST_F(ShellTest, RecentFilesAreReadBackAndFillMenu128InPlaceOfTheGreyItem) {
  const std::string a = MakeFile("a&b.txt", "1");
  const std::string b = MakeFile("b.txt", "2");
  // File3 repeats File1. The menu below shows two entries, so the repeat is dropped when the list
  // is read.
  host.GetProfile().SetContents({{"Recent File List", {{"File1", a}, {"File2", b}, {"File3", a}}}});
  RunApp({}, [&] {
    // The frame has menu 128 only when no document window is open, so the untitled one is closed
    // first.
    host.CloseBox(host.ActiveChild(MainHwnd()));
    EXPECT_EQ(MainRecord().menu->resourceId, 128);
    const auto texts = MenuTexts(0);
    // Long paths keep their first folder and the file's name; '&' is doubled for the menu.
    const std::filesystem::path folder(folder_);
    const std::string separator(1, std::filesystem::path::preferred_separator);
    // With the test folder under /tmp on a POSIX system the root name is empty and the head is
    // "/tmp/.../", which gives "&1 /tmp/.../a&&b.txt". On Windows the drive comes first.
    const std::string head = folder.root_name().string() + separator +
                             folder.relative_path().begin()->string() + separator + "..." +
                             separator;
    const std::vector<std::string> expected = {"&New\tCtrl+N",
                                               "&Open...\tCtrl+O",
                                               "-",
                                               "P&rint Setup...",
                                               "-",
                                               "&1 " + head + "a&&b.txt",
                                               "&2 " + head + "b.txt",
                                               "-",
                                               "E&xit"};
    EXPECT_EQ(texts, expected);
    // The menu is opened before its items are asked about, as a user would have to do.
    host.OpenMenu(MainHwnd(), 0);
    EXPECT_EQ(host.IsMenuItemEnabled(MainHwnd(), ID_FILE_MRU_FILE1 + 1), true);
    // Choosing an entry opens that file and brings it first.
    EXPECT_TRUE(host.ChooseMenuItem(MainHwnd(), ID_FILE_MRU_FILE1 + 1));
    // The untitled window was closed above, so the chosen file's window is the only one.
    EXPECT_EQ(ChildTitles(), std::vector<std::string>{"b.txt"});
    EXPECT_EQ((*app.GetRecentFileList())[0], b);
  });
}

TEST_F(ShellTest, AnEmptyListLeavesTheGreyRecentFileItem) {
  RunApp({}, [&] {
    host.CloseBox(host.ActiveChild(MainHwnd()));
    // Index 5 is the place after New, Open, a separator, Print Setup and another separator, where
    // the first recent file would otherwise stand.
    EXPECT_EQ(MenuTexts(0).at(5), "Recent File");
    host.OpenMenu(MainHwnd(), 0);
    EXPECT_EQ(host.IsMenuItemEnabled(MainHwnd(), ID_FILE_MRU_FILE1), false);
  });
}

TEST_F(ShellTest, ARecentFileThatIsGoneLeavesTheListAfterAMessage) {
  const std::string kept = MakeFile("kept.txt", "1");
  const std::string gone = PathInFolder("gone.txt");
  host.GetProfile().SetContents({{"Recent File List", {{"File1", gone}, {"File2", kept}}}});
  RunApp({}, [&] {
    // The entry for the first file, the one that was never made.
    host.Command(MainHwnd(), ID_FILE_MRU_FILE1);
    ASSERT_EQ(host.MessageBoxes().size(), 1u);
    EXPECT_EQ(host.MessageBoxes()[0].text, "Cannot open " + gone + ".");
    ASSERT_EQ(app.GetRecentFileList()->GetCount(), 1);
    EXPECT_EQ((*app.GetRecentFileList())[0], kept);
  });
  // The shorter list replaces the saved one whole: kept.txt moves up to File1 and no old File2
  // stays in the profile.
  EXPECT_EQ(host.GetProfile().GetFlushed().at("Recent File List"),
            (MemoryProfile::Section{{"File1", kept}}));
}

TEST_F(ShellTest, AnUnreadableProfileStartsEmptyAndIsNeverWrittenOver) {
  const std::string file = MakeFile("x.txt", "1");
  host.GetProfile().SetContents({{"Recent File List", {{"File1", "/kept/elsewhere.txt"}}}});
  // The contents are set but marked unreadable, so the entry in them must neither show in the list
  // nor get lost.
  host.GetProfile().SetReadable(false);
  const int code = RunApp({}, [&] {
    EXPECT_EQ(app.GetRecentFileList()->GetCount(), 0);
    host.AnswerFileDialog(file);
    host.Command(MainHwnd(), ID_FILE_OPEN);
    // The list works as usual in memory; only its way to the profile is cut off.
    EXPECT_EQ(app.GetRecentFileList()->GetCount(), 1);
  });
  EXPECT_EQ(code, 0);
  // Not even one flush is tried, so the protection doesn't hang on the profile refusing it.
  EXPECT_EQ(host.GetProfile().FlushCount(), 0);
  EXPECT_EQ(host.GetProfile().GetContents().at("Recent File List").at("File1"),
            "/kept/elsewhere.txt");
}

TEST_F(ShellTest, CorruptEntriesAndSettingsAreSkipped) {
  // An empty entry and one with a line break are skipped, and /ok.txt moves from File3 to the
  // first place. "two" is not a number, so the page count stays 0.
  host.GetProfile().SetContents(
      {{"Recent File List", {{"File1", ""}, {"File2", "/a\nb"}, {"File3", "/ok.txt"}}},
       {"Settings", {{"PreviewPages", "two"}}}});
  RunApp({}, [&] {
    ASSERT_EQ(app.GetRecentFileList()->GetCount(), 1);
    EXPECT_EQ((*app.GetRecentFileList())[0], "/ok.txt");
    EXPECT_EQ(app.m_nNumPreviewPages, 0);
  });
}

// Saving ---------------------------------------------------------------------------------------

TEST_F(ShellTest, SavingAnOpenedFileLeavesItByteForByte) {
  // The length is given because of the NUL in the middle. It comes to 23 bytes of text plus the
  // literal's closing NUL, 24 in all.
  const std::string bytes("line one\r\n\0binary\xff tail", 24);
  const std::string path = MakeFile("keep.bin", bytes);
  const auto before = std::filesystem::last_write_time(path);
  RunApp({path}, [&] {
    EXPECT_EQ(ChildTitles(), std::vector<std::string>{"keep.bin"});
    // The key goes to the view, not to the frame, so the shortcut has to work from the window the
    // user types in.
    host.PressKey(host.FindWindows(WindowKind::View).at(0), 'S', KF_CONTROL);
    EXPECT_TRUE(host.FileDialogs().empty()) << "a document with a name is saved under it";
    EXPECT_THAT(Events(), ::testing::Contains("store"));
  });
  EXPECT_EQ(ReadFile(path), bytes);
  // The same bytes could have been written again; the unchanged time shows that the file was not
  // touched although "store" ran.
  EXPECT_EQ(std::filesystem::last_write_time(path), before);
}

TEST_F(ShellTest, SavingAnUntitledDocumentAsksANameAndCreatesAnEmptyFile) {
  // MakeFile is used only to get a path in the test's folder; with ".new" added it names a file
  // that doesn't exist yet.
  const std::string path = MakeFile("unused", "") + ".new";
  RunApp({}, [&] {
    host.AnswerFileDialog(path);
    host.Command(MainHwnd(), ID_FILE_SAVE);
    ASSERT_EQ(host.FileDialogs().size(), 1u);
    EXPECT_TRUE(host.FileDialogs()[0].request.save);
    EXPECT_EQ(host.FileDialogs()[0].request.initialName, "Quorve1");
    // Saving gives the document its file's name, so the window is no longer called Quorve1.
    EXPECT_EQ(ChildTitles(), std::vector<std::string>{"unused.new"});
  });
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST_F(ShellTest, SavingOntoAnExistingFileNeverTruncatesIt) {
  const std::string path = MakeFile("other.txt", "precious");
  RunApp({}, [&] {
    host.AnswerFileDialog(path);
    host.Command(MainHwnd(), ID_FILE_SAVE_AS);
  });
  EXPECT_EQ(ReadFile(path), "precious");
}

// The command line, through start-up ----------------------------------------------------------

TEST_F(ShellTest, AFileOnTheCommandLineOpensInsteadOfANewDocument) {
  const std::string path = MakeFile("start.txt", "x");
  RunApp({path}, [&] { EXPECT_EQ(ChildTitles(), std::vector<std::string>{"start.txt"}); });
}

TEST_F(ShellTest, AFileOnTheCommandLineThatCannotBeOpenedEndsTheProgram) {
  // Normalised because the message is compared to the letter, and the temporary folder's path may
  // not be in its plainest form.
  const std::string missing =
      (std::filesystem::temp_directory_path() / "nowhere" / "x.txt").lexically_normal().string();
  // Start-up itself fails here, so the message loop is never reached and there is no callback to
  // check from.
  EXPECT_NE(RunWithoutLoop({missing}), 0);
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  EXPECT_EQ(host.MessageBoxes()[0].text, "Cannot open " + missing + ".");
  EXPECT_TRUE(host.FindWindows(WindowKind::MDIFrame).empty());
}

TEST_F(ShellTest, PrintingFromTheCommandLinePrintsThroughTheViewAndEnds) {
  const std::string path = MakeFile("print me.txt", "x");
  EXPECT_EQ(RunWithoutLoop({"-p", path}), 0);
  EXPECT_FALSE(app.firstShowSplash);
  EXPECT_THAT(Events(), ::testing::Contains("print print me.txt"));
  // The frame may be made for the document and its view, but it must not appear on the screen.
  EXPECT_THAT(Events(), ::testing::Not(::testing::Contains("shown")));
  EXPECT_TRUE(host.FindWindows(WindowKind::MDIFrame).empty());
  ASSERT_EQ(host.Prints().size(), 1u);
  // A print asked for on the command line goes straight to the printer and must not wait for a
  // user.
  EXPECT_FALSE(host.Prints()[0].dialogShown);
}

// A print from the command line ends with code 0 only when its pages went to the printer.
struct CommandLinePrint {
  // Becomes the last part of the test's name, for which GoogleTest allows only letters, digits and
  // underscores.
  const char* name;
  platform::PrintOutcome outcome;
  int code;
  std::size_t messages; // what the user is told besides
};

class CommandLinePrintTest : public ShellTest,
                             public ::testing::WithParamInterface<CommandLinePrint> {};

TEST_P(CommandLinePrintTest, EndsWithCodeOneWhenThePrintDidNotHappen) {
  host.SetPrintOutcome(GetParam().outcome);
  const std::string path = MakeFile("print me.txt", "x");
  EXPECT_EQ(RunWithoutLoop({"-p", path}), GetParam().code);
  // The outcome doesn't change the number of tries: a print that fails is not started again.
  EXPECT_EQ(host.Prints().size(), 1u);
  EXPECT_EQ(host.MessageBoxes().size(), GetParam().messages);
}

// Everything but Printed ends with code 1. A missing printer and a failed print are told in one
// message box, while a cancelled print brings none.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, CommandLinePrintTest,
    ::testing::Values(CommandLinePrint{"Printed", platform::PrintOutcome::Printed, 0, 0},
                      CommandLinePrint{"NoPrinter", platform::PrintOutcome::NoPrinter, 1, 1},
                      CommandLinePrint{"Failed", platform::PrintOutcome::Failed, 1, 1},
                      CommandLinePrint{"Cancelled", platform::PrintOutcome::Cancelled, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, HelpAndVersionAnswerAndEndWithoutAWindowShown) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    // Both options run in the same fixture, so the events of the first round must not count for
    // the second.
    Events().clear();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunWithoutLoop({option}), 0);
    // Has to be called in each round: it ends the capture, and a second one can't start while the
    // first is running.
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(std::string(option) == "--help" ? "Usage: quorvel" : "Quorvel"),
              std::string::npos)
        << out;
    EXPECT_THAT(Events(), ::testing::Not(::testing::Contains("shown")));
  }
}

TEST_F(ShellTest, AnUnknownOptionIsTold) {
  ::testing::internal::CaptureStderr();
  EXPECT_NE(RunWithoutLoop({"--frobnicate"}), 0);
  // The whole text is compared: the option is told without its dashes, and nothing else may go to
  // stderr.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "quorvel: unknown option: frobnicate (try --help)\n");
}

} // namespace
} // namespace shelltest
