#include "watched_heap.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace test {

constinit WatchedHeap heap;

namespace {

// Lies right in front of each block.
struct Header {
  void* start;
  size_t size;
};

constexpr std::align_val_t kUsual{__STDCPP_DEFAULT_NEW_ALIGNMENT__};

void* tryAllocate(size_t size, std::align_val_t alignment) {
  const uint64_t attempt = heap.allocations++;
  if ((attempt >= heap.failFrom && attempt < heap.failUntil) || size > heap.largestBlock) return nullptr;

  const auto step = static_cast<size_t>(alignment);
  void* start = std::malloc(step + sizeof(Header) + size);
  if (!start) return nullptr;
  char* earliest = static_cast<char*>(start) + sizeof(Header);
  void* block = earliest + (step - reinterpret_cast<uintptr_t>(earliest) % step);
  static_cast<Header*>(block)[-1] = {start, size};
  heap.bytesInUse += size;
  heap.peakBytes = std::max(heap.peakBytes, heap.bytesInUse);
  return block;
}

void* allocate(size_t size, std::align_val_t alignment) {
  if (void* block = tryAllocate(size, alignment)) return block;
  throw std::bad_alloc();
}

void release(void* block) {
  if (!block) return;
  const Header header = static_cast<Header*>(block)[-1];
  heap.bytesInUse -= header.size;
  std::free(header.start);
}

}  // namespace
}  // namespace test

using std::align_val_t;
using std::nothrow_t;

void* operator new(size_t size) { return test::allocate(size, test::kUsual); }
void* operator new[](size_t size) { return test::allocate(size, test::kUsual); }
void* operator new(size_t size, align_val_t alignment) { return test::allocate(size, alignment); }
void* operator new[](size_t size, align_val_t alignment) { return test::allocate(size, alignment); }
void* operator new(size_t size, const nothrow_t&) noexcept { return test::tryAllocate(size, test::kUsual); }
void* operator new[](size_t size, const nothrow_t&) noexcept { return test::tryAllocate(size, test::kUsual); }

void operator delete(void* block) noexcept { test::release(block); }
void operator delete[](void* block) noexcept { test::release(block); }
void operator delete(void* block, size_t) noexcept { test::release(block); }
void operator delete[](void* block, size_t) noexcept { test::release(block); }
void operator delete(void* block, align_val_t) noexcept { test::release(block); }
void operator delete[](void* block, align_val_t) noexcept { test::release(block); }
void operator delete(void* block, size_t, align_val_t) noexcept { test::release(block); }
void operator delete[](void* block, size_t, align_val_t) noexcept { test::release(block); }
void operator delete(void* block, const nothrow_t&) noexcept { test::release(block); }
void operator delete[](void* block, const nothrow_t&) noexcept { test::release(block); }
