// AfxMessageBox: a message box captioned with the application's name.
#pragma once

#include "platform/base/Types.h"

#include <string_view>

// Owned by the running modal dialog, else by the main window. The button pressed.
int AfxMessageBox(std::string_view text, UINT type = MB_OK, UINT helpId = 0);
