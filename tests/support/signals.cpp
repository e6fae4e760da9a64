#include "signals.h"

#include <cmath>
#include <numbers>

namespace test {

std::vector<float> noise(size_t count, uint32_t seed) {
  Random random(seed);
  std::vector<float> samples(count);
  for (float& sample : samples) sample = static_cast<float>(random.sample()) / 32768;
  return samples;
}

std::vector<float> sine(size_t count, double frequency, double rate) {
  std::vector<float> samples(count);
  for (size_t i = 0; i < count; ++i)
    samples[i] = static_cast<float>(std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / rate));
  return samples;
}

}  // namespace test
