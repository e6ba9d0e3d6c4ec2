// The reading pane in the running program: it comes up when a reading ends, keeps its question
// in the journal, scrolls the spread to a chosen position, remembers being closed or moved, and
// the spread's shortcut menu copies and saves the reading.
#include "program_fixture.h"

#include "deck/Journal.h"
#include "deck/ReadingText.h"
#include "tests/deck/data_home.h"
#include "tests/reading/reading_fixture.h"
#include "view/QuorvelView.h"
#include "view/SpreadFiles.h"
#include "view/SpreadPicture.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

namespace {

using apptest::ProgramTest;
using platform::DockSide;
using readingtest::End;
using readingtest::Person;
using testing::HasSubstr;

// These tests pass RunProgram a script that plays the user: it picks shortcut-menu commands, types
// into panes and presses keys, then checks the bars, the view, the journal and saved files.
// Reading carries out a whole reading with these answers, and LastKept fetches its journal entry
// as the reference for what the panes and exports show. Answers to menus and file dialogs have to
// be given before the command that asks for them. The helpers that look up windows need the
// program running, so they belong inside the script.
const Person kPerson{{IDC_WANDS}, End::Ok, {IDC_PAGE}, End::Ok};

class ReadingPaneTest : public ProgramTest {
protected:
  // Lives as long as the fixture, so a test that starts the program twice keeps the same journal
  // for both runs.
  decktest::ScopedDataHome home;

