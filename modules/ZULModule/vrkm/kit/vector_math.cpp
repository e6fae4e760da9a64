#include "vector_math.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "partial_sums.h"
#include "simd.h"

namespace vrkm::kit {
namespace {

KIT_INLINE void addScaled(float* sums, const float* values, float factor, size_t count) {
  for (size_t i = 0; i < count; ++i) sums[i] += values[i] * factor;
}

template <size_t Lanes>
KIT_INLINE void addSixteen(PartialSums<Lanes>& sums, const float* terms) {
  for (size_t v = 0; v < sums.kVectors; ++v) sums.vectors[v] += load<Lanes>(terms + v * Lanes);
}

template <size_t Lanes>
KIT_INLINE float sumOf(std::span<const float> values) {
  PartialSums<Lanes> sums;
  for (; values.size() >= kPartialSums; values = values.subspan(kPartialSums)) addSixteen(sums, values.data());
  std::array<float, kPartialSums> rest{};
  std::copy(values.begin(), values.end(), rest.begin());
  addSixteen(sums, rest.data());
  return sums.total();
}

// Each lane sums one lag, so the order of its additions is that of the plain loop.
template <size_t Lanes>
KIT_INLINE void autocorrelateInBlocks(std::span<const float> x, std::span<float> lags) {
  constexpr size_t kVectors = 4;
  constexpr size_t kBlock = kVectors * Lanes;
  for (size_t first = 0; first < std::min(lags.size(), x.size()); first += kBlock) {
    const size_t count = std::min(kBlock, lags.size() - first);
    const std::span<const float> shifted = x.subspan(first);
    size_t i = 0;
    if (count == kBlock) {
      std::array<Simd<float, Lanes>, kVectors> sums{};
      for (; i + kBlock <= shifted.size(); ++i)
        for (size_t v = 0; v < kVectors; ++v) sums[v] += load<Lanes>(&shifted[i + v * Lanes]) * x[i];
      for (size_t v = 0; v < kVectors; ++v) store(&lags[first + v * Lanes], sums[v]);
    }
    // From here on, the block's longer lags have run out of terms.
    for (; i < shifted.size(); ++i)
      addScaled(&lags[first], &shifted[i], x[i], std::min(count, shifted.size() - i));
  }
}

}  // namespace

void zero(std::span<float> data) { set(data, 0); }

void set(std::span<float> data, float value) { std::fill(data.begin(), data.end(), value); }

void copy(std::span<const float> source, std::span<float> target) {
  std::copy(source.begin(), source.end(), target.begin());
}

void copy(std::span<const double> source, std::span<double> target) {
  std::copy(source.begin(), source.end(), target.begin());
}

void move(std::span<const float> source, std::span<float> target) {
  if (!source.empty()) std::memmove(target.data(), source.data(), source.size_bytes());
}

void convert(std::span<const float> source, std::span<double> target) {
  forEachIndex(source.size(), [=](size_t i) { target[i] = static_cast<double>(source[i]); });
}

void addInPlace(std::span<float> data, std::span<const float> addend) {
  forEachIndex(data.size(), [=](size_t i) { data[i] += addend[i]; });
}

void multiply(std::span<const float> a, std::span<const float> b, std::span<float> product) {
  forEachIndex(a.size(), [=](size_t i) { product[i] = a[i] * b[i]; });
}

void squareInPlace(std::span<float> data) {
  forEachIndex(data.size(), [=](size_t i) { data[i] *= data[i]; });
}

void squareRoot(std::span<const float> source, std::span<float> target) {
  std::transform(source.begin(), source.end(), target.begin(), [](float x) { return std::sqrt(x); });
}

void multiplyInPlace(std::span<float> data, float factor) {
  forEachIndex(data.size(), [=](size_t i) { data[i] *= factor; });
}

void divideInPlace(std::span<float> data, float divisor) {
  forEachIndex(data.size(), [=](size_t i) { data[i] /= divisor; });
}

void subtract(std::span<const float> source, float constant, std::span<float> target) {
  forEachIndex(source.size(), [=](size_t i) { target[i] = source[i] - constant; });
}

void absoluteInPlace(std::span<double> data) {
  forEachIndex(data.size(), [=](size_t i) { data[i] = std::fabs(data[i]); });
}

void thresholdInPlace(std::span<float> data, float level) {
  forEachIndex(data.size(), [=](size_t i) { data[i] = data[i] < level ? level : data[i]; });
}

float sum(std::span<const float> values) {
  return vectorized([=](auto registers) { return sumOf<registers.kFloats>(values); });
}

float mean(std::span<const float> values) { return sum(values) / static_cast<float>(values.size()); }

float maximum(std::span<const float> values) { return *std::max_element(values.begin(), values.end()); }

double maximum(std::span<const double> values) { return *std::max_element(values.begin(), values.end()); }

void convolve(std::span<const float> signal, std::span<const float> taps, std::span<float> target) {
  zero(target.first(signal.size() + taps.size() - 1));
  vectorized([=](auto) {
    for (size_t tap = 0; tap < taps.size(); ++tap)
      addScaled(&target[tap], signal.data(), taps[tap], signal.size());
  });
}

void autocorrelate(std::span<const float> x, std::span<float> lags) {
  zero(lags);
  vectorized([=](auto registers) { autocorrelateInBlocks<registers.kFloats>(x, lags); });
}

}  // namespace vrkm::kit
