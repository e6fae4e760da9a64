#pragma once

#include "containers.h"

namespace zul {

// Weights a power spectrum by what the outer ear passes on.
class COuterEarWeighting {
 public:
  COuterEarWeighting(int32_t binCount, int32_t sampleRate);

  // The result lasts until the next call.
  const BaseVector<float>& apply(const BaseVector<float>& power);

 private:
  HeapVector<float> weights;
  HeapVector<float> output;
};

}  // namespace zul
