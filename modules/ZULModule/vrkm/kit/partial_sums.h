#pragma once

#include "simd.h"

namespace vrkm::kit {

inline constexpr size_t kPartialSums = WidestRegisters::kFloats;

// The order in which the kit adds many floats, whatever the width of the registers: term i joins partial sum
// i mod 16, and then the upper half of the sums is added to the lower half until one is left.
//
// Rotating the sixteen sums only swaps the operands of some of those last additions. So zeros may be put in
// front of the terms, to align them, and the total keeps its bits.
template <size_t Lanes>
struct PartialSums {
  static constexpr size_t kVectors = kPartialSums / Lanes;

  std::array<Simd<float, Lanes>, kVectors> vectors{};

  KIT_INLINE float total() const {
    auto folded = vectors;
    for (size_t half = kVectors / 2; half > 0; half /= 2)
      for (size_t v = 0; v < half; ++v) folded[v] += folded[v + half];
    return fold<Lanes / 2>(folded[0]);
  }

 private:
  template <size_t Half>
  KIT_INLINE static float fold(Simd<float, Lanes> sums) {
    if constexpr (Half == 0) {
      return sums[0];
    } else {
      return fold<Half / 2>(sums + shuffle<lane::from<Half>>(sums, sums));
    }
  }
};

}  // namespace vrkm::kit
