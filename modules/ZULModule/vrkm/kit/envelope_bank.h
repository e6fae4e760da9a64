#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "code_path.h"
#include "kit_status.h"

namespace vrkm::kit {

// IIR filters in lockstep, one band in each vector lane: band-pass, magnitude, low-pass and maximum, in one
// pass over the signal and in double precision. The states carry over from call to call.
class EnvelopeBank {
 public:
  static constexpr size_t kMaxBands = WidestRegisters::kDoubles;
  static constexpr size_t kBandPassOrder = 6;
  static constexpr size_t kLowPassOrder = 2;

  // b0 to bn, then a0 to an, with a0 = 1.
  using BandPassTaps = std::array<double, 2 * (kBandPassOrder + 1)>;
  using LowPassTaps = std::array<double, 2 * (kLowPassOrder + 1)>;

  // The numerators must have the shape that Butterworth filters have, which saves half of the work on them:
  // (b0, 0, b2, 0, -b2, 0, -b0) for the band-passes, and (b0, 2 b0, b0) with b0 > 0 for the low-pass.
  Status create(std::span<const BandPassTaps> bandPasses, const LowPassTaps& lowPass);

  // Writes, for each band, the largest value that its envelope takes during the input.
  void filter(std::span<const float> input, std::span<double> peaks);

 private:
  // Count values for each band, laid out so that neighbouring bands load as one vector.
  template <size_t Count>
  using PerBand = std::array<std::array<double, kMaxBands>, Count>;

  template <size_t Lanes>
  void filterBlock(std::span<const float> input, std::span<double, kMaxBands> peaks);

  size_t bandCount = 0;
  PerBand<2> numerators{};                 // b0, b2
  PerBand<kBandPassOrder> denominators{};  // a1 to a6
  double lowPassGain = 0;
  std::array<double, kLowPassOrder> lowPassDenominator{};

  std::array<double, kBandPassOrder> lastInputs{};
  PerBand<kBandPassOrder> bandPassStates{};
  PerBand<2> lastMagnitudes{};
  PerBand<kLowPassOrder> lowPassStates{};
};

}  // namespace vrkm::kit
