#pragma once

#include <complex>

#include "heap_vector.h"

namespace vrkm {

// Gives `power` one value for each bin, and returns it.
HeapVector<float>& powerSpectrum(const BaseVector<std::complex<float>>& spectrum, HeapVector<float>& power);

// The element-wise product of two vectors of one size: as a new vector, or in one whose storage is reused.
HeapVector<float> multiplyVectors(const BaseVector<float>& a, const BaseVector<float>& b);
void multiplyVectors(const BaseVector<float>& a, const BaseVector<float>& b, HeapVector<float>& product);

}  // namespace vrkm
