#pragma once

#include <cstddef>
#include <cstdint>

namespace zul {

inline constexpr size_t kBeatBandCount = 6;
inline constexpr int32_t kAllBeatBands = 123456;

// The tempo analysis's settings as they are in effect.
struct BeatParams {
  float loBpm = 20;
  float upBpm = 250;
  float advanceFraction = 1;  // of the history, dropped after each update
  int32_t bandCount = kBeatBandCount;
  int32_t bandMask = kAllBeatBands;  // its decimal digits name the bands that take part
  int32_t acfLength = 0;             // analysis hops in the history
  int32_t sampleRate = 44100;
  int32_t hopLength = 0;  // samples in an analysis hop
  int32_t slow = 0;       // 1 to 3 favour slow tempi, more and more
};

}  // namespace zul
