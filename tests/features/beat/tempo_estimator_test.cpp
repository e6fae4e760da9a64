#include "beat/tempo_estimator.h"

#include <cmath>
#include <numeric>

#include "beat/sort_descending.h"
#include "printed.h"
#include "signals.h"
#include "vectors.h"

namespace zul {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

// Windows that do not overlap, so that each update sees only what the test gives it.
BeatParams paramsWith(int32_t bandMask = 1, int32_t slow = 0) {
  return {.loBpm = 30, .upBpm = 300, .bandMask = bandMask, .acfLength = 1378, .hopLength = 256, .slow = slow};
}

// Fills the window with silence but for pulses in band 1, and returns what the update puts out.
std::vector<float> updateWith(CTempoEstimator& estimator, const std::vector<uint32_t>& pulses) {
  for (uint32_t hop = 0; hop < estimator.acfLen; ++hop) {
    const float values[6] = {static_cast<float>(std::count(pulses.begin(), pulses.end(), hop))};
    estimator.pushBands(values);
  }
  estimator.computeOnsetEnvelope();
  estimator.updateHistogram();
  estimator.findHistogramPeaks();
  estimator.dropOldest();
  HeapVector<float> output;
  estimator.fetchHistogram(output);
  return test::valuesOf(output);
}

TEST(TempoEstimator, DerivesItsLagsFromTheTempoRange) {
  BeatParams params = paramsWith();
  params.advanceFraction = 0.5f;
  const CTempoEstimator usual(params);
  EXPECT_EQ(usual.dT, 0.0058049886f);
  EXPECT_THAT(
      (std::array{usual.minLag, usual.maxLag, usual.barMinLag, usual.barMaxLag, usual.histSize, usual.advance}),
      ElementsAre(34, 344, 102, 1376, 354, 689));

  const CTempoEstimator coarse({.loBpm = 10, .acfLength = 7, .hopLength = 48695});
  EXPECT_THAT((std::array{coarse.minLag, coarse.maxLag, coarse.barMinLag, coarse.barMaxLag}),
              ElementsAre(1, 5, 1, 6));
}

// Two pulses correlate at their distance with half the value of lag 0, and an update counts 0.3.
TEST(TempoEstimator, APeriodGivesASmoothedPeakWeightedByItsLag) {
  for (const auto& [slow, gain] :
       {std::pair{0, 1.0}, {1, 739 / 689.0}, {3, 259.75 / 172.25}, {7, 1.0}, {-1, 1.0}}) {
    CTempoEstimator estimator(paramsWith(1, slow));
    const auto histogram = updateWith(estimator, {10, 110});
    EXPECT_NEAR(histogram[100], 0.15 * gain, 1e-6) << "slow " << slow;
    EXPECT_NEAR(histogram[96], 0.15 * gain * 0.25, 1e-6);
    EXPECT_NEAR(std::accumulate(histogram.begin(), histogram.end(), 0.0), 0.15 * gain * 6, 1e-5);
  }
}

// Three pulses give three lags, each with a third of the value of lag 0. The shortest from 102 on is the bar.
TEST(TempoEstimator, BeatsGainFromTheBarAndFromRelatedTempi) {
  const struct {
    std::vector<uint32_t> pulses;
    uint32_t lag;
    double thirds;
  } cases[] = {
      {{10, 110, 250}, 100, 1},                   // the bar of 140 rounds to one beat
      {{10, 110, 270}, 100, 1 + 0.2},             // 1.6 beats are near enough to two
      {{10, 110, 360}, 100, 1},                   // 2.5 beats gain nothing
      {{10, 110, 810}, 100, 1 + 1},               // seven beats
      {{10, 110, 1010}, 100, 1},                  // nine are too many
      {{10, 50, 125}, 40, 1.75 + 0.8 * 16 / 15},  // 2.875 beats; and half of 75, raised too, is near 40
      {{10, 140, 410}, 270, 1 + 0.8},             // twice 130 is near 270
  };
  for (const auto& c : cases) {
    CTempoEstimator estimator(paramsWith());
    EXPECT_NEAR(updateWith(estimator, c.pulses)[c.lag], 0.3 * c.thirds / 3, 1e-6) << "case " << &c - cases;
  }
}

TEST(TempoEstimator, ASilentBandLetsTheHistogramDecay) {
  CTempoEstimator estimator(paramsWith());
  auto expected = updateWith(estimator, {10, 110});
  for (float& value : expected) value *= 0.7f;
  EXPECT_EQ(updateWith(estimator, {}), expected);
}

TEST(TempoEstimator, TheMaskNamesTheBands) {
  const auto histogramWith = [](int32_t mask) {
    CTempoEstimator estimator(paramsWith(mask));
    return updateWith(estimator, {10, 110});
  };
  EXPECT_EQ(histogramWith(9011), histogramWith(1));
  EXPECT_EQ(histogramWith(21), std::vector<float>(354));  // band 2 is silent
  EXPECT_THAT(histogramWith(777), IsEmpty());
  for (const int32_t invalid : {-1, 654321})
    EXPECT_EQ(test::outputOf([&] { histogramWith(invalid); }),
              "invalid band indices requested ... switched to default indices!\n");
}

TEST(TempoEstimator, PearsonCorrelationIgnoresScaleAndOffset) {
  CTempoEstimator estimator(paramsWith());
  const std::array x{1.f, 2.f, 3.f};
  EXPECT_THAT(estimator.pearsonCorrelation(x, std::array{9.f, 7.f, 5.f}), FloatEq(-1));
  EXPECT_THAT(estimator.pearsonCorrelation(x, std::array{1.f, 3.f, 2.f}), FloatEq(0.5f));
  EXPECT_EQ(estimator.pearsonCorrelation(x, std::array{4.f, 4.f, 4.f}), 0);
}

TEST(TempoEstimator, ClusteringNamesTheTempoThatLastedLongest) {
  CTempoEstimator estimator(paramsWith());
  std::array<float, 6> pairs{9, 9, 9, 9, 9, 9};
  estimator.clusterHistory(pairs);
  updateWith(estimator, {});
  estimator.clusterHistory(pairs);
  EXPECT_THAT(pairs, testing::Each(9));

  for (int i = 0; i < 2; ++i) updateWith(estimator, {10, 96});
  estimator.clusterHistory(pairs);
  EXPECT_THAT(pairs, ElementsAre(FloatEq(120.18533f), 0, 9, 9, 9, 9));  // too weak to have a strength

  for (int i = 0; i < 8; ++i) updateWith(estimator, {10, 96});
  for (int i = 0; i < 4; ++i) updateWith(estimator, {10, 310, 610, 910, 1210});  // stronger, and the latest
  estimator.clusterHistory(pairs);
  EXPECT_THAT(pairs[0], FloatEq(120.18533f));
  EXPECT_GT(pairs[1], 0.4f);
}

TEST(SortDescending, GivesTheOrderOfExchangingNeighbours) {
  test::Random random;
  std::vector<float> values(200);
  for (float& value : values) value = random.sample() > 30000 ? NAN : static_cast<float>(random.sample() % 8);
  std::vector<uint32_t> order(values.size() - 5);
  std::iota(order.begin(), order.end(), 0);

  auto expectedValues = values;
  auto expectedOrder = order;
  for (size_t i = 1; i < order.size(); ++i) {
    for (size_t j = i; j > 0 && expectedValues[j] > expectedValues[j - 1]; --j) {
      std::swap(expectedValues[j], expectedValues[j - 1]);
      std::swap(expectedOrder[j], expectedOrder[j - 1]);
    }
  }
  sortDescending(values, order);
  EXPECT_EQ(order, expectedOrder);
  EXPECT_THAT(values, testing::Pointwise(testing::NanSensitiveFloatEq(), expectedValues));
}

}  // namespace
}  // namespace zul
