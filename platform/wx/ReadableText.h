// Text colours that stay readable on a background the framework chose, whatever the desktop's
// theme.
#pragma once

#include <cstdint>

class wxWindow;

namespace platform::wx {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The contrast of two colours as the accessibility guidelines measure it: 1 (none) to 21.
double ContrastRatio(Rgb a, Rgb b);

// The theme's text colour when it reads well on `background` (4.5:1), else black or white,
// whichever reads better: a dark theme's light text on a light background becomes black.
Rgb ReadableTextOn(Rgb background, Rgb themed);

// The colour the desktop's theme gives a control's text (a label's, or the label inside a button),
// as long as nothing has been set on it.
Rgb ThemedTextOf(wxWindow& control);

} // namespace platform::wx
