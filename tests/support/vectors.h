#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "heap_vector.h"

namespace test {

template <class T = float>
vrkm::HeapVector<T> vectorOf(const std::vector<T>& values) {
  vrkm::HeapVector<T> vector(static_cast<uint32_t>(values.size()));
  std::copy(values.begin(), values.end(), vector.begin());
  return vector;
}

template <class T>
std::vector<T> valuesOf(const vrkm::BaseVector<T>& vector) {
  return {vector.begin(), vector.end()};
}

// Matches a callable that raises this VRKMException.
inline auto Raises(const char* message, const char* file, int32_t line) {
  using testing::Field;
  using vrkm::VRKMException;
  return testing::Throws<VRKMException>(
      testing::AllOf(testing::Property(&VRKMException::what, testing::StrEq(message)),
                     Field(&VRKMException::file, file), Field(&VRKMException::line, line)));
}

}  // namespace test
