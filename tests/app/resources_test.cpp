// The shell's resource tables in the program's set: menus, keys, tool bar, strings, version
// block and icons.
#include "platform/base/Resources.h"
#include "res/ProgramResources.h"
#include "res/resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// Pins down the program's resource tables by comparing them with values written out here. The
// fixture holds a scope over the program's resource set as a member, so the set is in place for
// exactly one test. Most tests then look a table up by number through the AfxFind functions, the
// way the running program would. The string count, the version block and the icon comparison read
// the set directly, because they need whole lists and not single entries. The tests only read, so
// they can run in any order.
class ResourcesTest : public testing::Test {
protected:
  platform::ScopedResourceSet scope{res::ProgramResources()};
};

// A popup as "text: item|item|-|...", greyed items marked with a trailing "~".
std::vector<std::string> Describe(const platform::MenuResource& menu) {
  // One string for each popup, in menu order, so a moved item fails the comparison just as a
  // changed one does. A Help popup with the single item 57664 becomes "&Help: &About
  // Quorvel...=57664".
  std::vector<std::string> popups;
  for (const auto& popup : menu.popups) {
    std::string line = std::string(popup.text) + ":";
    for (const auto& item : popup.items) {
      line += " ";
      // Tested before anything else is added: a separator shows as a bare "-", and its text,
      // number and grey flag are left out.
      if (item.flags & platform::MF_SEPARATOR) {
        line += "-";
        continue;
      }
      line += std::string(item.text) + "=" + std::to_string(item.id);
      // The mark follows the number, so a greyed item 57616 ends in "=57616~".
      if (item.flags & platform::MF_GRAYED) line += "~";
    }
    popups.push_back(line);
  }
  return popups;
}

// The part of an item after the tab is only the key's name as displayed. The key itself works
// through the accelerator table, which has a test of its own, so both must change together.
TEST_F(ResourcesTest, Menu128IsTheMenuWithoutASpreadWindow) {
  const auto* menu = platform::AfxFindMenu(IDR_MAINFRAME);
  ASSERT_NE(menu, nullptr);
  EXPECT_THAT(
      Describe(*menu),
      ElementsAre("&File: &New\tCtrl+N=57600 &Open...\tCtrl+O=57601 - P&rint Setup...=57606 "
                  "- Recent File=57616~ - E&xit=57665",
                  "&View: &Toolbar=59392 &Status Bar=59393", "&Help: &About Quorvel...=57664"));
}

TEST_F(ResourcesTest, Menu129IsTheMenuOfASpreadWindow) {
  const auto* menu = platform::AfxFindMenu(IDR_QUORVETYPE);
  ASSERT_NE(menu, nullptr);
  EXPECT_THAT(Describe(*menu), ElementsAre("&File: - E&xit=57665", "&Start: &Do reading. . .=32772",
                                           "&Help: &About Quorvel...=57664"));
}

TEST_F(ResourcesTest, AcceleratorTable128HoldsTheFourteenStandardKeys) {
  using platform::FALT, platform::FCONTROL, platform::FSHIFT, platform::FVIRTKEY;
  const auto* table = platform::AfxFindAccelerators(IDR_MAINFRAME);
  ASSERT_NE(table, nullptr);
  // A separate table for 129 must not appear unnoticed: its keys would then have to be kept in
  // step with those of 128.
  EXPECT_EQ(platform::AfxFindAccelerators(IDR_QUORVETYPE), nullptr) << "128 serves both";
  // A plain copy of an entry with a defaulted comparison, which the vector comparison below needs.
  struct Key {
    unsigned flags;
    UINT key;
    UINT cmd;
    bool operator==(const Key&) const = default;
  };
  std::vector<Key> keys;
  for (const auto& a : table->entries)
    keys.push_back({a.fVirt, a.key, a.cmd});
  // The flag for virtual keys is part of every entry, so 'N' stands for the key N and not for a
  // typed character.
  const unsigned ctrl = FVIRTKEY | FCONTROL;
  const unsigned shift = FVIRTKEY | FSHIFT;
  // The order counts here as well as the content. Several commands have two keys: 57643 is on
  // Ctrl+Z and on Alt+Backspace, and 57635 is on Ctrl+X and on Shift+Delete.
  EXPECT_EQ(keys, (std::vector<Key>{
                      {ctrl, 'N', 57600},
                      {ctrl, 'O', 57601},
                      {ctrl, 'S', 57603},
                      {ctrl, 'P', 57607},
                      {ctrl, 'Z', 57643},
                      {ctrl, 'X', 57635},
                      {ctrl, 'C', 57634},
                      {ctrl, 'V', 57637},
                      {FVIRTKEY | FALT, VK_BACK, 57643},
                      {shift, VK_DELETE, 57635},
                      {ctrl, VK_INSERT, 57634},
                      {shift, VK_INSERT, 57637},
                      {FVIRTKEY, VK_F6, 57680},
                      {shift, VK_F6, 57681},
                  }));
}

TEST_F(ResourcesTest, ToolBar129HasTwoButtonsFromBitmap129) {
  const auto* bar = platform::AfxFindToolBar(IDR_QUORVETYPE);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->bitmapId, 129);
  EXPECT_EQ(bar->buttonWidth, 16);
  EXPECT_EQ(bar->buttonHeight, 15);
  // Exactly these two commands, in the order of the pictures in the bitmap: button 0 starts the
  // reading, button 1 opens the about box.
  EXPECT_THAT(bar->commands, ElementsAre(ID_DO_READING, ID_APP_ABOUT));
}

