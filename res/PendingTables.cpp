// The tables not written yet, all empty; each moves to a file of its own when it is written.
#include "res/ResourceTables.h"

namespace res {

std::span<const platform::DialogTemplate> Dialogs() {
  return {};
}

} // namespace res
