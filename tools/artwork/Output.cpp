// One place that decides file names and depths, so every picture is written the same way.
#include "tools/artwork/Output.h"

#include "tools/artwork/BmpWriter.h"
#include "tools/artwork/Quantiser.h"

#include <string>

namespace artwork {

void SavePicture(const std::filesystem::path& folder, int number, const Image& image,
                 int bitsPerPixel) {
  const auto path = folder / (std::to_string(number) + ".bmp");
  if (bitsPerPixel == 24)
    WriteFile(path, EncodeBmp24(image));
  else
    WriteFile(path, EncodeBmpIndexed(Quantise(image, 1 << bitsPerPixel), bitsPerPixel));
}

} // namespace artwork
