// Reduces a full-colour picture to a palette: exact when few colours are used, otherwise median
// cut refined by k-means in OKLab, a space where distance follows what the eye sees.
#pragma once

#include "tools/artwork/Image.h"

namespace artwork {

IndexedImage Quantise(const Image& image, int maxColours);

} // namespace artwork
