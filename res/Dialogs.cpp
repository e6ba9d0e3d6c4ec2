// The dialog templates: the About box and the four dialogs of a reading.
#include "res/ResourceTables.h"
#include "res/resource.h"

namespace res {
namespace {

using platform::ControlClass;
using platform::DialogControl;
using platform::DialogTemplate;

// Lays out the program's dialogs as constant data: a list of controls for each box, then one table
// that joins each list to its number, title, style, size and font. Dialogs() hands that table to
// the resource set. The dialog classes find their controls by the IDC_ numbers used here, so a
// number changed in a row must change in the message maps and data exchange too.
constexpr DWORD dialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// BS_DEFPUSHBUTTON makes Enter press OK. In the subject dialogs that still goes through
// CSubjectDlg::OnOK, which refuses while nothing is chosen.
constexpr DWORD okStyle = BS_DEFPUSHBUTTON | WS_TABSTOP;
// WS_GROUP starts a new group, so the first text after the radio buttons ends theirs. The buttons
// must stay together in one group: a control with WS_GROUP put between them would split it, and
// two could then be on at once.
constexpr DWORD textStyle = SS_LEFT | WS_GROUP;
// Each template uses this font at size 8. Dialog positions and sizes are in units that follow the
// font, so another font or size rescales every box.
constexpr std::string_view font = "MS Sans Serif";

// A picture control has empty text and names its bitmap in the field after it; the other controls
// have 0 there. IDC_STATIC is shared by controls that no code needs to look up.
constexpr DialogControl aboutControls[] = {
    {IDC_STATIC, ControlClass::Static, SS_BITMAP, "", IDB_ABOUT, 7, 3, 79, 109},
    {IDC_STATIC, ControlClass::Static, SS_LEFT | SS_NOPREFIX | WS_GROUP, "Quorvel Version 1.0", 0,
     105, 47, 99, 8},
    {IDOK, ControlClass::Button, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, "OK", 0, 172, 3, 32, 14},
};

// One row per suit: picture, radio button, description; the pictures come in another order.
constexpr DialogControl suitControls[] = {
    {IDOK, ControlClass::Button, okStyle, "OK", 0, 317, 7, 50, 14},
    {IDC_CUPS, ControlClass::Button, BS_AUTORADIOBUTTON | BS_NOTIFY, "cups", 0, 134, 26, 49, 10},
    {IDC_WANDS, ControlClass::Button, BS_AUTORADIOBUTTON, "wands", 0, 134, 63, 49, 10},
    {IDC_PENTACLES, ControlClass::Button, BS_AUTORADIOBUTTON, "pentacles", 0, 134, 87, 49, 10},
    {IDC_SWORDS, ControlClass::Button, BS_AUTORADIOBUTTON, "swords", 0, 134, 113, 49, 10},
    {IDC_STATIC, ControlClass::Static, SS_BITMAP, "", IDB_PENTACLE, 42, 84, 23, 22},
    {IDC_STATIC, ControlClass::Static, SS_BITMAP, "", IDB_SWORD, 13, 110, 107, 20},
    {IDC_STATIC, ControlClass::Static, SS_BITMAP, "", IDB_CUP, 41, 15, 25, 43},
    {IDC_STATIC, ControlClass::Static, SS_BITMAP, "", IDB_WAND, 7, 62, 117, 15},
    {IDC_STATIC, ControlClass::Static, textStyle,
     "Represents a person with a fair complexion and light brown hair.", 0, 199, 26, 108, 21},
    {IDC_STATIC, ControlClass::Static, textStyle,
     "Represents a person with blue eyes and yellow or red hair.", 0, 199, 61, 129, 19},
    {IDC_STATIC, ControlClass::Static, textStyle, "Represents a very dark person.", 0, 199, 87, 129,
     14},
    {IDC_STATIC, ControlClass::Static, textStyle,
     "Represents persons with dark brown hair and grey, hazel, or blue eyes.", 0, 199, 109, 129,
     22},
};

// Top to bottom Page, Knight, Queen, King.
constexpr DialogControl courtControls[] = {
    {IDOK, ControlClass::Button, okStyle, "OK", 0, 200, 6, 50, 14},
    {IDC_PAGE, ControlClass::Button, BS_AUTORADIOBUTTON, "Page", 0, 21, 9, 33, 10},
    {IDC_KNIGHT, ControlClass::Button, BS_AUTORADIOBUTTON, "Knight", 0, 21, 29, 36, 10},
    {IDC_QUEEN, ControlClass::Button, BS_AUTORADIOBUTTON, "Queen", 0, 21, 49, 37, 10},
    {IDC_KING, ControlClass::Button, BS_AUTORADIOBUTTON, "King", 0, 21, 69, 30, 10},
    {IDC_STATIC, ControlClass::Static, textStyle, "Represents a child.", 0, 87, 10, 91, 8},
    {IDC_STATIC, ControlClass::Static, textStyle, "Represents a young man.", 0, 87, 29, 91, 8},
    {IDC_STATIC, ControlClass::Static, textStyle, "Represents a woman.", 0, 87, 50, 91, 8},
    {IDC_STATIC, ControlClass::Static, textStyle, "Represents an older man.", 0, 87, 70, 91, 8},
};

// IDC_PROGRESS must stay in this list, since CShuffleDlg binds its progress member to that control
// and steps it on every tick.
constexpr DialogControl shuffleControls[] = {
    {IDOK, ControlClass::Button, okStyle, "OK", 0, 68, 7, 50, 14},
    {IDC_SHUFFLING, ControlClass::Static, textStyle, "Shuffling...", 0, 7, 7, 59, 16},
    {IDC_PROGRESS, ControlClass::Progress, WS_BORDER, "Progress1", 0, 7, 44, 111, 14},
    // Two blanks before "question", as the text has always had them.
    {IDC_STATIC, ControlClass::Static, textStyle,
     "Concentrate on the subject and the  question to be answered.", 0, 7, 24, 111, 16},
};

// Both texts have numbers of their own instead of IDC_STATIC, so that each can be found and given
// other words.
constexpr DialogControl interpretControls[] = {
    {IDOK, ControlClass::Button, okStyle, "OK", 0, 265, 7, 50, 14},
    {IDC_POSITION_MEANING, ControlClass::Static, textStyle, "This card covers the subject", 0, 7, 7,
     249, 29},
    {IDC_CARD_MEANING, ControlClass::Static, textStyle, "Static", 0, 7, 38, 308, 43},
};

// All start at 0, 0, but the shuffle box asks to be centred on the mouse, and DS_ABSALIGN makes
// the interpretation's origin the screen's corner instead of its owner's. Widths leave a margin
// beside OK: in the shuffle box 68 + 50 + 7 = 125.
constexpr DialogTemplate dialogs[] = {
    {IDD_ABOUTBOX, "About Quorvel", dialogStyle, 0, 0, 212, 118, font, 8, aboutControls},
    {IDD_SUIT, "CHOOSE SUBJECT CARD", dialogStyle, 0, 0, 374, 143, font, 8, suitControls},
    {IDD_COURT, "CHOOSE SUBJECT", dialogStyle, 0, 0, 266, 95, font, 8, courtControls},
    {IDD_SHUFFLE, "Shuffling...", dialogStyle | DS_CENTERMOUSE, 0, 0, 125, 65, font, 8,
     shuffleControls},
    {IDD_INTERPRET, "Interpretation", dialogStyle | DS_ABSALIGN, 0, 0, 322, 89, font, 8,
     interpretControls},
};

} // namespace

// The span views constant data that lives as long as the program, so a caller may keep it.
std::span<const DialogTemplate> Dialogs() {
  return dialogs;
}

} // namespace res
