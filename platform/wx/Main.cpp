// The program's entry: the framework's AfxWinMain inside the wx application.
#include "platform/ui/WinMain.h"
#include "platform/wx/WxApplication.h"

#include <malloc.h>

int main(int argc, char** argv) {
  // --help and its kind work where there is no display, as in a build chroot.
  if (const auto answer = AfxAnswerCommandLine(argc, argv)) return *answer;
  // Window-sized pictures come and go with windows and dialogs: a fixed threshold keeps every
  // large block mapped on its own, so it goes back to the system when freed instead of staying
  // in a heap that other blocks have fragmented (glibc raises the threshold after each free).
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  return platform::wx::RunWxProgram(argc, argv, [argc, argv] { return AfxWinMain(argc, argv); });
}
