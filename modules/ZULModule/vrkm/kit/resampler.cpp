#include "resampler.h"

#include <algorithm>
#include <numbers>
#include <numeric>

#include "elementary.h"
#include "partial_sums.h"
#include "vector_math.h"

namespace vrkm::kit {
namespace {

constexpr uint32_t kTaps = Resampler::kTaps;
constexpr uint32_t kReach = kTaps / 2;
constexpr double kRollOff = 0.95;
constexpr double kKaiserBeta = 9;
constexpr double kGain = 0.98;

// Enough for every common rate to have a row for each of its phases. Other rates interpolate between two rows,
// which errs by less than -105 dB at any frequency that passes.
constexpr uint32_t kMaxRowsPerSample = 512;

// Zeros lie between the rows of taps, so a window can start early, on aligned samples.
constexpr uint32_t kPadding = kPartialSums;
constexpr size_t kRowLength = kPadding + kTaps;

constexpr uint32_t kInputCapacity = 8192;

// The Bessel function I0 is the sum of (x^2 / 4)^k / k!^2.
constexpr auto kBesselSeries = [] {
  std::array<double, 22> terms{1};
  for (size_t k = 1; k < terms.size(); ++k) terms[k] = terms[k - 1] / static_cast<double>(k * k);
  return terms;
}();

double kaiserWindow(double distance) {
  const double u = distance / kReach;
  return math::polynomial(kBesselSeries, kKaiserBeta * kKaiserBeta / 4 * (1 - u * u));
}

double sinc(double angle) { return angle == 0 ? 1 : math::sin(angle) / angle; }

// The taps for a position `fraction` past the sample under tap kReach - 1. The cut-off is in radians per
// sample.
void designRow(double cutOff, double fraction, std::span<float> row) {
  std::array<double, kTaps> weights;
  for (uint32_t tap = 0; tap < kTaps; ++tap) {
    const double distance = (static_cast<double>(tap) - (kReach - 1)) - fraction;
    weights[tap] = sinc(cutOff * distance) * kaiserWindow(distance);
  }
  const double scale = kGain / std::accumulate(weights.begin(), weights.end(), 0.0);
  for (uint32_t tap = 0; tap < kTaps; ++tap) row[tap] = static_cast<float>(weights[tap] * scale);
}

AlignedBuffer designRows(uint32_t inputRate, uint32_t rowsPerSample) {
  const double cutOff = std::numbers::pi * kRollOff * std::min(inputRate, Resampler::kOutputRate) / inputRate;
  AlignedBuffer rows((rowsPerSample + 1) * kRowLength + kPadding);
  for (uint32_t r = 0; r <= rowsPerSample; ++r) {
    const auto row = rows.part(kPadding + r * kRowLength, kTaps);
    if (const uint32_t mirror = rowsPerSample - r; mirror < r) {
      const auto twin = rows.part(kPadding + mirror * kRowLength, kTaps);
      std::reverse_copy(twin.begin(), twin.end(), row.begin());
    } else {
      designRow(cutOff, static_cast<double>(r) / rowsPerSample, row);
    }
  }
  return rows;
}

// The products of one run of floats with Count others, `distance` apart. Sharing it saves half of the loads.
template <size_t Lanes, size_t Count>
KIT_INLINE std::array<float, Count> dotProducts(const float* shared, const float* others, size_t distance) {
  std::array<PartialSums<Lanes>, Count> sums;
  for (size_t start = 0; start < kRowLength; start += kPartialSums) {
    for (size_t v = 0; v < PartialSums<Lanes>::kVectors; ++v) {
      const size_t at = start + v * Lanes;
      const auto factors = load<Lanes>(shared + at);
      for (size_t k = 0; k < Count; ++k)
        sums[k].vectors[v] += factors * load<Lanes>(others + k * distance + at);
    }
  }
  std::array<float, Count> products;
  for (size_t k = 0; k < Count; ++k) products[k] = sums[k].total();
  return products;
}

// After this many outputs and input samples, both the taps and the samples' alignment come round again.
struct Period {
  size_t outputs, samples;
};

// Writes outputs[first] and those whole periods after it, Count at a time and the rest in smaller groups.
template <size_t Lanes, size_t Count>
KIT_INLINE void filterEveryPeriod(const float* taps, const float* samples, Period period,
                                  std::span<float> outputs, size_t first) {
  for (; first + (Count - 1) * period.outputs < outputs.size(); first += Count * period.outputs) {
    const auto products = dotProducts<Lanes, Count>(taps, samples, period.samples);
    for (size_t k = 0; k < Count; ++k) outputs[first + k * period.outputs] = products[k];
    samples += Count * period.samples;
  }
  if constexpr (Count > 1) filterEveryPeriod<Lanes, Count / 2>(taps, samples, period, outputs, first);
}

}  // namespace

Resampler::Resampler(uint32_t inputRate)
    : ticksPerSample(kOutputRate / std::gcd(inputRate, kOutputRate)),
      ticksPerOutput(inputRate / std::gcd(inputRate, kOutputRate)),
      rowsPerSample(std::min(ticksPerSample, kMaxRowsPerSample)),
      tapRows(designRows(inputRate, rowsPerSample)),
      inputBuffer(kInputCapacity + kPadding),
      inputFill(kReach),
      resampleTime(kReach * ticksPerSample) {}

std::span<float> Resampler::room() { return inputBuffer.part(inputFill, kInputCapacity - inputFill); }

size_t Resampler::available() const {
  const uint32_t end = (inputFill - kReach) * ticksPerSample;
  return end > resampleTime ? (end - resampleTime - 1) / ticksPerOutput + 1 : 0;
}

Resampler::Window Resampler::windowAt(uint32_t sample, uint32_t row) const {
  const uint32_t first = sample - (kReach - 1);
  const uint32_t early = first % kPadding;
  return {&inputBuffer[first - early], &tapRows[kPadding + row * kRowLength - early]};
}

template <size_t Lanes>
KIT_INLINE void Resampler::readExact(std::span<float> outputs) const {
  const size_t cycles = kPadding / std::gcd(ticksPerOutput, kPadding);
  const Period period{cycles * ticksPerSample, cycles * ticksPerOutput};
  uint32_t time = resampleTime;
  for (size_t n = 0; n < std::min(period.outputs, outputs.size()); ++n, time += ticksPerOutput) {
    const Window window = windowAt(time / ticksPerSample, time % ticksPerSample);
    filterEveryPeriod<Lanes, Lanes / 2>(window.taps, window.samples, period, outputs, n);
  }
}

template <size_t Lanes>
KIT_INLINE void Resampler::readInterpolated(std::span<float> outputs) const {
  uint32_t time = resampleTime;
  for (float& output : outputs) {
    const uint32_t rowTicks = time % ticksPerSample * rowsPerSample;
    const float share = static_cast<float>(rowTicks % ticksPerSample) / static_cast<float>(ticksPerSample);
    const Window window = windowAt(time / ticksPerSample, rowTicks / ticksPerSample);
    const auto [before, after] = dotProducts<Lanes, 2>(window.samples, window.taps, kRowLength);
    output = before + share * (after - before);
    time += ticksPerOutput;
  }
}

std::span<float> Resampler::read(std::span<float> target) {
  const auto outputs = target.first(std::min(target.size(), available()));
  if (interpolates()) {
    vectorized([this, outputs](auto registers) { readInterpolated<registers.kFloats>(outputs); });
  } else {
    vectorized([this, outputs](auto registers) { readExact<registers.kFloats>(outputs); });
  }
  resampleTime += static_cast<uint32_t>(outputs.size()) * ticksPerOutput;
  dropUsedInput();
  return outputs;
}

void Resampler::dropUsedInput() {
  const uint32_t used = resampleTime / ticksPerSample - kReach;
  move(inputBuffer.part(used, inputFill - used), inputBuffer);
  inputFill -= used;
  resampleTime -= used * ticksPerSample;
}

}  // namespace vrkm::kit
