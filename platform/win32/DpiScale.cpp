// Logical and physical pixels: rounded as the system's MulDiv rounds, points by the pixel they
// lie in.
#include "platform/win32/DpiScale.h"

namespace platform::win32 {
namespace {

// a * b / c to the nearest whole number, halves away from zero.
int MulDivRounded(int a, int b, int c) {
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const std::int64_t half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : -((-product + half) / c));
}

// a * b / c rounded down.
int MulDivFloor(int a, int b, int c) {
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  return static_cast<int>(product >= 0 ? product / c : -((-product + c - 1) / c));
}

LPARAM PackPoint(int x, int y) {
  return static_cast<LPARAM>(static_cast<std::uint16_t>(x) |
                             (static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16));
}

int LowShort(LPARAM lParam) {
  return static_cast<short>(lParam & 0xFFFF);
}

int HighShort(LPARAM lParam) {
  return static_cast<short>((lParam >> 16) & 0xFFFF);
}

// The system's ranges: the client area's pointer messages before the wheel, and the non-client
// ones.
constexpr UINT kLastClientMouse = 0x0209;
constexpr UINT kFirstNonClientMouse = 0x00A0, kLastNonClientMouse = 0x00A9;

bool CarriesClientPoint(UINT message) {
  return message >= WM_MOUSEMOVE && message <= kLastClientMouse;
}

bool CarriesScreenPoint(UINT message) {
  return message == WM_MOUSEWHEEL || message == WM_CONTEXTMENU ||
         (message >= kFirstNonClientMouse && message <= kLastNonClientMouse);
}

} // namespace

int DpiScale::Physical(int logical) const {
  return MulDivRounded(logical, dpi_, kLogicalDpi);
}

int DpiScale::Logical(int physical) const {
  return MulDivRounded(physical, kLogicalDpi, dpi_);
}

int DpiScale::LogicalPoint(int physical) const {
  return MulDivFloor(physical, kLogicalDpi, dpi_);
}

LPARAM DpiScale::LogicalParam(UINT message, LPARAM lParam) const {
  if (dpi_ == kLogicalDpi) return lParam;
  if (CarriesClientPoint(message) || (CarriesScreenPoint(message) && lParam != -1))
    return PackPoint(LogicalPoint(LowShort(lParam)), LogicalPoint(HighShort(lParam)));
  if (message == WM_SIZE)
    return PackPoint(Logical(lParam & 0xFFFF), Logical(static_cast<int>((lParam >> 16) & 0xFFFF)));
  return lParam;
}

} // namespace platform::win32
