// The library's containers, under their short names.
#pragma once

#include "heap_matrix.h"
#include "heap_vector.h"

namespace zul {

using vrkm::BaseVector;
using vrkm::HeapMatrix;
using vrkm::HeapVector;
using vrkm::WrapVector;

}  // namespace zul
