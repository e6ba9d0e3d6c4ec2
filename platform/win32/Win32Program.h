// The program on the Win32 host, as WinMain starts it; free of the framework's and the system's
// names, so that WinMain's file can include windows.h.
#pragma once

namespace platform::win32 {

// Installs the host, runs the framework's program with this command line, returns its exit code.
int RunWin32Program(int argc, char** argv);

} // namespace platform::win32
