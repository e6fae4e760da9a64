#include "spreading.h"

#include <iterator>

#include "elementary.h"
#include "precision.h"

namespace zul {
namespace {

// What a band gives to those from three places below it to nineteen above.
constexpr float kSpreadingDb[] = {-100, -76, -48, 0,   -16, -25, -37, -43, -52, -58, -63, -70,
                                  -77,  -80, -80, -81, -85, -90, -90, -90, -90, -92, -98};
constexpr uint32_t kKernelLength = std::size(kSpreadingDb);
constexpr uint32_t kOwnBand = 3;

constexpr vrkm::Fault kUnequalBandCount{vrkm::kUnequalSize, "src/spreading", 0};

}  // namespace

CSpreadingFunction::CSpreadingFunction(int32_t bands)
    : kernel(kKernelLength),
      work(static_cast<uint32_t>(bands) + kKernelLength - 1),
      output(work.subVector(kOwnBand, static_cast<uint32_t>(bands))) {
  for (uint32_t m = 0; m < kKernelLength; ++m)
    kernel[m] = toFloat(vrkm::math::pow(10, wide(kSpreadingDb[m]) * 0.1));
}

HeapVector<float> CSpreadingFunction::convolve(const BaseVector<float>& input) const {
  HeapVector<float> result(input.size + kKernelLength - 1);
  convolveInto(input, result);
  return result;
}

// Terms are added in the kernel's order, each exact in double, and every partial sum is rounded to float.
void CSpreadingFunction::convolveInto(const BaseVector<float>& input, BaseVector<float>& result) const {
  vrkm::fillValues(0, result);
  for (uint32_t m = 0; m < kKernelLength; ++m)
    for (uint32_t j = 0; j < input.size; ++j)
      result[j + m] = toFloat(wide(result[j + m]) + wide(input[j]) * wide(kernel[m]));
}

const BaseVector<float>& CSpreadingFunction::apply(const BaseVector<float>& energies) {
  vrkm::require(energies.size == output.size, kUnequalBandCount);
  convolveInto(energies, work);
  output[0] = energies[0];  // the lowest band passes unspread
  return output;
}

}  // namespace zul