  // The answers are set up first because the dialogs run inside Command. When this returns, the
  // reading is over and its results can be checked.
  void Reading() {
    readingtest::ExpectReading(host(), kPerson, [](const readingtest::Stage&, HWND) {});
    host().Command(ActiveView(), ID_DO_READING);
  }
  // Returns the bar by value, as it stands at the call, so the tests ask again after each step
  // that may change it. The const_cast is needed because host() is not a const method.
  std::optional<platform::HeadlessWindow::DialogBar> Pane() const {
    return const_cast<ReadingPaneTest*>(this)->host().DialogBar(MainFrame(), IDW_READING_PANE);
  }
  // Needs an active spread whose view is a CQuorvelView, as the result of the cast is dereferenced
  // without a check.
  CQuorvelView& View() const {
    return *dynamic_cast<CQuorvelView*>(
        CWnd::FromHandle(const_cast<ReadingPaneTest*>(this)->ActiveView()));
  }
  // A command from the spread's shortcut menu, asked for by the Menu key.
  void FromShortcutMenu(UINT command) {
    // The choice is left with the host before the key is pressed, since the key opens the menu and
    // the menu needs its answer then.
    host().AnswerPopupMenu(command);
    host().PressKey(ActiveView(), VK_APPS);
  }
  // Takes the last entry in the file's order, which is the newest because readings are appended.
  // An empty journal fails the test but still returns a default Reading, so back() is never called
  // on an empty list.
  journal::Reading LastKept() const {
    const auto kept = journal::ReadAll(home.Journal()).readings;
    EXPECT_FALSE(kept.empty());
    return kept.empty() ? journal::Reading{} : kept.back();
  }
  static std::string FileBytes(const std::filesystem::path& file) {
    // Binary mode keeps line ends untranslated, so text can be compared byte for byte and the
    // picture's header offsets hold. A file that can't be opened gives an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(ReadingPaneTest, ListsTheReadingThatEndsAndKeepsItsQuestionInTheJournal) {
  RunProgram({}, [&] {
    ASSERT_TRUE(Pane());
    EXPECT_FALSE(Pane()->shown) << "nothing new shows before the user asks";
    // Opened before the reading, asked, then the reading.
    FromShortcutMenu(ID_SHOW_READING_PANE);
    ASSERT_TRUE(Pane()->shown);
    host().TypeInBar(MainFrame(), IDC_QUESTION, "Will the harvest be good?");
    Reading();
    const journal::Reading kept = LastKept();
    EXPECT_EQ(kept.question, "Will the harvest be good?");

    // A named copy, because controls and entries below are references into it and would dangle if
    // taken from a temporary.
    const auto pane = Pane();
    const auto& controls = pane->layout.controls;
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[0].text, "Will the harvest be good?") << "the question stays for the next";
    const auto& entries = controls[1].items;
    ASSERT_EQ(entries.size(), 10u);
    for (int p = 1; p <= 10; ++p) {
      SCOPED_TRACE(p);
      // Positions count from 1 but the lists from 0: position 1 is entries[0] and kept.cards[0],
      // position 10 is index 9.
      const auto& entry = entries[static_cast<std::size_t>(p - 1)];
      const journal::DealtCard& card = kept.cards[static_cast<std::size_t>(p - 1)];
      const std::string firstLine = entry.substr(0, entry.find('\n'));
      EXPECT_THAT(firstLine, testing::StartsWith(std::to_string(p) + ". "));
      EXPECT_THAT(firstLine, HasSubstr(std::string(catalogue::kCardNames[card.card])));
      EXPECT_THAT(firstLine, HasSubstr(std::string(catalogue::kPositionTexts[p - 1])));
      // Checks both directions: the mark must be there for a reversed card and must be missing for
      // an upright one.
      EXPECT_EQ(firstLine.find(", reversed.") != std::string::npos, card.reversed);
      const std::string_view meaning = card.reversed ? catalogue::kReversedMeanings[card.card]
                                                     : catalogue::kUprightMeanings[card.card];
      // The comparison starts two characters past the meaning's first line break and covers at
      // most 30 characters, so it samples the body of the text and not its first line.
      EXPECT_THAT(entry, HasSubstr(std::string(meaning.substr(meaning.find('\n') + 2, 30))));
    }
    EXPECT_EQ(controls[1].selection, -1) << "none chosen";
  });
}

TEST_F(ReadingPaneTest, ChoosingAPositionScrollsTheSpreadToItAndRingsItsCard) {
  RunProgram({}, [&] {
    Reading();
    EXPECT_FALSE(Pane()->shown) << "the end of a reading looks as it always did";
    EXPECT_EQ(Pane()->layout.controls[1].items.size(), 10u) << "listed all the same";
    FromShortcutMenu(ID_SHOW_READING_PANE);
    ASSERT_TRUE(Pane()->shown);
    CQuorvelView& view = View();
    // Noted before anything is chosen, so the last scroll check can show that choosing moved the
    // view away from where the reading left it.
    const CPoint atTheEnd = view.GetScrollPosition();
    host().ChooseInBar(MainFrame(), IDC_POSITIONS, 4); // position 5
    EXPECT_EQ(view.GetChosenPosition(), 5);
    EXPECT_EQ(view.GetLogicalScrollPosition(), CPoint(950, 900));
    host().ActivateInBar(MainFrame(), IDC_POSITIONS, 0); // position 1, at home
    EXPECT_EQ(view.GetChosenPosition(), 1);
    EXPECT_EQ(view.GetLogicalScrollPosition(), CQuorvelView::kHomeScroll);
    EXPECT_NE(view.GetScrollPosition(), atTheEnd);
    // A new reading takes the ring away and starts with nothing chosen.
    Reading();
    // This is the same view that had position 1 chosen a moment ago, so 0 shows that the new
    // reading cleared it.
    EXPECT_EQ(view.GetChosenPosition(), 0);
    EXPECT_EQ(Pane()->layout.controls[1].selection, -1);
  });
}

TEST_F(ReadingPaneTest, RemembersBeingClosedAndWhereItWasDocked) {
  RunProgram({}, [&] {
    FromShortcutMenu(ID_SHOW_READING_PANE);
    Reading();
    EXPECT_TRUE(Pane()->shown);
    // Docked before it is closed, so the second run can show that the side is remembered even for
    // a hidden pane.
    host().DockDialogBar(MainFrame(), IDW_READING_PANE, DockSide::Left);
    host().CloseDialogBar(MainFrame(), IDW_READING_PANE);
    Reading();
    EXPECT_FALSE(Pane()->shown) << "closed by the user, it stays closed";
    EXPECT_EQ(Pane()->layout.controls[1].items.size(), 10u);
  });
  // Copied out before NewHost destroys the old host. Handing the copy to the new one makes the
  // next run a restart with the same settings; without it the run would start from an empty
  // profile.
  auto profile = host().GetProfile().GetContents();
  NewHost(profile);
  RunProgram({}, [&] {
    EXPECT_EQ(Pane()->layout.side, DockSide::Left);
    Reading();
    // The pane was closed in the earlier run, so the end of a reading must not bring it back after
    // a restart either.
    EXPECT_FALSE(Pane()->shown);
    FromShortcutMenu(ID_SHOW_READING_PANE);
    EXPECT_TRUE(Pane()->shown);
  });
  // Read after the program has ended: the command in the second run reopened the pane, and that
  // last state is the one stored.
  EXPECT_EQ(host().GetProfile().GetString("ReadingPane", "Shown"), "1");
}

TEST_F(ReadingPaneTest, TheShortcutMenuCopiesAndSavesTheReading) {
  RunProgram({}, [&] {
    Reading();
    // One journal entry serves as the reference for both the clipboard text and the saved text.
    const journal::Reading kept = LastKept();
    FromShortcutMenu(ID_READING_COPY);
    ASSERT_TRUE(host().Clipboard());
    const std::string& copied = *host().Clipboard();
    EXPECT_THAT(copied, testing::StartsWith("Reading of " + kept.time + "\n"));
    EXPECT_THAT(copied, HasSubstr("\nSubject: The Page of Wands\n"));
    for (int p = 1; p <= 10; ++p) {
      const journal::PositionWords words = journal::WordsOf(kept, p);
      // The line breaks around the parts make position, card and meaning match as whole lines
      // directly after one another, not just somewhere in the text.
      EXPECT_THAT(copied, HasSubstr("\n" + words.position + "\n" + words.card + "\n" +
                                    words.meaning + "\n"));
    }

    const std::filesystem::path text = home.Path() / "reading.md";
    host().AnswerFileDialog(text.string());
    FromShortcutMenu(ID_READING_SAVE_TEXT);
    EXPECT_EQ(FileBytes(text), journal::Markdown(kept, std::nullopt));
    EXPECT_THAT(host().FileDialogs().back().request.initialName, testing::EndsWith(".md"));

    const std::filesystem::path picture = home.Path() / "reading.png";
    host().AnswerFileDialog(picture.string());
    FromShortcutMenu(ID_READING_SAVE_PICTURE);
    const Surface shown = spread::Picture();
    const std::string png = FileBytes(picture);
    // The header fields read below end at byte 23, so a shorter file has to stop the test before
    // it is indexed.
    ASSERT_GT(png.size(), 24u);
    // The first byte of a PNG signature is not a letter, so the name is looked for from the
    // second.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // The picture's size, from its header: the cards' blocks at 100%.
    auto word = [&](std::size_t at) {
      // PNG stores its numbers with the highest byte first: bytes 0, 0, 3, 32 give 3 * 256 + 32 =
      // 800. The casts keep a byte of 128 or more from turning negative where char is signed,
      // which would spoil the other bits. The width stands at byte 16 and the height at byte 20.
      return (static_cast<unsigned char>(png[at]) << 24) |
             (static_cast<unsigned char>(png[at + 1]) << 16) |
             (static_cast<unsigned char>(png[at + 2]) << 8) |
             static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(word(16), shown.width);
    EXPECT_EQ(word(20), shown.height);
    // With no box shown up to here, the single one counted after the next save must come from its
    // failure.
    EXPECT_TRUE(host().MessageBoxes().empty());

    // A folder that is not there: said in a box, nothing written.
    host().AnswerFileDialog((home.Path() / "no such folder" / "reading.md").string());
    FromShortcutMenu(ID_READING_SAVE_TEXT);
    ASSERT_EQ(host().MessageBoxes().size(), 1u);
    EXPECT_THAT(host().MessageBoxes()[0].text,
                testing::StartsWith("The reading could not be saved"));
  });
}

TEST_F(ReadingPaneTest, APaneOpenedByItsCommandTakesTheKeyboardInItsFirstControl) {
  RunProgram({}, [&] {
    Reading();
    struct Case {
      UINT command;
      int control;
    };
    for (const auto& [command, control] :
         {Case{ID_PAST_READINGS, IDC_SEARCH}, Case{ID_SHOW_READING_PANE, IDC_QUESTION}}) {
      SCOPED_TRACE(command);
      // Each case starts from the spread; otherwise the second would begin with the keyboard still
      // in the pane opened by the first.
      CWnd::FromHandle(ActiveView())->SetFocus(); // the keyboard in the spread
      FromShortcutMenu(command);
      // A control in a bar has no window of its own in these checks: the host reports the main
      // frame as focused, and BarFocus tells which control it is.
      EXPECT_EQ(host().Focus(), MainFrame());
      EXPECT_EQ(host().BarFocus(), control);
    }
    // Shown again at the next reading's end, the pane leaves the keyboard where the reading did.
    Reading();
    EXPECT_TRUE(Pane()->shown);
    // Zero means that no bar control has the keyboard, although the last case had left it in the
    // question.
    EXPECT_EQ(host().BarFocus(), 0);
  });
}

TEST_F(ReadingPaneTest, TabGoesFromTheSpreadRoundTheShownPanesControlsAndBack) {
  RunProgram({}, [&] {
    Reading();
    // Where the keyboard is: 0 the spread, a pane's control, or -1 elsewhere.
    const auto at = [&] {
      if (host().Focus() == ActiveView()) return 0;
      return host().Focus() == MainFrame() && host().BarFocus() ? host().BarFocus() : -1;
    };
    const auto tab = [&](LPARAM modifiers) {
      // Sent to whatever has the focus now, so each press goes on from where the one before ended.
      // A false result means the program used the key itself.
      EXPECT_FALSE(host().PressKey(host().Focus(), VK_TAB, modifiers)) << "the key is the round's";
    };
    CWnd::FromHandle(ActiveView())->SetFocus();
    tab(0);
    EXPECT_EQ(at(), 0) << "no pane shown: the spread keeps the keyboard";

    FromShortcutMenu(ID_SHOW_READING_PANE);
    FromShortcutMenu(ID_PAST_READINGS);
    struct Case {
      const char* what;
      UINT closed; // a pane closed first, 0 none
      LPARAM modifiers;
      std::vector<int> round; // where each press takes the keyboard from the spread, back to it
    };
    // The cases share one running program and their order matters: a pane closed in the third
    // stays closed for the fourth and for the Ctrl+Tab check after them. Each round ends in 0, the
    // spread, which proves that the keyboard comes back out of the panes.
    const Case cases[] = {
        {"Tab, both panes in the frame's order (the picture takes no keyboard)",
         0,
         0,
         {IDC_QUESTION, IDC_POSITIONS, IDC_OPEN_PAST_READINGS, IDC_SEARCH, IDC_READINGS,
          IDC_READING_TEXTS, 0}},
        {"Shift+Tab, the other way",
         0,
         KF_SHIFT,
         {IDC_READING_TEXTS, IDC_READINGS, IDC_SEARCH, IDC_OPEN_PAST_READINGS, IDC_POSITIONS,
          IDC_QUESTION, 0}},
        {"Tab, the reading pane closed",
         IDW_READING_PANE,
         0,
         {IDC_SEARCH, IDC_READINGS, IDC_READING_TEXTS, 0}},
        {"Shift+Tab, the reading pane closed",
         IDW_READING_PANE,
         KF_SHIFT,
         {IDC_READING_TEXTS, IDC_READINGS, IDC_SEARCH, 0}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      if (c.closed) host().CloseDialogBar(MainFrame(), c.closed);
      CWnd::FromHandle(ActiveView())->SetFocus();
      for (const int control : c.round) {
        tab(c.modifiers);
        EXPECT_EQ(at(), control);
      }
    }
    // Ctrl+Tab stays the next spread window's key, in a pane too.
    const HWND first = ActiveView();
    // A second spread window is needed, as with only one Ctrl+Tab would have nowhere to go.
    host().PressKey(first, 'N', KF_CONTROL);
    const HWND second = ActiveView();
    ASSERT_NE(second, first);
    ASSERT_EQ(host().Focus(), second);
    tab(0); // into the one pane shown
    ASSERT_EQ(at(), IDC_SEARCH);
    // The key goes to the main frame because the keyboard is in a bar control. With two spreads
    // open, the next after the second is the first again.
    host().PressKey(MainFrame(), VK_TAB, KF_CONTROL);
    EXPECT_EQ(ActiveView(), first);
  });
}

TEST_F(ReadingPaneTest, PastReadingsListsTheJournalNewestFirstAndShowsOneAsRecorded) {
  // An older reading of another subject, with a question, in the journal before the program's.
  journal::Reading older;
  older.time = "2026-12-01T09:30:00+00:00";
  older.seed = 1764581400;
  older.subject = catalogue::CourtCard(catalogue::kSuitCount - 1, 1); // a queen
  // Gives ten different cards, 56, 58 and so on up to 74, with positions 1, 4, 7 and 10 reversed.
  // For p = 9 the card is 56 + 18 = 74, reversed because 9 divides by 3. Both ways up therefore
  // occur in the texts and the picture checked later.
  for (int p = 0; p < 10; ++p)
    older.cards[static_cast<std::size_t>(p)] = {56 + 2 * p, p % 3 == 0};
  older.version = "0";
  older.question = "Shall I move to the coast?";
  // Written before the program starts, so the journal holds this reading first and the program's
  // own after it.
  ASSERT_EQ(journal::Append(home.Journal(), older), "");
  RunProgram({}, [&] {
    Reading();
    const journal::Reading latest = LastKept();
    // What theDeck holds: the past readings must leave it so.
    std::array<int, 11> shown{};
    for (int place = 0; place < 11; ++place)
      shown[static_cast<std::size_t>(place)] = theDeck.GetDisplayBitmap(place);

    FromShortcutMenu(ID_PAST_READINGS);
    // A copy of the bar before any search; the counts below ask the host again to see the filtered
    // list.
    auto bar = host().DialogBar(MainFrame(), IDW_PAST_READINGS);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->shown);
    const auto& list = bar->layout.controls[1].items;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_THAT(list[0], testing::StartsWith(latest.time.substr(0, 10))) << "newest first";
    EXPECT_THAT(list[1], HasSubstr("Shall I move to the coast?"));
    EXPECT_THAT(list[1], HasSubstr(std::string(catalogue::kCardNames[*older.subject])));

    // The search looks through the question, the subject and the cards, in any case.
    host().TypeInBar(MainFrame(), IDC_SEARCH, "COAST");
    // The word occurs in the older question in small letters, so finding it also shows that case
    // is ignored.
    EXPECT_EQ(host().DialogBar(MainFrame(), IDW_PAST_READINGS)->layout.controls[1].items.size(),
              1u);
    // A card of the older reading that the program's did not deal.
    const auto own = std::ranges::find_if(older.cards, [&](const journal::DealtCard& card) {
      // The search covers dealt cards and subjects alike, so a card found in either place in the
      // program's reading would list both readings and the expected count of one would fail.
      return std::ranges::none_of(
                 latest.cards,
                 [&](const journal::DealtCard& dealt) { return dealt.card == card.card; }) &&
             latest.subject != card.card;
    });
    ASSERT_NE(own, older.cards.end());
    host().TypeInBar(MainFrame(), IDC_SEARCH, std::string(catalogue::kCardNames[own->card]));
    EXPECT_EQ(host().DialogBar(MainFrame(), IDW_PAST_READINGS)->layout.controls[1].items.size(),
              1u);
    host().TypeInBar(MainFrame(), IDC_SEARCH, "");

    // Chosen: its ten positions card for card, and its spread as the view paints it.
    host().ChooseInBar(MainFrame(), IDC_READINGS, 1);
    // Fetched again, because the earlier copy predates the choice. From here on the list reference
    // taken from it must not be relied on for the old entries.
    bar = host().DialogBar(MainFrame(), IDW_PAST_READINGS);
    const auto& texts = bar->layout.controls[3].items;
    ASSERT_EQ(texts.size(), 10u);
    for (int p = 1; p <= 10; ++p) {
      const journal::DealtCard& card = older.cards[static_cast<std::size_t>(p - 1)];
      EXPECT_THAT(texts[static_cast<std::size_t>(p - 1)],
                  testing::StartsWith(std::to_string(p) + ". " +
                                      std::string(catalogue::kCardNames[card.card]) +
                                      (card.reversed ? ", reversed." : ".")));
    }
    const auto& picture = bar->layout.controls[2].picture;
    ASSERT_TRUE(picture);
    const Surface whole = spread::Picture(older);
    // Whole-number arithmetic, multiplied before dividing: a width of 1001 gives 34034 / 100 =
    // 340, with the fraction dropped. Dividing first would lose more and miss the pane's size.
    EXPECT_EQ(picture->width, whole.width * 34 / 100);
    EXPECT_EQ(picture->height, whole.height * 34 / 100);
    // The recorded reading paints as theDeck's own spread would: the program's, both ways.
    EXPECT_EQ(spread::Picture(latest), spread::Picture());
    // Guards the equality above: if Picture ignored the reading it is given, that check would pass
    // and this one would fail.
    EXPECT_NE(spread::Picture(older), spread::Picture()) << "the older one's own cards";

    for (int place = 0; place < 11; ++place)
      EXPECT_EQ(theDeck.GetDisplayBitmap(place), shown[static_cast<std::size_t>(place)]);
  });
}

} // namespace
