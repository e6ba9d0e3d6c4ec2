// Pictures of the framework as wx images and bitmaps.
#include "platform/wx/SurfaceImage.h"

#include "platform/gdi/Surface.h"

#include <algorithm>

namespace platform::wx {

wxImage ImageFromSurface(const Surface& surface, const CRect& part) {
  // Only the overlap is copied: a part from -5 to 20 on a surface 10 wide becomes 0 to 10, and the
  // image starts at the clipped corner.
  const int left = std::max(part.left, 0);
  const int top = std::max(part.top, 0);
  const int right = std::min(part.right, surface.width);
  const int bottom = std::min(part.bottom, surface.height);
  if (right <= left || bottom <= top) return {};
  // The memory is left uncleared (false), since the loop writes every byte of it.
  wxImage image(right - left, bottom - top, false);
  unsigned char* out = image.GetData();
  for (int y = top; y < bottom; ++y) {
    // Rows lie width pixels apart without padding; the cast makes the product size_t, so a large
    // surface can't overflow int.
    const std::uint32_t* row = surface.pixels.data() + static_cast<std::size_t>(y) * surface.width;
    for (int x = left; x < right; ++x) {
      const std::uint32_t p = row[x];
      *out++ = static_cast<unsigned char>(p >> 16);
      *out++ = static_cast<unsigned char>(p >> 8);
      *out++ = static_cast<unsigned char>(p);
    }
  }
  return image;
}

wxImage ImageFromSurface(const Surface& surface) {
  return ImageFromSurface(surface, CRect(0, 0, surface.width, surface.height));
}

wxBitmap BitmapFromSurface(const Surface& surface) {
  const wxImage image = ImageFromSurface(surface);
  // The scale makes 200 pixels at scale 2 count as 100 logical units; an empty surface gives an
  // invalid bitmap.
  return image.IsOk() ? wxBitmap(image, 24, surface.scale) : wxBitmap();
}

} // namespace platform::wx
