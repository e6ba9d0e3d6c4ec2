// The string table: the program's own texts, then the framework's standard prompts and names.
// A prompt is the status-bar text, then "\n" and the tooltip; the blanks belong to the texts.
#include "res/ResourceTables.h"
#include "res/resource.h"

namespace res {
namespace {

using platform::StringResource;

constexpr std::string_view openThisDocument = "Open this document";

constexpr StringResource strings[] = {
    // The program's own.
    {IDR_MAINFRAME, "Quorvel"},
    {IDR_QUORVETYPE, "\nQuorve\nQuorve\n\n\nQuorvel.Document\nQuorve Document"},
    {ID_DO_READING, "Start the Tarot reading \n Start"},
    {AFX_IDS_APP_TITLE, "Quorvel"},
    {ID_APP_ABOUT, "Help \nHelp"},

    // The idle text and the indicators.
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {ID_INDICATOR_EXT, "EXT"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {ID_INDICATOR_OVR, "OVR"},
    {ID_INDICATOR_REC, "REC"},

    // File commands. New, Open, Save and Print have no prompt: the status line stays empty.
    {ID_FILE_CLOSE, "Close the active document\nClose"},
    {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
    {57605 /* ID_FILE_PAGE_SETUP */, "Change the printing options\nPage Setup"},
    {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
    {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
    {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    {ID_FILE_MRU_FILE1, openThisDocument},
    {ID_FILE_MRU_FILE1 + 1, openThisDocument},
    {ID_FILE_MRU_FILE1 + 2, openThisDocument},
    {ID_FILE_MRU_FILE1 + 3, openThisDocument},
    {ID_FILE_MRU_FILE1 + 4, openThisDocument},
    {ID_FILE_MRU_FILE1 + 5, openThisDocument},
    {ID_FILE_MRU_FILE1 + 6, openThisDocument},
    {ID_FILE_MRU_FILE1 + 7, openThisDocument},
    {ID_FILE_MRU_FILE1 + 8, openThisDocument},
    {ID_FILE_MRU_FILE1 + 9, openThisDocument},
    {ID_FILE_MRU_FILE1 + 10, openThisDocument},
    {ID_FILE_MRU_FILE1 + 11, openThisDocument},
    {ID_FILE_MRU_FILE1 + 12, openThisDocument},
    {ID_FILE_MRU_FILE1 + 13, openThisDocument},
    {ID_FILE_MRU_FILE1 + 14, openThisDocument},
    {ID_FILE_MRU_LAST, openThisDocument},

    // Edit commands. Cut, Copy and Paste have no prompt.
    {57632 /* ID_EDIT_CLEAR */, "Erase the selection\nErase"},
    {57633 /* ID_EDIT_CLEAR_ALL */, "Erase everything\nErase All"},
    {57636 /* ID_EDIT_FIND */, "Find the specified text\nFind"},
    {57640 /* ID_EDIT_REPEAT */, "Repeat the last action\nRepeat"},
    {57641 /* ID_EDIT_REPLACE */, "Replace specific text with different text\nReplace"},
    {57642 /* ID_EDIT_SELECT_ALL */, "Select the entire document\nSelect All"},
    {ID_EDIT_UNDO, "Undo the last action\nUndo"},
    {57644 /* ID_EDIT_REDO */, "Redo the previously undone action\nRedo"},

    // Window and pane commands.
    {57648 /* ID_WINDOW_NEW */, "Open another window for the active document\nNew Window"},
    {57649 /* ID_WINDOW_ARRANGE */, "Arrange icons at the bottom of the window\nArrange Icons"},
    {57650 /* ID_WINDOW_CASCADE */, "Arrange windows so they overlap\nCascade Windows"},
    {57651 /* ID_WINDOW_TILE_HORZ */, "Arrange windows as non-overlapping tiles\nTile Windows"},
    {57652 /* ID_WINDOW_TILE_VERT */, "Arrange windows as non-overlapping tiles\nTile Windows"},
    {57653 /* ID_WINDOW_SPLIT */, "Split the active window into panes\nSplit"},
    {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
    {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},

    // Bars.
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},

    // Window commands of the system menu.
    {61184 /* AFX_IDS_SCSIZE */, "Change the window size"},
    {61185 /* AFX_IDS_SCMOVE */, "Change the window position"},
    {61186 /* AFX_IDS_SCMINIMIZE */, "Reduce the window to an icon"},
    {61187 /* AFX_IDS_SCMAXIMIZE */, "Enlarge the window to full size"},
    {61188 /* AFX_IDS_SCNEXTWINDOW */, "Switch to the next document window"},
    {61189 /* AFX_IDS_SCPREVWINDOW */, "Switch to the previous document window"},
    {61190 /* AFX_IDS_SCCLOSE */, "Close the active window and prompts to save the documents"},
    {61202 /* AFX_IDS_SCRESTORE */, "Restore the window to normal size"},
    {61203 /* AFX_IDS_SCTASKLIST */, "Activate Task List"},
    {61215 /* AFX_IDS_MDICHILD */, "Activate this window"},
};

} // namespace

std::span<const platform::StringResource> Strings() {
  return strings;
}

} // namespace res
