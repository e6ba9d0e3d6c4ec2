// Whether the system has a printer to print on: GTK's virtual "Print to File" does not count.
#pragma once

#include <chrono>

namespace platform::wx {

// Asks GTK's print back-ends, waiting no longer than `limit` for them to answer: a print
// service that is configured but out of reach must not stop the program.
bool AnyRealPrinter(std::chrono::milliseconds limit);

} // namespace platform::wx
