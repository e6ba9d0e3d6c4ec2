// The program's start: the application's InitInstance, its message loop, its end.
#pragma once

#include <optional>

// Runs the one application object with this command line; the result is the exit code.
int AfxWinMain(int argc, char** argv);

// The command lines that need no window (--help, --version, a mistake), answered on the terminal
// before any window system is asked for; the exit code, or nothing when the program must start.
std::optional<int> AfxAnswerCommandLine(int argc, char** argv);
