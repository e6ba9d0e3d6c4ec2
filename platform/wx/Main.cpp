// The program's entry: the framework's AfxWinMain inside the wx application.
#include "platform/ui/WinMain.h"
#include "platform/wx/WxApplication.h"

int main(int argc, char** argv) {
  return platform::wx::RunWxProgram(argc, argv, [argc, argv] { return AfxWinMain(argc, argv); });
}
