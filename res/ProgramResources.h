// Everything the executable carries, gathered into the one set the program installs.
#pragma once

#include "platform/base/ResourceTypes.h"

namespace res {

const platform::ResourceSet& ProgramResources();

} // namespace res
