// Check and radio marks drawn from the theme's pictures rather than from its SVGs.
#pragma once

namespace platform::wx {

// Adwaita draws a checked box or radio button from an SVG, and the first one drawn loads the SVG
// loader with librsvg and libxml2: some 7 MB resident for the rest of the run. The theme ships
// the same marks as symbolic pictures, its own fallback, which GTK reads without a loader. Other
// themes are left as they are.
void PreferPictureMarks();

} // namespace platform::wx
