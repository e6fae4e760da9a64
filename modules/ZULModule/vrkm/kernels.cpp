#include "kernels.h"

#include <algorithm>
#include <functional>

#include "vector_math.h"

namespace vrkm {

void fillValues(float value, std::span<float> destination) { kit::set(destination, value); }

void multiplyInPlace(std::span<float> a, std::span<const float> b) { multiplyValues(a, b, a); }

void multiplyValues(std::span<const float> a, std::span<const float> b, std::span<float> out) {
  kit::multiply(a, b, out);
}

void multiplyReversed(std::span<const float> a, std::span<const float> w, std::span<float> out) {
  std::transform(a.begin(), a.end(), w.rbegin(), out.begin(), std::multiplies());
}

void multiplyReversedInPlace(std::span<float> a, std::span<const float> w) { multiplyReversed(a, w, a); }

}  // namespace vrkm
