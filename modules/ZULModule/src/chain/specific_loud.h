#pragma once

#include "containers.h"

namespace zul {

// Compresses band energies into loudness.
class CSpecificLoudness {
 public:
  explicit CSpecificLoudness(int32_t bands) : output(static_cast<uint32_t>(bands)) {}
  virtual ~CSpecificLoudness() = default;

  // Takes one energy for each band. The result lasts until the next call.
  const BaseVector<float>& apply(const BaseVector<float>& energies);

 private:
  HeapVector<float> output;
};

}  // namespace zul
