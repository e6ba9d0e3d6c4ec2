// Stands in front of the system's windows.h in a Windows build: only the Win32 host may reach it.
#pragma once
#ifndef QUORVEL_WIN32_HOST
#error "windows.h is for platform/win32/ only"
#endif
#include_next <windows.h>
