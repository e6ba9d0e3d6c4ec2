// A picture as PNG bytes through the Windows Imaging Component.
#include "platform/win32/native/NativeUi.h"
#include "view/SpreadFiles.h"

namespace spread {

std::string PngBytes(const Surface& picture) {
  return platform::win32::native::EncodePng({picture.width, picture.height, picture.pixels.data()});
}

} // namespace spread
