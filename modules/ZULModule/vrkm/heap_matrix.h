#pragma once

#include <algorithm>
#include <utility>

#include "base_matrix.h"
#include "storage.h"

namespace vrkm {

// A matrix that owns its storage. New elements are uninitialised. An operation that raises changes nothing.
template <class T>
class HeapMatrix : public BaseMatrix<T> {
 public:
  using BaseMatrix<T>::data;
  using BaseMatrix<T>::rows;
  using BaseMatrix<T>::cols;

  HeapMatrix() = default;

  HeapMatrix(const HeapMatrix& other) : BaseMatrix<T>() {
    resize(other.rows, other.cols);
    this->elements() = other.elements();
  }

  ~HeapMatrix() override { delete[] data; }

  HeapMatrix& operator=(HeapMatrix other) noexcept {
    std::swap(data, other.data);
    std::swap(rows, other.rows);
    std::swap(cols, other.cols);
    std::swap(capacity, other.capacity);
    return *this;
  }

  // Keeps the storage if it is large enough. Otherwise the elements are lost.
  void resize(uint32_t newRows, uint32_t newCols) {
    const uint64_t needed = uint64_t{newRows} * newCols;
    if (needed > capacity) reallocate(needed, 0);
    rows = newRows;
    cols = newCols;
  }

  // Adds a row for the caller to fill.
  void addRow() { addRowOf(cols); }

  // The first row fixes the width.
  void appendRow(const BaseVector<T>& values) {
    require(cols == 0 || values.size == cols, kDifferentColumns);
    addRowOf(values.size);
    this->row(rows - 1) = values;
  }

  uint32_t capacity = 0;

 private:
  void addRowOf(uint32_t width) {
    require(width > 0, kNoColumns);
    const uint64_t needed = (uint64_t{rows} + 1) * width;
    if (needed > capacity) {
      const uint64_t doubled = std::min<uint64_t>(2 * uint64_t{capacity}, kMaxElements<T>);
      reallocate(std::max(needed, doubled), rows * cols);
    }
    cols = width;
    ++rows;
  }

  void reallocate(uint64_t newCapacity, uint32_t elementsKept) {
    T* storage = allocateElements<T>(newCapacity);
    std::copy_n(data, elementsKept, storage);
    delete[] std::exchange(data, storage);
    capacity = static_cast<uint32_t>(newCapacity);
  }
};

}  // namespace vrkm
