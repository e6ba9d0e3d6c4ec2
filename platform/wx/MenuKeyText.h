// The key text beside a menu item ("Ctrl+N"), shown without binding the key.
#pragma once

#include <string>
#include <string_view>

class wxMenuItem;

namespace platform::wx {

// GTK's accelerator syntax for a key text: "Ctrl+N" -> "<Control>n"; empty when unknown.
std::string GtkAcceleratorName(std::string_view keyText);

void ShowKeyText(wxMenuItem& item, std::string_view keyText);

} // namespace platform::wx
