// A window's icon at every size there is: the program's own images, then the desktop's.
#pragma once

#include "platform/base/Types.h" // before any wx header: wx defines TRUE and FALSE as macros

#include <wx/iconbndl.h>

namespace platform::wx {

// Icon iconId's embedded images, and the installed desktop icon (the icon theme's folder beside
// the executable) at each size the embedded ones lack, so docks and window lists stay sharp.
wxIconBundle MakeIconBundle(int iconId);

} // namespace platform::wx
