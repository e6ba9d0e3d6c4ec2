// Running quorvel-cli through the shell, and libpng to read its pictures back.
#include "cli_runner.h"

#include "tests/deck/data_home.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include <png.h>
#include <sys/wait.h>

namespace clitest {
namespace {

std::string Quoted(const std::string& arg) {
  std::string q = "'";
  for (char c : arg)
    q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class Scratch {
public:
  Scratch()
      : dir_(std::filesystem::temp_directory_path() /
             ("quorvel-cli-run-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(dir_);
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::filesystem::path operator/(const char* name) const { return dir_ / name; }

private:
  std::filesystem::path dir_;
};

CliRun Shell(const std::string& command, const std::string& input, const Scratch& scratch,
             const std::filesystem::path& out = {}) {
  std::ofstream(scratch / "in", std::ios::binary) << input;
  const std::string line = command + " <" + Quoted((scratch / "in").string()) + " >" +
                           Quoted((out.empty() ? scratch / "out" : out).string()) + " 2>" +
                           Quoted((scratch / "err").string());
  const int status = std::system(line.c_str());
  CliRun run;
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = Slurp(scratch / "out");
  run.err = Slurp(scratch / "err");
  return run;
}

std::string CommandLine(const std::vector<std::string>& args) {
  // A run that waits on something that never comes is killed and fails, rather than hang.
  std::string line = "timeout --foreground -s KILL 30 " + Quoted(QUORVEL_CLI);
  for (const std::string& arg : args)
    line += " " + Quoted(arg);
  return line;
}

// No run reads the profile of the user running the tests, where a deck chosen would change every
// picture: the profile's folder is an empty one of the tests' own, unless a test makes another.
class OwnProfileFolder final : public testing::Environment {
public:
  void SetUp() override { folder_.emplace("XDG_CONFIG_HOME"); }
  void TearDown() override { folder_.reset(); }

private:
  std::optional<decktest::ScopedFolderVariable> folder_;
};
[[maybe_unused]] testing::Environment* const kOwnProfileFolder =
    testing::AddGlobalTestEnvironment(new OwnProfileFolder); // gtest owns it

} // namespace

CliRun RunCli(const std::vector<std::string>& args, const std::string& input) {
  const Scratch scratch;
  return Shell(CommandLine(args), input, scratch);
}

CliRun RunCliInto(const std::vector<std::string>& args, const std::filesystem::path& out) {
  const Scratch scratch;
  return Shell(CommandLine(args), "", scratch, out);
}

CliRun RunCliInTerminal(const std::vector<std::string>& args, const std::string& input, int columns,
                        int rows, const std::string& environment) {
  const Scratch scratch;
  // script gives the program a terminal of its own; its size is set before the program runs.
  const std::string inner = "stty cols " + std::to_string(columns) + " rows " +
                            std::to_string(rows) + " 2>" + Quoted((scratch / "stty-err").string()) +
                            "; " + (environment.empty() ? "" : "env " + environment + " ") +
                            CommandLine(args) + " 2>" + Quoted((scratch / "err-tty").string());
  CliRun run = Shell("script -qec " + Quoted(inner) + " /dev/null", input, scratch);
  run.err = Slurp(scratch / "err-tty");
  return run;
}

std::optional<Surface> ReadPng(const std::filesystem::path& file) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) return std::nullopt;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_stdio(&image, in.get())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return std::nullopt;
  Surface s(static_cast<int>(image.width), static_cast<int>(image.height));
  for (std::size_t i = 0; i < s.pixels.size(); ++i)
    s.pixels[i] =
        (std::uint32_t{rgb[3 * i]} << 16) | (std::uint32_t{rgb[3 * i + 1]} << 8) | rgb[3 * i + 2];
  return s;
}

} // namespace clitest
