#pragma once

#include <cstdint>
#include <cstring>

#include "kernels.h"
#include "vrkm_exception.h"

namespace vrkm {

// A view of elements that it does not own. Copying it makes another view; assigning to it copies the elements.
// Access by index is unchecked.
template <class T>
class BaseVector {
 public:
  BaseVector() = default;
  BaseVector(T* data, uint32_t size) : data(data), size(size) {}
  BaseVector(const BaseVector& source, uint32_t offset, uint32_t length)
      : data(source.data + offset), size(length) {}
  BaseVector(const BaseVector&) = default;
  virtual ~BaseVector() = default;

  BaseVector& operator=(const BaseVector& other) {
    if (this == &other) return *this;
    require(size == other.size, kUnequalSizeInAssignment);
    copyElements(other);
    return *this;
  }

  BaseVector& operator*=(const BaseVector& other) {
    require(size == other.size, kUnequalSizeInProduct);
    multiplyInPlace(*this, other);
    return *this;
  }

  BaseVector subVector(uint32_t offset, uint32_t length) const {
    require(offset <= size && length <= size - offset, kSubVectorOutOfRange);
    return {*this, offset, length};
  }

  T& operator[](uint32_t i) { return data[i]; }
  const T& operator[](uint32_t i) const { return data[i]; }
  T* begin() { return data; }
  T* end() { return data + size; }
  const T* begin() const { return data; }
  const T* end() const { return data + size; }

  T* data = nullptr;
  uint32_t size = 0;

 protected:
  void copyElements(const BaseVector& source) {
    if (source.size > 0) std::memmove(data, source.data, source.size * sizeof(T));  // views may overlap
  }
};

// Presents storage that something else owns.
template <class T>
class WrapVector : public BaseVector<T> {
 public:
  WrapVector(T* storage, uint32_t count) : BaseVector<T>(storage, count) {}
};

}  // namespace vrkm
