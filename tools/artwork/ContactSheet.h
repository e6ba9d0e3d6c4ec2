// One PNG with pictures side by side, each labelled, for a person to review the deck at a glance.
#pragma once

#include "tools/artwork/Image.h"

#include <cairo.h>
#include <filesystem>
#include <string>
#include <vector>

namespace artwork {

struct SheetEntry {
  Image image;
  std::string label;
};

// Each picture enlarged `scale` times, pixel for pixel.
void WriteContactSheet(const std::filesystem::path& path, const std::vector<SheetEntry>& entries,
                       int columns, int scale);

// Copies a picture onto a cairo context with its top-left corner at (x, y), scale units to a
// pixel: whole pixels enlarged at a whole scale, filtered smoothly at any other.
void PaintImage(cairo_t* cr, const Image& image, double x, double y, double scale = 1);

} // namespace artwork
