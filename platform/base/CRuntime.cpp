// The C runtime's srand, rand and time, and the installed replacement.
#include "platform/base/CRuntime.h"

#include <cstdlib>

namespace platform {
namespace {

// Sends srand, rand and time through one replaceable pointer, which starts at the system's
// runtime. ScopedCRuntime swaps that pointer and restores the earlier one, so nested scopes must
// end in reverse order.
class SystemCRuntime final : public CRuntime {
public:
  void srand(unsigned seed) override { std::srand(seed); }
  int rand() override { return std::rand(); }
  std::time_t time() override { return std::time(nullptr); }
};

SystemCRuntime systemRuntime;
CRuntime* current = &systemRuntime;

} // namespace

void StoppedClockCRuntime::srand(unsigned seed) {
  // Reseeds the process-wide generator, shared with SystemCRuntime.
  std::srand(seed);
}
int StoppedClockCRuntime::rand() {
  return std::rand();
}

CRuntime& AfxGetCRuntime() {
  return *current;
}

ScopedCRuntime::ScopedCRuntime(CRuntime& source) : previous_(current) {
  current = &source;
}
ScopedCRuntime::~ScopedCRuntime() {
  current = previous_;
}

} // namespace platform
