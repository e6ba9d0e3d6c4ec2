// The two entries through which a host hands everything back to the framework.
#pragma once

#include "platform/base/Types.h"

namespace platform {

// One message from the host: it passes the thread's PreTranslateMessage, then goes to its
// window. True when pre-translation consumed it (the host then drops the native event).
bool AfxPumpMessage(const MSG& msg);

// The host has no message waiting.
void AfxOnIdle();

} // namespace platform
