// The two menu bars: 128 while no spread window is open, 129 while one is active.
#include "res/ResourceTables.h"
#include "res/resource.h"

namespace res {
namespace {

using platform::MenuItem;
using platform::MenuPopup;
using platform::MF_GRAYED;
using platform::MF_SEPARATOR;

constexpr MenuItem separator{"", 0, MF_SEPARATOR};

constexpr MenuItem mainFile[] = {
    {"&New\tCtrl+N", ID_FILE_NEW},
    {"&Open...\tCtrl+O", ID_FILE_OPEN},
    separator,
    {"P&rint Setup...", ID_FILE_PRINT_SETUP},
    separator,
    // The framework puts the recent files in its place.
    {"Recent File", ID_FILE_MRU_FILE1, MF_GRAYED},
    separator,
    {"E&xit", ID_APP_EXIT},
};
constexpr MenuItem mainView[] = {
    {"&Toolbar", ID_VIEW_TOOLBAR},
    {"&Status Bar", ID_VIEW_STATUS_BAR},
};
constexpr MenuItem help[] = {
    {"&About Quorvel...", ID_APP_ABOUT},
};
constexpr MenuPopup mainPopups[] = {
    {"&File", mainFile},
    {"&View", mainView},
    {"&Help", help},
};

constexpr MenuItem spreadFile[] = {
    separator,
    {"E&xit", ID_APP_EXIT},
};
constexpr MenuItem spreadStart[] = {
    {"&Do reading. . .", ID_DO_READING},
};
constexpr MenuPopup spreadPopups[] = {
    {"&File", spreadFile},
    {"&Start", spreadStart},
    {"&Help", help},
};

constexpr platform::MenuResource menus[] = {
    {IDR_MAINFRAME, mainPopups},
    {IDR_QUORVETYPE, spreadPopups},
};

} // namespace

std::span<const platform::MenuResource> Menus() {
  return menus;
}

} // namespace res
