// One place that decides file names and depths, so every picture is written the same way.
#include "tools/artwork/Output.h"

#include "tools/artwork/BmpWriter.h"
#include "tools/artwork/Quantiser.h"

#include <cairo.h>
#include <string>

namespace artwork {

void SavePicture(const std::filesystem::path& folder, int number, const Image& image,
                 int bitsPerPixel) {
  const auto path = folder / (std::to_string(number) + ".bmp");
  if (bitsPerPixel == 24)
    WriteFile(path, EncodeBmp24(image));
  else
    WriteFile(path, EncodeBmpIndexed(Quantise(image, 1 << bitsPerPixel), bitsPerPixel));
  // Cairo's font caches keep traces of earlier text, and small glyphs come out a shade different
  // after them; emptied here, the next picture is drawn as if it were the first.
  cairo_debug_reset_static_data();
}

} // namespace artwork
