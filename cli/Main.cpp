// quorvel-cli: the program's readings in a terminal.
#include "cli/Commands.h"
#include "platform/base/Resources.h"
#include "res/ProgramResources.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  platform::AfxSetResourceSet(&res::ProgramResources());
  const std::vector<std::string> args(argv + 1, argv + argc);
  return cli::Run(args, cli::DetectTerminal(), std::cin, std::cout, std::cerr);
}
