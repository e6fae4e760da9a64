// Element-wise loops over floats. The first run sets the count; nothing is checked.
#pragma once

#include <span>

namespace vrkm {

void fillValues(float value, std::span<float> destination);

void multiplyInPlace(std::span<float> a, std::span<const float> b);
void multiplyValues(std::span<const float> a, std::span<const float> b, std::span<float> out);

// These read w from its last element backwards.
void multiplyReversed(std::span<const float> a, std::span<const float> w, std::span<float> out);
void multiplyReversedInPlace(std::span<float> a, std::span<const float> w);

// Strictly from left to right, and rounded to float at every step: stored fingerprints depend on it.
inline float sumValues(std::span<const float> values) {
  if (values.empty()) return 0;
  float sum = values.front();
  for (const float value : values.subspan(1)) sum += value;
  return sum;
}

}  // namespace vrkm