TEST_F(ResourcesTest, TheProgramsOwnStrings) {
  // String 129 is a document template string, whose seven parts are found by counting newlines.
  // Its empty parts must therefore stay: dropping one would move Quorvel.Document out of the sixth
  // place. In the command strings the newline parts the status bar prompt from the tool tip.
  const std::map<UINT, std::string> own = {
      {128, "Quorvel"},
      {129, "\nQuorve\nQuorve\n\n\nQuorvel.Document\nQuorve Document"},
      {32772, "Start the Tarot reading \n Start"},
      {57344, "Quorvel"},
      {57664, "Help \nHelp"},
  };
  // The lookup gives an optional, so a missing string fails as a mismatch and cannot pass for an
  // empty one.
  for (const auto& [id, text] : own)
    EXPECT_EQ(platform::AfxFindString(id), text) << id;
}

TEST_F(ResourcesTest, TheFrameworksStandardStrings) {
  const std::map<UINT, std::string> standard = {
      {AFX_IDS_IDLEMESSAGE, "Ready"},
      {ID_INDICATOR_EXT, "EXT"},
      {ID_INDICATOR_CAPS, "CAP"},
      {ID_INDICATOR_NUM, "NUM"},
      {ID_INDICATOR_SCRL, "SCRL"},
      {ID_INDICATOR_OVR, "OVR"},
      {ID_INDICATOR_REC, "REC"},
      {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
      {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
      {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
      {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
      {ID_EDIT_UNDO, "Undo the last action\nUndo"},
      {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
      {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
  };
  for (const auto& [id, text] : standard)
    EXPECT_EQ(platform::AfxFindString(id), text) << id;
  // The last number is included, so each place in the recent file list has its own prompt.
  for (UINT id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_LAST; ++id)
    EXPECT_EQ(platform::AfxFindString(id), "Open this document") << id;
}

TEST_F(ResourcesTest, NewOpenSavePrintCutCopyAndPasteHaveNoPrompt) {
  // Nothing at all is expected for these numbers; an entry holding an empty text would fail.
  for (UINT id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT, ID_EDIT_CUT, ID_EDIT_COPY,
                  ID_EDIT_PASTE})
    EXPECT_EQ(platform::AfxFindString(id), std::nullopt) << id;
}

TEST_F(ResourcesTest, EveryStringNumberIsThereOnce) {
  // Counted over the raw list, because a lookup by number gives one string and cannot tell that a
  // second has the same number.
  std::map<UINT, int> seen;
  for (const auto& s : res::ProgramResources().strings)
    ++seen[s.id];
  for (const auto& [id, count] : seen)
    EXPECT_EQ(count, 1) << id;
}

TEST_F(ResourcesTest, TheVersionBlock) {
  const auto* version = res::ProgramResources().version;
  ASSERT_NE(version, nullptr);
  EXPECT_THAT(version->fileVersion, ElementsAre(1, 0, 0, 1));
  EXPECT_THAT(version->productVersion, ElementsAre(1, 0, 0, 1));
  EXPECT_EQ(version->language, 0x0409u);
  EXPECT_EQ(version->codePage, 0x04B0u);
  // Gathered by name, so the order inside the block does not matter, while a missing or an
  // additional name still fails.
  std::map<std::string, std::string> strings;
  for (const auto& s : version->strings)
    strings[std::string(s.name)] = s.value;
  EXPECT_EQ(strings, (std::map<std::string, std::string>{
                         {"CompanyName", ""},
                         {"FileDescription", "QUORVEL MFC Application"},
                         {"FileVersion", "1, 0, 0, 1"},
                         {"InternalName", "QUORVEL"},
                         {"LegalTrademarks", ""},
                         {"OriginalFilename", "QUORVEL.EXE"},
                         {"ProductName", "QUORVEL Application"},
                         {"ProductVersion", "1, 0, 0, 1"},
                     }));
}

TEST_F(ResourcesTest, IconsAreTheFilesOfResIconsByteForByte) {
  namespace fs = std::filesystem;
  std::map<std::string, std::vector<std::uint8_t>> files;
  for (const auto& entry : fs::directory_iterator(QUORVEL_ICONS)) {
    if (!entry.is_regular_file()) continue; // 2x/ holds the large set, embedded on its own
    std::ifstream in(entry.path(), std::ios::binary);
    // Read in binary mode and through stream buffer iterators, which neither translate line ends
    // nor skip white space.
    files[entry.path().stem().string()] = {std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
  }
  // The key is built to match the file's stem: icon 128 at size 16 gives "128-16". Comparing whole
  // maps finds both a file that was not embedded and an icon that has no file.
  std::map<std::string, std::vector<std::uint8_t>> embedded;
  for (const auto& icon : res::ProgramResources().icons) {
    embedded[std::to_string(icon.id) + "-" + std::to_string(icon.size)] = {icon.png.begin(),
                                                                           icon.png.end()};
  }
  EXPECT_EQ(embedded, files);
  // The comparison above does not go through the lookup, so both icons are also asked for in both
  // sizes.
  for (int id : {IDR_MAINFRAME, IDR_QUORVETYPE}) {
    for (int size : {16, 32})
      EXPECT_FALSE(platform::AfxFindIcon(id, size).empty()) << id << " at " << size;
  }
}

} // namespace
