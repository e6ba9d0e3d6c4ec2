// Fuzzes the command line: any arguments (the input split at its NUL bytes) end in one
// consistent request, answered on the terminal with 0 or 2 or left for the program to start.
#include "platform/ui/CommandLineInfo.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WinMain.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Arguments(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args{"quorvel"};
  std::string arg;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(arg);
      arg.clear();
    } else {
      arg += static_cast<char>(data[i]);
    }
  }
  if (size > 0) args.push_back(arg);
  return args;
}

bool Consistent(const CCommandLineInfo& info, std::optional<int> answer) {
  switch (info.m_nShellCommand) {
  case CCommandLineInfo::FileNew:
    return !answer && info.m_strFileName.IsEmpty();
  case CCommandLineInfo::FileOpen:
    return !answer && !info.m_strFileName.IsEmpty();
  case CCommandLineInfo::FilePrint:
    return !answer && !info.m_bShowSplash;
  case CCommandLineInfo::AppShowHelp:
  case CCommandLineInfo::AppShowVersion:
    return answer == 0 && !info.m_bShowSplash;
  case CCommandLineInfo::AppBadParameters:
    return answer == 2 && !info.m_bShowSplash && !info.m_strError.IsEmpty();
  default:
    return false; // nothing else can be asked for on this command line
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CWinApp app("Quorvel");
  std::vector<std::string> args = Arguments(data, size);
  std::vector<char*> argv;
  for (std::string& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(args.size());
  const std::optional<int> answer = AfxAnswerCommandLine(argc, argv.data());
  CCommandLineInfo info;
  app.ParseCommandLine(info);
  if (!Consistent(info, answer)) std::abort();
  return 0;
}
