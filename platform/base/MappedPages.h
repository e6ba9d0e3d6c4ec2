// Letting go of the pages of bytes the process reads from a read-only file mapping, such as the
// pictures compiled into the executable: once read, the process need keep none of them, and a
// later read brings them back from the file. Only for such bytes: pages of any other memory come
// back zeroed.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

// The whole pages inside the bytes go from the process's memory; the pages at either end, which
// the bytes share with their neighbours, stay. Nothing happens on Windows, which trims a
// program's working set itself.
void ReleaseMappedPages(std::span<const std::uint8_t> bytes);

} // namespace platform
