#include <numeric>

#include "precision.h"
#include "sort_descending.h"
#include "tempo_estimator.h"
#include "vector_math.h"

namespace zul {

namespace kit = vrkm::kit;

// The most pronounced histogram of the shape that was seen most often becomes the current one.
void CTempoEstimator::clusterHistory(std::span<float> pairs) {
  if (!histogramHistory.empty()) {
    const Buffer* leader = leaderOfLargestCluster();
    kit::zero(tempoHistogram);
    if (leader) kit::addInPlace(tempoHistogram, *leader);
    findHistogramPeaks();
  }
  writeTempoPairs(pairs);
}

// Indices into the history, the histogram with the highest maximum first.
std::vector<uint32_t> CTempoEstimator::historyByMaximum() const {
  std::vector<float> histogramMaxima;
  histogramMaxima.reserve(histogramHistory.size());
  for (const Buffer& histogram : histogramHistory) histogramMaxima.push_back(kit::maximum(histogram));
  std::vector<uint32_t> historyOrder(histogramMaxima.size());
  std::iota(historyOrder.begin(), historyOrder.end(), 0);
  sortDescending(histogramMaxima, historyOrder);
  return historyOrder;
}

// Each histogram that has no cluster yet starts one, and takes in all such that resemble it. A histogram of
// zeros does not even resemble itself, so the result is null if there are only such.
auto CTempoEstimator::leaderOfLargestCluster() -> const Buffer* {
  constexpr float kUnassigned = -1;
  constexpr float kResemblance = 0.75f;
  const std::vector<uint32_t> historyOrder = historyByMaximum();
  const size_t count = historyOrder.size();
  const auto histogramAt = [&](size_t position) -> const Buffer& {
    return histogramHistory[historyOrder[position]];
  };

  Buffer clusterOf(count);
  Buffer memberCount(count);
  std::vector<uint32_t> clusterIds;
  kit::set(clusterOf, kUnassigned);
  for (size_t leader = 0; leader < count; ++leader) {
    if (clusterOf[leader] != kUnassigned) continue;
    const auto cluster = static_cast<uint32_t>(clusterIds.size());
    clusterIds.push_back(cluster);
    for (size_t j = leader; j < count; ++j) {
      if (clusterOf[j] == kUnassigned &&
          pearsonCorrelation(histogramAt(leader), histogramAt(j)) > kResemblance) {
        clusterOf[j] = static_cast<float>(cluster);
        ++memberCount[cluster];
      }
    }
  }

  sortDescending(memberCount, clusterIds);
  for (size_t i = 0; i < count; ++i)
    if (clusterOf[i] == static_cast<float>(clusterIds[0])) return &histogramAt(i);
  return nullptr;
}

void CTempoEstimator::writeTempoPairs(std::span<float> pairs) const {
  constexpr double kLeastStrength = 0.4;
  for (size_t peak = 0; peak < beatPeakLags.size(); ++peak) {
    pairs[2 * peak] = toFloat(60 / (wide(dT) * beatPeakLags[peak]));
    pairs[2 * peak + 1] = wide(beatPeakValues[peak]) > kLeastStrength ? beatPeakValues[peak] : 0;
  }
}

}  // namespace zul
