// Resampling of pictures to another size: what a picture for one screen density becomes on
// another, and what a user's own picture becomes in a card's slot.
#pragma once

#include "platform/gdi/Surface.h"

// The picture at width x height (each at least 1 unless the picture is empty). Shrinking
// averages the area each new pixel covers; enlarging interpolates between pixel centres. The
// scale of the result is the caller's to set; it keeps the picture's.
Surface Resample(const Surface& picture, int width, int height);
