/*
 * Turns the onset envelope into beat and bar peaks of its autocorrelation and blends them into the
 * running histogram. The steps of updateHistogram hand their results on through members, so their
 * order is fixed. The beat peak lists are used twice: findHistogramPeaks replaces the peaks of the
 * autocorrelation with those of the histogram, which writeTempoPairs then reads.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "precision.h"
#include "sort_descending.h"
#include "tempo_estimator.h"
#include "vector_math.h"

namespace zul {
namespace {

namespace kit = vrkm::kit;

// Both neighbours of a lag are read, so firstLag must be at least 1 and endLag itself a valid
// index of the curve.
struct PeakSearch {
  uint32_t firstLag, endLag;
  float threshold;
  size_t limit;
};

// Lists the highest of the curve's strict local maxima above the threshold, highest first.
void findPeaks(std::span<const float> curve, PeakSearch search, std::vector<uint32_t>& lags,
               std::vector<float>& values) {
  lags.clear();
  values.clear();
  for (uint32_t lag = search.firstLag; lag < search.endLag; ++lag) {
    // A plateau has no strict maximum and is passed over. Comparisons with NaN are false, so a
    // curve of NaN gives no peaks.
    if (curve[lag - 1] < curve[lag] && curve[lag + 1] < curve[lag] && curve[lag] > search.threshold) {
      lags.push_back(lag);
      values.push_back(curve[lag]);
    }
  }
  // Sorting comes before the cut, so that the limit drops the lowest peaks. Among equals the
  // shorter lag stays in front.
  sortDescending(values, lags);
  lags.resize(std::min(lags.size(), search.limit));
  values.resize(lags.size());
}

}  // namespace

// Consumes onsetEnvelope, which has to be computed anew before each call. If it returns early, the
// histogram and its history stay as they were.
void CTempoEstimator::updateHistogram() {
  differenceEnvelope();
  autocorrelateEnvelope();
  favourSlowTempi();
  // Taken after the weighting, to be on the scale of the peaks. favourBeatsThatFitTheBar may still
  // raise it.
  acfNorm = acf[0];
  if (acf[0] <= 0) return;  // NaN passes: silence lets the histogram decay
  pickPeaks();
  favourBeatsThatFitTheBar();
  spreadPeaks();
  limitAndSmooth();
  mixIntoHistogram();
}

// Value i becomes x[i] - x[i-1], and the first stays as it is. The convolution's one extra value
// at the end is dropped.
void CTempoEstimator::differenceEnvelope() {
  kit::convolve(onsetEnvelope, std::array{1.f, -1.f}, convolution);
  kit::copy(convolution.part(0, acfLen), onsetEnvelope);
}

void CTempoEstimator::autocorrelateEnvelope() { kit::autocorrelate(onsetEnvelope, acf); }

// The weight rises from acfLen / 2^slow at lag 0 towards acfLen, and is rounded at every step.
void CTempoEstimator::favourSlowTempi() {
  // Any other setting leaves the curve unscaled, while 0 scales it evenly by acfLen. With acfLen
  // 1000 and slow 2 the weight starts at 250 and grows by 0.75 per lag.
  if (slow < 0 || slow > 3) return;
  const auto acfLenFloat = static_cast<float>(acfLen);
  float slowWeight = toFloat(wide(acfLenFloat) / (1 << slow));
  const float slowStep = toFloat((wide(acfLenFloat) - wide(slowWeight)) / wide(acfLenFloat));
  for (float& value : acf) {
    value *= slowWeight;
    slowWeight += slowStep;
  }
}

void CTempoEstimator::pickPeaks() {
  findPeaks(acf, {barMinLag, barMaxLag, 0, maxBarPeaks}, barPeakLags, barPeakValues);
  findPeaks(acf, {minLag, maxLag, 0, maxBeatPeaks}, beatPeakLags, beatPeakValues);
}

// A beat gains up to the bar's own value, the more the closer the bar is to a whole number of 2 to 8 beats.
void CTempoEstimator::favourBeatsThatFitTheBar() {
  for (size_t bar = 0; bar < barPeakLags.size(); ++bar) {
    for (size_t beat = 0; beat < beatPeakLags.size(); ++beat) {
      const float ratio = toFloat(static_cast<double>(barPeakLags[bar]) / beatPeakLags[beat]);
      const float nearest = std::floor(toFloat(wide(ratio) + 0.5));
      if (nearest < 2 || nearest > 8) continue;
      const float deviation = std::fabs(ratio - nearest);
      float& value = beatPeakValues[beat];
      // A bar of 210 hops and a beat of 100 give a ratio of 2.1, so the beat gains 2 * (0.5 - 0.1)
      // = 0.8 of the bar's value. Halfway between two whole numbers it gains nothing.
      value = toFloat(wide(value) + 2 * (0.5 - wide(deviation)) * wide(barPeakValues[bar]));
      acfNorm = std::max(acfNorm, value);
    }
  }
}

// Each beat supports itself and, a little less, the beats at about half and twice its tempo.
void CTempoEstimator::spreadPeaks() {
  constexpr float kOctaveShare = 0.8f;
  kit::zero(newHistogram);
  const float inverseNorm = toFloat(1 / wide(acfNorm));
  for (size_t beat = 0; beat < beatPeakLags.size(); ++beat) {
    const uint32_t lag = beatPeakLags[beat];
    const double support = wide(beatPeakValues[beat]) * wide(inverseNorm);
    // Adds instead of assigning, since an earlier beat may already have given this lag its share.
    newHistogram[lag] = toFloat(support + wide(newHistogram[lag]));
    if (2 * lag < histSize) addToBeatsNear(2 * lag, support * wide(kOctaveShare));
    addToBeatsNear(lag / 2, support * wide(kOctaveShare));
  }
}

// Near means a tempo within 10 %.
void CTempoEstimator::addToBeatsNear(uint32_t lag, double amount) {
  // The bounds are exclusive: for lag 99, beats between 90 and 110 hops gain. Only lags in the
  // peak list are written to, so the histogram's end is never passed.
  const double shortest = wide(toFloat(lag * (10.0 / 11)));
  const double longest = wide(toFloat(lag * (10.0 / 9)));
  for (const uint32_t beat : beatPeakLags)
    if (shortest < beat && beat < longest) newHistogram[beat] = toFloat(amount + wide(newHistogram[beat]));
}

// Smoothing keeps the maximum, which is at most 1.
void CTempoEstimator::limitAndSmooth() {
  constexpr std::array<float, kernelLength> smoothingKernel{0.067f, 0.25f, 0.5f, 0.75f, 0.933f, 1,
                                                            0.933f, 0.75f, 0.5f, 0.25f, 0.067f};
  if (const float unlimited = kit::maximum(newHistogram); unlimited > 1)
    kit::divideInPlace(newHistogram, unlimited);

  // Overlapping kernels add up, so the height is noted here and restored after the smoothing.
  const float before = kit::maximum(newHistogram);
  kit::convolve(newHistogram, smoothingKernel, smoothedHistogram);
  // Skips half a kernel, 5 values, so that peaks keep their lags.
  kit::copy(smoothedHistogram.part(kernelLength / 2, histSize), newHistogram);
  const float after = kit::maximum(newHistogram);
  // Without any peaks the maximum is 0, and dividing by it would fill the histogram with NaN.
  if (after > 0) kit::multiplyInPlace(newHistogram, toFloat(wide(before) / wide(after)));
}

// Blends 0.3 of the new histogram with 0.7 of the old: a lag at 0 that gets 1 each time goes to
// 0.3, then 0.51. The copy for the history is what clusterHistory later compares.
void CTempoEstimator::mixIntoHistogram() {
  kit::multiplyInPlace(newHistogram, mixFactor);
  kit::multiplyInPlace(tempoHistogram, toFloat(1 - wide(mixFactor)));
  kit::addInPlace(tempoHistogram, newHistogram);
  kit::copy(tempoHistogram, histogramHistory.emplace_back(histSize));
  histogramUpdated = true;
}

// No height is too low here, as writeTempoPairs judges the strength itself.
void CTempoEstimator::findHistogramPeaks() {
  constexpr float kAnyHeight = -std::numeric_limits<float>::infinity();
  constexpr size_t kMaxTempi = 3;
  findPeaks(tempoHistogram, {minLag, maxLag, kAnyHeight, kMaxTempi}, beatPeakLags, beatPeakValues);
}

void CTempoEstimator::fetchHistogram(HeapVector<float>& output) {
  if (histogramUpdated) {
    output.resize(histSize);
    kit::copy(tempoHistogram, output);
  } else {
    output.release();
  }
  histogramUpdated = false;
}

}  // namespace zul
