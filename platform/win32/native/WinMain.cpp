// The program's entry on Windows: the framework's program on the Win32 host.
#include "platform/win32/Win32Program.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdlib>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return platform::win32::RunWin32Program(__argc, __argv);
}
