#pragma once

#include <cstddef>

#include "base_vector.h"

namespace vrkm {

// A row-major matrix that does not own its elements. Access to a row is unchecked.
template <class T>
class BaseMatrix {
 public:
  virtual ~BaseMatrix() = default;

  BaseVector<T> row(uint32_t i) const { return {data + size_t{i} * cols, cols}; }

  // All rows, one after the other.
  BaseVector<T> elements() const { return {data, rows * cols}; }

  T* data = nullptr;
  uint32_t rows = 0;
  uint32_t cols = 0;
};

}  // namespace vrkm
