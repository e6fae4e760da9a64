#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "aligned_buffer.h"
#include "beat_params.h"
#include "containers.h"

namespace zul {

// Turns band envelopes into a running histogram of beat periods.
//
// Periods are lags, counted in analysis hops: lag L is a tempo of 60 / (L * dT) BPM. Whenever hopCount reaches
// acfLen, the owner calls computeOnsetEnvelope, updateHistogram, findHistogramPeaks and dropOldest.
class CTempoEstimator {
 public:
  // Needs an acfLength of at least 2.
  explicit CTempoEstimator(const BeatParams& params);

  // The band histories and their onsets: tempo_estimator.cpp
  void pushBands(const float* values);
  void dropOldest();
  void computeOnsetEnvelope();
  float onsetCorrelation(std::span<const float> x);
  float pearsonCorrelation(std::span<const float> x, std::span<const float> y);

  // The histogram: tempo_histogram.cpp
  void updateHistogram();
  void findHistogramPeaks();
  // Gives the histogram if it was updated since the last call, and otherwise an empty vector.
  void fetchHistogram(HeapVector<float>& output);

  // The tempo of the stream as a whole: tempo_clustering.cpp
  // Writes up to three pairs of tempo and strength, and leaves the others as they are.
  void clusterHistory(std::span<float> pairs);

  const uint32_t acfLen;
  const uint32_t advance;  // hops from one update to the next
  const float dT;          // seconds in a hop

  // Beats are sought from minLag up to maxLag, bars from barMinLag up to barMaxLag; the ends are exclusive.
  const uint32_t minLag, maxLag;
  const uint32_t barMinLag, barMaxLag;
  const uint32_t histSize;

  uint32_t hopCount = 0;  // values in each band's history
  std::mutex lock;        // for the owner to hold while it pushes and updates

 private:
  using Buffer = vrkm::kit::AlignedBuffer;

  static constexpr uint32_t kernelLength = 11;
  static constexpr size_t maxBarPeaks = 1;
  static constexpr size_t maxBeatPeaks = 10;
  static constexpr float mixFactor = 0.3f;

  void differenceEnvelope();
  void autocorrelateEnvelope();
  void favourSlowTempi();
  void pickPeaks();
  void favourBeatsThatFitTheBar();
  void spreadPeaks();
  void addToBeatsNear(uint32_t lag, double amount);
  void limitAndSmooth();
  void mixIntoHistogram();

  std::vector<uint32_t> historyByMaximum() const;
  const Buffer* leaderOfLargestCluster();
  void writeTempoPairs(std::span<float> pairs) const;

  const size_t bands;
  const int32_t slow;
  std::vector<bool> bandEnabled;
  std::vector<Buffer> bandHistory;  // oldest value first

  Buffer bandBuffer, onsetEnvelope, detectionBuffer, acf;
  Buffer convolution, deviationX, deviationY, deviationProduct;  // work space
  float acfNorm = 0;

  std::vector<uint32_t> beatPeakLags, barPeakLags;
  std::vector<float> beatPeakValues, barPeakValues;

  Buffer newHistogram, smoothedHistogram, tempoHistogram;
  std::vector<Buffer> histogramHistory;  // tempoHistogram after each update
  bool histogramUpdated = false;
};

}  // namespace zul
