// The plain data of the drawing services: the size record of a picture and the invalid colour.
#pragma once

#include "platform/base/Types.h"

#include <cstdint>

// What GetPixel gives for a point outside the picture.
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

struct BITMAP {
  std::int32_t bmType = 0;
  std::int32_t bmWidth = 0;
  std::int32_t bmHeight = 0;
  std::int32_t bmWidthBytes = 0;
  std::uint16_t bmPlanes = 0;
  std::uint16_t bmBitsPixel = 0;
  void* bmBits = nullptr; // pictures keep their pixels to themselves
};
