// Draws every picture of Quorvel: quorvel_artwork <checkout> <folder for the contact sheet>.
#include "tools/artwork/Output.h"
#include "tools/artwork/Slots.h"

#include <cstdio>
#include <exception>
#include <filesystem>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <checkout> <sheet folder>\n", argv[0]);
    return 2;
  }
  try {
    const fs::path pictures = fs::path(argv[1]) / "res" / "pictures";
    fs::create_directories(pictures);
    artwork::SavePicture(pictures, 249, artwork::CrossingCanvas(), 4);
    artwork::SavePicture(pictures, 152, artwork::BlankSlot(), 4);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artwork: %s\n", e.what());
    return 1;
  }
  return 0;
}
