// The framework's UTF-8 text and the system's UTF-16.
#include "platform/win32/native/NativeState.h"

namespace platform::win32::native {

// Both directions call the system converter twice, first without a buffer to learn the length,
// then to fill a string of exactly that size.
std::wstring FromUtf8(std::string_view text) {
  // The converter rejects a zero length as an error, so empty text returns before it.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // The explicit length means no terminator is counted: "é", two bytes, gives size 1.
  std::wstring wide(
      static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
      L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string ToUtf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  std::string narrow(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), size,
                                                                  nullptr, 0, nullptr, nullptr)),
                     '\0');
  // For CP_UTF8 the last two arguments must be null, or the call fails.
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), static_cast<int>(narrow.size()),
                      nullptr, nullptr);
  return narrow;
}

} // namespace platform::win32::native
