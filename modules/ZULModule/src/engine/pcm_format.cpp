/*
 * Decodes PCM to mono by summing the samples of a frame and dividing once by full scale times
 * channels. The format selects a template instance, which makes sample type and channel count
 * constants in the loop.
 */
#include "pcm_format.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include "code_path.h"

namespace zul {
namespace {

// memcpy takes the bytes of a 16-bit sample in host order.
static_assert(std::endian::native == std::endian::little);

// Every step is exact.
template <class Sample, int Channels>
size_t decodeAs(std::span<const uint8_t>& pcm, std::span<float> target) {
  constexpr int32_t kFullScale = 1 << (8 * sizeof(Sample) - 1);
  // Unsigned samples are centred on 128: a mono byte of 192 gives 64 / 128 = 0.5.
  constexpr int32_t kSilence = std::is_signed_v<Sample> ? 0 : kFullScale;
  constexpr size_t kFrameBytes = Channels * sizeof(Sample);

  const size_t frames = std::min(pcm.size() / kFrameBytes, target.size());
  vrkm::kit::forEachIndex(frames, [bytes = pcm.data(), mono = target.data()](size_t frame) {
    int32_t sum = 0;
    for (size_t at = 0; at < kFrameBytes; at += sizeof(Sample)) {
      Sample sample;
      std::memcpy(&sample, bytes + frame * kFrameBytes + at, sizeof sample);
      sum += sample - kSilence;
    }
    mono[frame] = static_cast<float>(sum) / (kFullScale * Channels);
  });
  // An incomplete frame at the end stays in pcm.
  pcm = pcm.subspan(frames * kFrameBytes);
  return frames;
}

}  // namespace

size_t PcmFormat::decode(std::span<const uint8_t>& pcm, std::span<float> target) const {
  if (bitsPerSample == 8)
    return channels == 1 ? decodeAs<uint8_t, 1>(pcm, target) : decodeAs<uint8_t, 2>(pcm, target);
  return channels == 1 ? decodeAs<int16_t, 1>(pcm, target) : decodeAs<int16_t, 2>(pcm, target);
}

}  // namespace zul
