// Draws every picture of Quorvel: quorvel_artwork <checkout> <folder for the contact sheet>.
#include "deck/Catalogue.h"
#include "tools/artwork/ContactSheet.h"
#include "tools/artwork/Faces.h"
#include "tools/artwork/Icons.h"
#include "tools/artwork/Output.h"
#include "tools/artwork/Pictures.h"
#include "tools/artwork/Slots.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace artwork;

namespace {

std::string Label(const std::string& what, int number) {
  return what + " / " + std::to_string(number);
}

void DrawDeck(const fs::path& pictures, const fs::path& sheetFolder) {
  std::vector<SheetEntry> sheet;
  for (int i = 0; i < catalogue::kCardCount; ++i) {
    const int number = catalogue::kCardBitmap[std::size_t(i)];
    Image face = DrawFace(i);
    SavePicture(pictures, number, face, 8);
    sheet.push_back({std::move(face), Label(std::to_string(i), number)});
  }
  Image back = DrawCardBack();
  SavePicture(pictures, catalogue::IDB_CARD_BACK, back, 8);
  sheet.push_back({std::move(back), Label("back", catalogue::IDB_CARD_BACK)});
  Image slot = BlankSlot();
  SavePicture(pictures, catalogue::IDB_BLANK_SLOT, slot, 4);
  sheet.push_back({std::move(slot), Label("slot", catalogue::IDB_BLANK_SLOT)});
  WriteContactSheet(sheetFolder / "contact-sheet.png", sheet, 14, 1);
  WriteContactSheet(sheetFolder / "contact-sheet-200.png", sheet, 14, 2);
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <checkout> <sheet folder>\n", argv[0]);
    return 2;
  }
  try {
    // First, so the vector icon's surface number stays the same whatever else is drawn.
    const fs::path desktopIcons = fs::path(argv[1]) / "res" / "desktop" / "icons";
    fs::create_directories(desktopIcons);
    WriteDesktopIcons(desktopIcons);
    const fs::path pictures = fs::path(argv[1]) / "res" / "pictures";
    fs::create_directories(pictures);
    fs::create_directories(argv[2]);
    SavePicture(pictures, 249, CrossingCanvas(), 4);
    DrawDeck(pictures, argv[2]);
    SavePicture(pictures, 142, DrawGoblet(), 24);
    SavePicture(pictures, 143, DrawDisc(), 24);
    SavePicture(pictures, 144, DrawLyingSword(), 8);
    SavePicture(pictures, 145, DrawLyingWand(), 24);
    SavePicture(pictures, 102, DrawSplash(), 24);
    SavePicture(pictures, 130, DrawPortrait(), 8);
    SavePicture(pictures, 129, DrawToolBar(), 4);
    const fs::path icons = fs::path(argv[1]) / "res" / "icons";
    fs::create_directories(icons);
    WriteStarIcons(icons, 128);
    WriteStarIcons(icons, 129);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artwork: %s\n", e.what());
    return 1;
  }
  return 0;
}
