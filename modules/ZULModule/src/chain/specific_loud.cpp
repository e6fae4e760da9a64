/*
 * Raises each band energy to the power 0.22, so 100 times the energy gives about 2.75 times the
 * loudness.
 */
#include "specific_loud.h"

#include "elementary.h"
#include "precision.h"

namespace zul {

const BaseVector<float>& CSpecificLoudness::apply(const BaseVector<float>& energies) {
  constexpr double kExponent = 0.22;
  vrkm::require(energies.size == output.size, vrkm::kUnequalSizeInLoudness);
  for (uint32_t i = 0; i < output.size; ++i) output[i] = toFloat(vrkm::math::pow(wide(energies[i]), kExponent));
  return output;
}

}  // namespace zul
