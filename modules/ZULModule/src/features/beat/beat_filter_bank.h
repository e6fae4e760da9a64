#pragma once

#include <array>
#include <mutex>
#include <span>

#include "beat_params.h"
#include "envelope_bank.h"

namespace zul {

// Six band-passes, each followed by an envelope follower. They are designed for 44100 Hz.
class CIIRFilterBank {
 public:
  CIIRFilterBank();

  // Takes the next piece of the signal, and returns the maximum of each band's envelope in it.
  const std::array<double, kBeatBandCount>& bandEnvelopePeaks(std::span<const float> frame);

 private:
  vrkm::kit::EnvelopeBank filters;
  std::array<double, kBeatBandCount> bandPeaks{};
};

// Reduces each analysis hop to one envelope value per band.
class CBeatFilterBank {
 public:
  explicit CBeatFilterBank(const BeatParams& params);

  // Reads hopLength samples and writes bandCount values. Returns 0.
  int32_t analyzeHop(const float* hop, float* bandValues);

 private:
  uint32_t bandCount;
  uint32_t hopLength;
  CIIRFilterBank iirBank;
  std::mutex lock;
};

}  // namespace zul
