// Running quorvel-cli as a person would from a shell: arguments, standard input, exit code and
// the two outputs; and reading back the PNG it writes.
#pragma once

#include "platform/gdi/Surface.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace clitest {

struct CliRun {
  int code = -1;
  std::string out;
  std::string err;
};

// Standard input is `input` (a pipe, not a terminal); the environment is the test's. A run
// that takes more than 30 s is killed (code 137).
CliRun RunCli(const std::vector<std::string>& args, const std::string& input = "");
// Standard output goes to `out` (a file or a device node of the test's own); `run.out` is empty.
CliRun RunCliInto(const std::vector<std::string>& args, const std::filesystem::path& out);
// The same with a pseudo-terminal on standard input and output (through script(1)), the
// terminal `columns` wide and `rows` high. `environment`: "NAME=value ..." set for the run.
CliRun RunCliInTerminal(const std::vector<std::string>& args, const std::string& input, int columns,
                        int rows = 24, const std::string& environment = "");

// A PNG as a surface of 0x00RRGGBB pixels; none when it can't be read.
std::optional<Surface> ReadPng(const std::filesystem::path& file);

} // namespace clitest
