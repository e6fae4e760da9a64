#pragma once

#include "containers.h"

namespace zul {

// Sums a power spectrum of any length into critical bands.
class CCriticalBand {
 public:
  explicit CCriticalBand(int32_t sampleRate);
  virtual ~CCriticalBand() = default;

  static int32_t bandCount(int32_t sampleRate);

  // The result lasts until the next call.
  const BaseVector<float>& apply(const BaseVector<float>& power);

 private:
  WrapVector<const unsigned int> edges;
  HeapVector<float> bands;
};

}  // namespace zul
