// Gathers the tables of res/ into the program's resource set.
#include "res/ProgramResources.h"

#include "res/ResourceTables.h"

namespace res {

const platform::ResourceSet& ProgramResources() {
  static const platform::ResourceSet set{
      .bitmaps = Bitmaps(),
      .doubleBitmaps = twice::Bitmaps(),
      .icons = Icons(),
      .strings = Strings(),
      .menus = Menus(),
      .accelerators = Accelerators(),
      .toolBars = ToolBars(),
      .dialogs = Dialogs(),
      .version = Version(),
      .picturesInImage = true, // each picture an .incbin in the read-only data
  };
  return set;
}

} // namespace res
