#include "watched_heap.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace test {

constinit WatchedHeap heap;

namespace {

#ifdef _WIN32
void* allocateAligned(size_t size, size_t alignment) { return _aligned_malloc(size, alignment); }
void releaseAligned(void* block) { _aligned_free(block); }
#else
void* allocateAligned(size_t size, size_t alignment) { return memalign(alignment, size); }
void releaseAligned(void* block) { std::free(block); }
#endif

// Lies right in front of each block. Nothing lies behind one, so the address sanitizer still sees an overrun.
struct Header {
  void* start;
  size_t size;
};

constexpr std::align_val_t kUsual{__STDCPP_DEFAULT_NEW_ALIGNMENT__};

void* tryAllocate(size_t size, std::align_val_t alignment) {
  const uint64_t attempt = heap.allocations++;
  if ((attempt >= heap.failFrom && attempt < heap.failUntil) || size > heap.largestBlock) return nullptr;

  const size_t front = std::max(static_cast<size_t>(alignment), sizeof(Header));
  void* start = allocateAligned(front + size, front);
  if (!start) return nullptr;
  void* block = static_cast<char*>(start) + front;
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
  releaseAligned(header.start);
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
