// quorvel-cli's three commands, from a parsed command line to an exit code.
#pragma once

#include "cli/Terminal.h"

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace cli {

// 0 when done, 2 for bad input (one line on `err` says what), 1 when a file could not be kept.
int Run(std::span<const std::string> args, const Terminal& terminal, std::istream& in,
        std::ostream& out, std::ostream& err);

} // namespace cli
