#pragma once

#include <complex>

#include "aligned_buffer.h"
#include "fft.h"
#include "heap_vector.h"

namespace vrkm {

// The unscaled spectrum of a real frame. A step that the kit refuses raises its message as a std::string.
class RealFFT {
 public:
  // The transform's length is the largest power of two that `length` holds.
  explicit RealFFT(int32_t length);

  // Returns input.size / 2 + 1 bins, valid until the next call. Those beyond the transform's own stay zero.
  const HeapVector<std::complex<float>>& forward(const BaseVector<float>& input);

 private:
  HeapVector<std::complex<float>> spectrum;
  kit::Fft fftSpec;
  kit::AlignedBuffer workBuffer;
};

}  // namespace vrkm
