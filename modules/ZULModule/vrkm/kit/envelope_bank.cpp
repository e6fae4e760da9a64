#include "envelope_bank.h"

#include <algorithm>
#include <limits>

#include "simd.h"

namespace vrkm::kit {
namespace {

constexpr size_t kBlockLength = 256;

// In silence the states would decay into denormal numbers, which are many times slower, and stay there. Below
// this size they are flushed after each block: it is far too small to show in a float, and far too large for
// one block's decay to make it denormal.
constexpr double kNegligible = 1e-120;

template <size_t Lanes, class Row, size_t Count>
KIT_INLINE std::array<Simd<double, Lanes>, Count> loadBands(const std::array<Row, Count>& rows, size_t first) {
  std::array<Simd<double, Lanes>, Count> vectors;
  for (size_t k = 0; k < Count; ++k) vectors[k] = load<Lanes>(&rows[k][first]);
  return vectors;
}

template <class Row, class V, size_t Count>
KIT_INLINE void storeFlushed(std::array<Row, Count>& rows, size_t first, const std::array<V, Count>& states) {
  for (size_t k = 0; k < Count; ++k)
    store(&rows[k][first], magnitude(states[k]) < kNegligible ? V{} : states[k]);
}

// One step of y[i] = x[i] - a1 y[i-1] - a2 y[i-2] - ...
//
// state[0] is the last output, and state[k] what the outputs before it take from the k-th one to come. So only
// one product and one difference lie between an output and the next.
template <class V, class Tap, size_t Order>
KIT_INLINE V feedBack(V x, const std::array<Tap, Order>& a, std::array<V, Order>& state) {
  const V last = state[0];
  state[0] = (x - state[1]) - a[0] * last;
  for (size_t k = 1; k + 1 < Order; ++k) state[k] = state[k + 1] + a[k] * last;
  state[Order - 1] = a[Order - 1] * last;
  return state[0];
}

// x[i] + 2 x[i-1] + x[i-2], as a sum of two neighbouring pairs.
template <class V>
KIT_INLINE V sumOfPairs(V x, std::array<V, 2>& last) {
  const auto [lastValue, lastPair] = last;
  last = {x, x + lastValue};
  return last[1] + lastPair;
}

// Every band-pass's numerator is b0 (x[i] - x[i-6]) + b2 (x[i-2] - x[i-4]), so the bands share the differences.
struct Differences {
  std::array<double, kBlockLength> outer, inner;

  KIT_INLINE void take(std::span<const float> input, std::array<double, 6>& lastInputs) {
    std::array<double, 6 + kBlockLength> x;
    std::copy(input.begin(), input.end(), std::copy(lastInputs.begin(), lastInputs.end(), x.begin()));
    for (size_t i = 0; i < input.size(); ++i) {
      outer[i] = x[i + 6] - x[i];
      inner[i] = x[i + 4] - x[i + 2];
    }
    std::copy_n(&x[input.size()], lastInputs.size(), lastInputs.begin());
  }
};

bool hasExpectedShape(const EnvelopeBank::BandPassTaps& t) {
  return t[1] == 0 && t[3] == 0 && t[5] == 0 && t[4] == -t[2] && t[6] == -t[0] && t[7] == 1;
}

bool hasExpectedShape(const EnvelopeBank::LowPassTaps& t) {
  return t[0] > 0 && t[1] == 2 * t[0] && t[2] == t[0] && t[3] == 1;
}

}  // namespace

Status EnvelopeBank::create(std::span<const BandPassTaps> bandPasses, const LowPassTaps& lowPass) {
  *this = {};
  if (bandPasses.size() > kMaxBands) return Status::kBadSize;
  if (!hasExpectedShape(lowPass)) return Status::kBadTaps;
  for (size_t band = 0; band < bandPasses.size(); ++band) {
    const BandPassTaps& taps = bandPasses[band];
    if (!hasExpectedShape(taps)) return Status::kBadTaps;
    numerators[0][band] = taps[0];
    numerators[1][band] = taps[2];
    const auto feedback = std::span(taps).last<kBandPassOrder>();
    for (size_t k = 0; k < kBandPassOrder; ++k) denominators[k][band] = feedback[k];
  }
  lowPassGain = lowPass[0];
  lowPassDenominator = {lowPass[4], lowPass[5]};
  bandCount = bandPasses.size();
  return Status::kOk;
}

template <size_t Lanes>
KIT_INLINE void EnvelopeBank::filterBlock(std::span<const float> input, std::span<double, kMaxBands> peaks) {
  Differences differences;
  differences.take(input, lastInputs);

  for (size_t first = 0; first < bandCount; first += Lanes) {
    const auto [b0, b2] = loadBands<Lanes>(numerators, first);
    const auto a = loadBands<Lanes>(denominators, first);
    auto bandPass = loadBands<Lanes>(bandPassStates, first);
    auto magnitudes = loadBands<Lanes>(lastMagnitudes, first);
    auto lowPass = loadBands<Lanes>(lowPassStates, first);
    auto peak = load<Lanes>(&peaks[first]);

    for (size_t i = 0; i < input.size(); ++i) {
      const auto band = feedBack(b0 * differences.outer[i] + b2 * differences.inner[i], a, bandPass);
      const auto envelope = feedBack(sumOfPairs(magnitude(band), magnitudes), lowPassDenominator, lowPass);
      peak = larger(peak, envelope);
    }

    storeFlushed(bandPassStates, first, bandPass);
    storeFlushed(lastMagnitudes, first, magnitudes);
    storeFlushed(lowPassStates, first, lowPass);
    store(&peaks[first], peak);
  }
}

void EnvelopeBank::filter(std::span<const float> input, std::span<double> peaks) {
  std::array<double, kMaxBands> unscaled;
  unscaled.fill(-std::numeric_limits<double>::infinity());
  for (size_t at = 0; at < input.size(); at += kBlockLength) {
    const auto block = input.subspan(at, std::min(kBlockLength, input.size() - at));
    vectorized([&](auto registers) { filterBlock<registers.kDoubles>(block, unscaled); });
  }
  for (size_t band = 0; band < bandCount; ++band) peaks[band] = lowPassGain * unscaled[band];
}

}  // namespace vrkm::kit
