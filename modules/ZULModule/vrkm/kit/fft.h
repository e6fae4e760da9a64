#pragma once

#include <complex>
#include <cstddef>
#include <span>

#include "aligned_buffer.h"
#include "kit_status.h"

namespace vrkm::kit {

// The forward transform of 2^order real values, without scaling.
class Fft {
 public:
  static constexpr int kMaxOrder = 30;

  Status create(int order);

  size_t length() const { return realLength; }

  // The number of floats that forward needs to work in.
  Status workBufferSize(size_t& floats) const;

  // Turns the first length() values into the bins 0 to length() / 2.
  Status forward(std::span<const float> input, std::span<std::complex<float>> bins,
                 std::span<float> work) const;

 private:
  size_t realLength = 0;
  AlignedBuffer firstPassTwiddles;
  AlignedBuffer secondPassTwiddles;
  AlignedBuffer unpackTwiddles;
};

}  // namespace vrkm::kit
