/*
 * Collects band envelopes hop by hop and condenses a full history into one onset envelope.
 * pushBands fills the histories up to acfLen, computeOnsetEnvelope reads them whole, and
 * dropOldest then makes room for the next hops. The correlation helpers write into member work
 * buffers, so calls on one estimator must not overlap.
 */
#include "tempo_estimator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "diagnostics.h"
#include "precision.h"
#include "vector_math.h"

namespace zul {
namespace {

namespace kit = vrkm::kit;

// The tempo loses its fraction first: 120.9 BPM counts as 120, which at a dT of 1/64 s is a lag of
// 32 hops.
uint32_t lagOf(float bpm, float dT) { return toInteger<uint32_t>(60 / std::trunc(wide(bpm)) / wide(dT)); }

// Digits are read from the last to the first. Their order and repetitions do not matter, and 0 or
// a digit above the band count is skipped: 135 enables the indices 0, 2 and 4.
std::vector<bool> bandsNamedBy(int32_t mask, size_t bands) {
  constexpr int32_t kLargestMask = 654320;
  if (mask < 1 || mask > kLargestMask) {
    printLine(stdout, "invalid band indices requested ... switched to default indices!");
    mask = kAllBeatBands;
  }
  std::vector<bool> enabled(bands);
  for (; mask > 0; mask /= 10) {
    const auto digit = static_cast<size_t>(mask % 10);
    if (digit >= 1 && digit <= bands) enabled[digit - 1] = true;
  }
  return enabled;
}

}  // namespace

// The lags are clamped so that each has both its neighbours in the autocorrelation.
CTempoEstimator::CTempoEstimator(const BeatParams& params)
    : acfLen(static_cast<uint32_t>(params.acfLength)),
      advance(toInteger<uint32_t>(wide(params.advanceFraction) * acfLen)),
      dT(toFloat(static_cast<double>(params.hopLength) / params.sampleRate)),
      minLag(std::max(lagOf(params.upBpm, dT), 1u)),
      maxLag(std::min(lagOf(params.loBpm, dT), acfLen - 1)),
      barMinLag(std::max(3 * lagOf(params.upBpm, dT), 1u)),
      barMaxLag(std::min(4 * lagOf(params.loBpm, dT), acfLen - 1)),
      histSize(maxLag + 10),
      bands(static_cast<size_t>(params.bandCount)),
      slow(params.slow),
      bandEnabled(bandsNamedBy(params.bandMask, bands)),
      bandBuffer(acfLen),
      onsetEnvelope(acfLen),
      detectionBuffer(acfLen),
      acf(acfLen),
      convolution(acfLen + 2),
      deviationX(std::max(acfLen, histSize)),
      deviationY(deviationX.size()),
      deviationProduct(deviationX.size()),
      newHistogram(histSize),
      smoothedHistogram(histSize + kernelLength),
      tempoHistogram(histSize) {
  for (size_t band = 0; band < bands; ++band) bandHistory.emplace_back(acfLen);
}

// Needs hopCount below acfLen, since it is the index written to.
void CTempoEstimator::pushBands(const float* values) {
  for (size_t band = 0; band < bands; ++band) bandHistory[band][hopCount] = values[band];
  ++hopCount;
}

// hopCount is lowered first because it then equals the number of values to keep. With acfLen 100
// and advance 40, the values 40 to 99 move to 0 to 59, and the next push writes at 60.
void CTempoEstimator::dropOldest() {
  hopCount -= advance;
  for (Buffer& history : bandHistory) kit::move(history.part(advance, hopCount), history);
}

// Each band counts as much as it consists of onsets. A silent band divides by zero and turns the whole envelope
// into NaN, which stored fingerprints rely on.
void CTempoEstimator::computeOnsetEnvelope() {
  kit::zero(onsetEnvelope);
  for (size_t band = 0; band < bands; ++band) {
    if (!bandEnabled[band]) continue;
    // Works on a copy, since the hops that dropOldest keeps are needed unaltered in the next
    // update.
    kit::copy(bandHistory[band], bandBuffer);
    kit::thresholdInPlace(bandBuffer, 0);
    const float weight = onsetCorrelation(bandBuffer);
    // Brings the band's peak to 1, so that its loudness does not count, only its weight.
    kit::multiplyInPlace(bandBuffer, 1 / kit::maximum(bandBuffer));
    kit::multiplyInPlace(bandBuffer, weight);
    kit::addInPlace(onsetEnvelope, bandBuffer);
  }
}

// Correlates x with max(0, 2 x[i] - x[i-1] - x[i+1]), which is large where x has a sharp peak.
float CTempoEstimator::onsetCorrelation(std::span<const float> x) {
  constexpr std::array kSecondDifference{-1.f, 2.f, -1.f};
  const auto detection = detectionBuffer.part(0, x.size());
  kit::convolve(x, kSecondDifference, convolution);
  // The full convolution has two values more than x. Starting at 1 centres the kernel on each
  // x[i].
  kit::copy(convolution.part(1, x.size()), detection);
  kit::thresholdInPlace(detection, 0);
  return pearsonCorrelation(x, detection);
}

// Serves envelopes of acfLen values and histograms of histSize, so the work space has the larger
// size. y must be as long as x.
float CTempoEstimator::pearsonCorrelation(std::span<const float> x, std::span<const float> y) {
  const auto a = deviationX.part(0, x.size());
  const auto b = deviationY.part(0, x.size());
  const auto product = deviationProduct.part(0, x.size());
  kit::subtract(x, kit::mean(x), a);
  kit::subtract(y, kit::mean(y), b);
  kit::multiply(a, b, product);
  // The product has to be taken before this, as squaring overwrites the deviations.
  kit::squareInPlace(a);
  kit::squareInPlace(b);

  const float spreadX = kit::sum(a);
  const float spreadY = kit::sum(b);
  // Written as a negation so that NaN gives 0 too, like a constant input.
  if (!(spreadX > 0 && spreadY > 0)) return 0;
  std::array scale{spreadX * spreadY};
  kit::squareRoot(scale, scale);
  return kit::sum(product) / scale[0];
}

}  // namespace zul
