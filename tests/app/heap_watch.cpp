// The global allocation functions of this test program, noting the blocks of a running watch.
#include "heap_watch.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

namespace {

// The replaced operators all lead to Allocate and Release, which share one global book. While a
// watch runs, a block of the watched size is entered in held, and its first release moves it to
// released without freeing it. Its address then can't be handed out again, so a second release of
// it is recognised. HeapWatch resets the book when it starts and frees the kept blocks when it
// ends, so watches must not overlap.
constexpr std::size_t kCapacity = 4096;

// Plain arrays: the bookkeeping itself must not allocate.
using List = std::array<void*, kCapacity>;

struct Book {
  bool watching = false;
  std::size_t size = 0;
  List held{};
  std::size_t heldCount = 0;
  List released{};
  std::size_t releasedCount = 0;
  int releasedTwice = 0;
};
Book book;

// Only the first count entries are searched, since slots past them may hold stale pointers. A miss
// is returned as list.end(), so callers can test for it without knowing count.
List::iterator Find(List& list, std::size_t count, void* p) {
  const auto end = list.begin() + static_cast<std::ptrdiff_t>(count);
  const auto it = std::find(list.begin(), end, p);
  return it == end ? list.end() : it;
}

bool Take(List& list, std::size_t& count, void* p) {
  const auto it = Find(list, count, p);
  if (it == list.end()) return false;
  *it = list[--count];
  return true;
}

void* Allocate(std::size_t size) {
  // malloc may return null for zero bytes, which would be mistaken for exhausted memory here.
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p) throw std::bad_alloc();
  if (book.watching && size == book.size && book.heldCount < kCapacity)
    book.held[book.heldCount++] = p;
  return p;
}

// The watching flag isn't consulted: outside a watch both counts are zero, so both searches miss
// and the block is freed at once.
void Release(void* p) {
  if (!p) return;
  if (Take(book.held, book.heldCount, p)) {
    // Kept back from the allocator while watching, so a second release is seen, not reused.
    if (book.releasedCount < kCapacity) {
      book.released[book.releasedCount++] = p;
      return;
    }
  } else if (Find(book.released, book.releasedCount, p) != book.released.end()) {
    ++book.releasedTwice;
    return;
  }
  std::free(p);
}

} // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void operator delete(void* p) noexcept {
  Release(p);
}
void operator delete[](void* p) noexcept {
  Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  Release(p);
}

namespace apptest {

HeapWatch::HeapWatch(std::size_t size) {
  book.size = size;
  book.heldCount = 0;
  book.releasedCount = 0;
  book.releasedTwice = 0;
  book.watching = true;
}

HeapWatch::~HeapWatch() {
  book.watching = false;
  for (std::size_t i = 0; i < book.releasedCount; ++i)
    std::free(book.released[i]);
  book.releasedCount = 0;
  // Blocks still held are forgotten, not freed, because their owners may yet release them.
  book.heldCount = 0;
}

int HeapWatch::Held() const {
  return static_cast<int>(book.heldCount);
}
int HeapWatch::ReleasedTwice() const {
  return book.releasedTwice;
}

} // namespace apptest
