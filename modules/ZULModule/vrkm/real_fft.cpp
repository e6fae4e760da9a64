/*
 * Prepares a power-of-two transform once and runs it on each frame, reusing one work buffer and
 * one spectrum. The transform must be created before its buffer size can be asked for.
 */
#include "real_fft.h"

#include <bit>
#include <string>

namespace vrkm {
namespace {

void check(kit::Status status, const char* message) {
  if (status != kit::Status::kOk) throw std::string(message);
}

// The position of the highest set bit: 1000 gives 9, hence a transform of 512. Lengths below 1
// give -1.
int orderOf(int32_t length) { return length > 0 ? 31 - std::countl_zero(static_cast<uint32_t>(length)) : -1; }

}  // namespace

RealFFT::RealFFT(int32_t length) {
  check(fftSpec.create(orderOf(length)), "Error allocation memory for ipp-fft !");
  size_t workSize = 0;
  check(fftSpec.workBufferSize(workSize), "Error getting buffer size for ipp-fft !");
  workBuffer = kit::AlignedBuffer(workSize);
  spectrum.resize(static_cast<uint32_t>(length) / 2 + 1);
}

const HeapVector<std::complex<float>>& RealFFT::forward(const BaseVector<float>& input) {
  require(input.size >= fftSpec.length(), kFftInputTooShort);
  // Sized by the input and not by the transform: 1000 values give 501 bins, of which a transform
  // of 512 fills 257.
  spectrum.resize(input.size / 2 + 1);
  check(fftSpec.forward(input, spectrum, workBuffer), "Error during calculation of ipp-fft !");
  return spectrum;
}

}  // namespace vrkm
