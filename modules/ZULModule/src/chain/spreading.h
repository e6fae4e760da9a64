#pragma once

#include "containers.h"

namespace zul {

// Spreads the energy of each critical band over its neighbours.
class CSpreadingFunction {
 public:
  explicit CSpreadingFunction(int32_t bands);
  CSpreadingFunction(const CSpreadingFunction&) = delete;
  CSpreadingFunction& operator=(const CSpreadingFunction&) = delete;

  // The full linear convolution with the kernel.
  HeapVector<float> convolve(const BaseVector<float>& input) const;

  // Takes one energy for each band. The result lasts until the next call.
  const BaseVector<float>& apply(const BaseVector<float>& energies);

 private:
  void convolveInto(const BaseVector<float>& input, BaseVector<float>& result) const;

  HeapVector<float> kernel;
  HeapVector<float> work;
  BaseVector<float> output;  // a view of work
};

}  // namespace zul
