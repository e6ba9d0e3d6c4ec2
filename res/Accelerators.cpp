// Accelerator table 128: the standard file, edit and pane keys; it serves both menu states.
#include "res/ResourceTables.h"
#include "res/resource.h"

namespace res {
namespace {

using platform::Accel;
using platform::FALT;
using platform::FCONTROL;
using platform::FSHIFT;
using platform::FVIRTKEY;

// Ties key chords to command numbers in one constant table, which Accelerators() hands out under
// IDR_MAINFRAME.
constexpr std::uint8_t ctrl = FVIRTKEY | FCONTROL;
constexpr std::uint8_t shift = FVIRTKEY | FSHIFT;

// Undo, cut, copy and paste have two chords each: Ctrl+Z and Alt+Backspace both send ID_EDIT_UNDO.
// FVIRTKEY is in every entry, so 'N' means the N key itself and matches with Caps Lock on or off.
constexpr Accel mainKeys[] = {
    {ctrl, 'N', ID_FILE_NEW},
    {ctrl, 'O', ID_FILE_OPEN},
    {ctrl, 'S', ID_FILE_SAVE},
    {ctrl, 'P', ID_FILE_PRINT},
    {ctrl, 'Z', ID_EDIT_UNDO},
    {ctrl, 'X', ID_EDIT_CUT},
    {ctrl, 'C', ID_EDIT_COPY},
    {ctrl, 'V', ID_EDIT_PASTE},
    {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},
    {shift, VK_DELETE, ID_EDIT_CUT},
    {ctrl, VK_INSERT, ID_EDIT_COPY},
    {shift, VK_INSERT, ID_EDIT_PASTE},
    {FVIRTKEY, VK_F6, ID_NEXT_PANE},
    {shift, VK_F6, ID_PREV_PANE},
};

constexpr platform::AccelTable tables[] = {
    {IDR_MAINFRAME, mainKeys},
};

} // namespace

std::span<const platform::AccelTable> Accelerators() {
  return tables;
}

} // namespace res
