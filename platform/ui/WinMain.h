// The program's start: the application's InitInstance, its message loop, its end.
#pragma once

// Runs the one application object with this command line; the result is the exit code.
int AfxWinMain(int argc, char** argv);
