// What assistive technology hears of a window: its accessible name and description.
#pragma once

#include <string_view>

class wxWindow;

namespace platform::wx {

// wxAccessible exists only on MSW; on GTK the ATK object of the widget that takes the focus (the
// drawing area of a canvas) carries the texts, which AT-SPI hands to screen readers.
void SetAccessibleText(wxWindow& window, std::string_view name, std::string_view description);

} // namespace platform::wx
