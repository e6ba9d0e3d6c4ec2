// HeapWatch: counts the heap blocks of one size made while it watches, and how often each is
// released, so a test can tell a leak or a second release from a block released exactly once.
#pragma once

#include <cstddef>

namespace apptest {

class HeapWatch {
public:
  // Watches the blocks of `size` bytes: the objects of one class.
  explicit HeapWatch(std::size_t size);
  ~HeapWatch();
  HeapWatch(const HeapWatch&) = delete;
  HeapWatch& operator=(const HeapWatch&) = delete;

  // Blocks made since the watch began that are still held.
  int Held() const;
  // Releases of a block of this watch that had been released already (kept from the allocator).
  int ReleasedTwice() const;
};

} // namespace apptest
