#pragma once

#include <utility>

#include "base_vector.h"
#include "storage.h"

namespace vrkm {

// A vector that owns its storage. New numbers are uninitialised, new complex numbers zero. An operation whose
// allocation fails changes nothing.
template <class T>
class HeapVector : public BaseVector<T> {
 public:
  using BaseVector<T>::data;
  using BaseVector<T>::size;

  HeapVector() = default;
  explicit HeapVector(uint32_t count) : BaseVector<T>(allocateElements<T>(count), count) {}
  HeapVector(const HeapVector& other) : HeapVector(other.size) { this->copyElements(other); }
  HeapVector(HeapVector&& other) noexcept { swap(other); }
  ~HeapVector() override { delete[] data; }

  // Takes the source's size along with its elements.
  HeapVector& operator=(const BaseVector<T>& source) {
    resize(source.size);
    this->copyElements(source);
    return *this;
  }

  HeapVector& operator=(const HeapVector& source) {
    if (this != &source) *this = static_cast<const BaseVector<T>&>(source);
    return *this;
  }

  // Shrinking keeps the storage and the first elements. Growing replaces the storage and keeps nothing.
  void resize(uint32_t count) {
    if (count > size) HeapVector(count).swap(*this);
    size = count;
  }

  // Leaves the vector empty and without storage.
  void release() { HeapVector().swap(*this); }

 private:
  void swap(HeapVector& other) noexcept {
    std::swap(data, other.data);
    std::swap(size, other.size);
  }
};

}  // namespace vrkm
