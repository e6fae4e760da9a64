#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "aligned_buffer.h"

namespace vrkm::kit {

// A polyphase windowed-sinc resampler with 256 taps.
//
// Output n lies at input position n * inputRate / outputRate, kept as an exact fraction, and exists once the
// input reaches 128 samples beyond it. The stream starts from silence. No output depends on how the stream was
// cut into blocks, or on when it was read.
class Resampler {
 public:
  static constexpr uint32_t kOutputRate = 44100;
  static constexpr uint32_t kTaps = 256;
  static constexpr uint32_t kMaxInputRate = kOutputRate * kTaps / 2;

  // For a rate from 1 to kMaxInputRate.
  explicit Resampler(uint32_t inputRate);

  // Where the next input samples go. They must be finite. Reading all that is available always makes room.
  std::span<float> room();

  // Takes the first samples of room() into the stream.
  void commit(size_t count) { inputFill += static_cast<uint32_t>(count); }

  size_t available() const;

  // Writes as many outputs as are available and fit, and returns that part of the target.
  std::span<float> read(std::span<float> target);

 private:
  // The samples under the filter at one position, and the taps for them, both widened to aligned samples.
  struct Window {
    const float* samples;
    const float* taps;
  };

  bool interpolates() const { return rowsPerSample != ticksPerSample; }
  Window windowAt(uint32_t sample, uint32_t row) const;

  template <size_t Lanes>
  void readExact(std::span<float> outputs) const;
  template <size_t Lanes>
  void readInterpolated(std::span<float> outputs) const;

  void dropUsedInput();

  // Time runs in ticks, so that both rates are whole numbers of them.
  uint32_t ticksPerSample;
  uint32_t ticksPerOutput;

  uint32_t rowsPerSample;
  AlignedBuffer tapRows;  // row r is the filter for a position r / rowsPerSample past a sample

  AlignedBuffer inputBuffer;
  uint32_t inputFill;
  uint32_t resampleTime;  // the next output's position in inputBuffer, in ticks
};

}  // namespace vrkm::kit
