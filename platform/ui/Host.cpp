// The installed host.
#include "platform/ui/Host.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {
Host* installed = nullptr;
}

Host& AfxGetHost() {
  if (!installed) {
    // A window without a host is a programming error; there is nothing sensible to go on with.
    std::fputs("Quorvel: no host installed\n", stderr);
    std::abort();
  }
  return *installed;
}

void AfxSetHost(Host* host) {
  installed = host;
}

} // namespace platform
