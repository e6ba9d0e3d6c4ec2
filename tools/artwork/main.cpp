// Draws every picture of Quorvel, at 1:1 and at twice the size: quorvel_artwork <checkout>
// <folder for the contact sheets>.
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

// The sheets of one set, at 100% and 200%: contact-sheet<suffix>.png and
// contact-sheet<suffix>-200.png.
void DrawDeck(const fs::path& pictures, const fs::path& sheetFolder, const std::string& suffix,
              int scale) {
  std::vector<SheetEntry> sheet;
  for (int i = 0; i < catalogue::kCardCount; ++i) {
    const int number = catalogue::kCardBitmap[std::size_t(i)];
    Image face = DrawFace(i, scale);
    SavePicture(pictures, number, face, 8);
    sheet.push_back({std::move(face), Label(std::to_string(i), number)});
  }
  Image back = DrawCardBack(scale);
  SavePicture(pictures, catalogue::IDB_CARD_BACK, back, 8);
  sheet.push_back({std::move(back), Label("back", catalogue::IDB_CARD_BACK)});
  Image slot = BlankSlot(scale);
  SavePicture(pictures, catalogue::IDB_BLANK_SLOT, slot, 4);
  sheet.push_back({std::move(slot), Label("slot", catalogue::IDB_BLANK_SLOT)});
  WriteContactSheet(sheetFolder / ("contact-sheet" + suffix + ".png"), sheet, 14, 1);
  WriteContactSheet(sheetFolder / ("contact-sheet" + suffix + "-200.png"), sheet, 14, 2);
}

// Every picture and icon of one set: the 1:1 set in res/, the one at twice the size in 2x/ below.
void DrawSet(const fs::path& checkout, const fs::path& sheetFolder, int scale) {
  const fs::path below = scale == 1 ? fs::path() : fs::path(std::to_string(scale) + "x");
  const fs::path pictures = checkout / "res" / "pictures" / below;
  fs::create_directories(pictures);
  SavePicture(pictures, 249, CrossingCanvas(scale), 4);
  DrawDeck(pictures, sheetFolder, scale == 1 ? "" : "-" + below.string(), scale);
  SavePicture(pictures, 142, DrawGoblet(scale), 24);
  SavePicture(pictures, 143, DrawDisc(scale), 24);
  SavePicture(pictures, 144, DrawLyingSword(scale), 8);
  SavePicture(pictures, 145, DrawLyingWand(scale), 24);
  SavePicture(pictures, 102, DrawSplash(scale), 24);
  SavePicture(pictures, 130, DrawPortrait(scale), 8);
  SavePicture(pictures, 129, DrawToolBar(scale), 4);
  const fs::path icons = checkout / "res" / "icons" / below;
  fs::create_directories(icons);
  WriteStarIcons(icons, 128, scale);
  WriteStarIcons(icons, 129, scale);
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
    fs::create_directories(argv[2]);
    for (const int scale : {1, 2})
      DrawSet(argv[1], argv[2], scale);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artwork: %s\n", e.what());
    return 1;
  }
  return 0;
}
