// Pictures of the framework (Surface, 0x00RRGGBB) as wx images and bitmaps.
#pragma once

#include "platform/base/Rect.h"
#include "platform/base/Types.h"

#include <wx/bitmap.h>
#include <wx/image.h>

struct Surface;

namespace platform::wx {

// The part of the surface (clipped to it); an empty part gives an invalid image.
wxImage ImageFromSurface(const Surface& surface, const CRect& part);
wxImage ImageFromSurface(const Surface& surface);
wxBitmap BitmapFromSurface(const Surface& surface);

} // namespace platform::wx
