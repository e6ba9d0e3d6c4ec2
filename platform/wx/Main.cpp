// The program's entry: the framework's AfxWinMain inside the wx application.
#include "platform/ui/WinMain.h"
#include "platform/wx/WxApplication.h"

int main(int argc, char** argv) {
  // --help and its kind work where there is no display, as in a build chroot.
  if (const auto answer = AfxAnswerCommandLine(argc, argv)) return *answer;
  return platform::wx::RunWxProgram(argc, argv, [argc, argv] { return AfxWinMain(argc, argv); });
}
