// CREATESTRUCT: what a window is created with; PreCreateWindow may change it.
#pragma once

#include "platform/base/Types.h"

#include <string>

struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  HWND hwndParent;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  DWORD style = 0;
  std::string lpszName;
  std::string lpszClass;
  DWORD dwExStyle = 0;
  UINT id = 0; // a child's id, or a frame's resource number
};

using LPCREATESTRUCT = CREATESTRUCT*;
