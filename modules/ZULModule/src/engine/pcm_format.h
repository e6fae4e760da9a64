#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zul {

// Interleaved frames of one or two samples, each 8-bit unsigned or 16-bit signed little-endian.
struct PcmFormat {
  uint32_t channels;
  uint32_t sampleRate;
  uint32_t bitsPerSample;

  uint32_t frameBytes() const { return bitsPerSample / 8 * channels; }

  // Takes as many frames off the front of pcm as the target has room for, writes them there as mono samples
  // from -1 to 1, and returns their number. The bytes may lie at any alignment.
  size_t decode(std::span<const uint8_t>& pcm, std::span<float> target) const;
};

}  // namespace zul
