/*
 * Keeps the bytes in one block that is replaced by a larger one when a write does not fit.
 */
#include "string_stream.h"

#include <algorithm>
#include <new>

namespace zul {

void StringStream::write(const void* bytes, size_t count) {
  const auto room = static_cast<size_t>(storageEnd - position);
  if (count > room) grow(count - room);
  position = std::copy_n(static_cast<const char*>(bytes), count, position);
}

void StringStream::seek(uint32_t offset) { position = begin.get() + std::min<size_t>(offset, capacity()); }

void StringStream::grow(uint64_t missing) {
  constexpr uint64_t kStep = 4096;
  constexpr uint64_t kLargest = UINT32_MAX;
  if (missing > kLargest - capacity()) throw std::bad_alloc();
  // Rounds up to whole steps: 12 missing bytes in an empty stream allocate 4096.
  const auto size = static_cast<uint32_t>(std::min(((capacity() + missing) / kStep + 1) * kStep, kLargest));

  auto storage = std::make_unique<char[]>(size);
  // Only bytes before the write position are carried over, and the old block must still exist
  // here.
  position = std::copy(begin.get(), position, storage.get());
  storageEnd = storage.get() + size;
  begin = std::move(storage);
}

}  // namespace zul
