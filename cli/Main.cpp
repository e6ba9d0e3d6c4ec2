// quorvel-cli: the program's readings in a terminal.
#include "cli/Commands.h"
#include "platform/base/Resources.h"
#include "res/ProgramResources.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  platform::AfxSetResourceSet(&res::ProgramResources());
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int code = cli::Run(args, cli::DetectTerminal(), std::cin, std::cout, std::cerr);
  // What is still buffered fails only as it leaves: say so, as a failed write.
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    if (code != 0) return code;
    std::fprintf(stderr, "quorvel-cli: can't write standard output: %s\n",
                 errno ? std::strerror(errno) : "the write failed");
    return 1;
  }
  return code;
}
