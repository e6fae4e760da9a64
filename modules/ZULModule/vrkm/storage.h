#pragma once

#include <cstdint>
#include <new>

namespace vrkm {

// No container holds more bytes than 32 bits can count, on any platform.
template <class T>
inline constexpr uint32_t kMaxElements = UINT32_MAX / sizeof(T);

// Storage for the heap containers, which release it with delete[].
template <class T>
T* allocateElements(uint64_t count) {
  if (count > kMaxElements<T>) throw std::bad_alloc();
  return new T[static_cast<uint32_t>(count)];
}

}  // namespace vrkm
