// WxLibrary: wxWidgets' base library set up for code that runs without the wx application (the
// host's tests), and taken down again when the object goes.
#pragma once

#include "platform/base/Types.h" // before any wx header: wx defines TRUE and FALSE as macros

#include <wx/init.h>

namespace platform::wx {

class WxLibrary {
public:
  bool IsOk() const { return init_.IsOk(); }

private:
  wxInitializer init_;
};

} // namespace platform::wx
