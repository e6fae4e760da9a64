#include "resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "code_paths.h"
#include "signals.h"

namespace vrkm::kit {
namespace {

std::vector<float> resample(std::span<const float> input, uint32_t rate, size_t writeSize = SIZE_MAX,
                            size_t readSize = 10000) {
  Resampler resampler(rate);
  std::vector<float> block(readSize);
  std::vector<float> output;
  while (!input.empty()) {
    const size_t count = std::min({writeSize, input.size(), resampler.room().size()});
    std::copy_n(input.begin(), count, resampler.room().begin());
    resampler.commit(count);
    input = input.subspan(count);
    while (resampler.available() > 0) {
      const auto produced = resampler.read(block);
      output.insert(output.end(), produced.begin(), produced.end());
    }
  }
  return output;
}

// Enough input for a few thousand outputs, or one input's worth at the lowest rates.
size_t inputCountFor(uint32_t rate) { return 129 + rate / 12; }

TEST(Resampler, ASineComesOutAsThatSine) {
  for (const uint32_t rate : {8000u, 22050u, 44099u, 48000u, 96000u}) {
    const auto output = resample(test::sine(rate / 4, 1000, rate), rate);
    const auto expected = test::sine(output.size(), 1000);
    float worst = 0;
    for (size_t n = 128 * 44100 / rate + 1; n < output.size(); ++n)
      worst = std::max(worst, std::abs(output[n] - 0.98f * expected[n]));
    EXPECT_LT(20 * std::log10(worst), -90) << rate << " Hz";
  }
}

double besselI0(double x) {
  double sum = 0;
  double term = 1;
  for (int k = 1; k < 30; ++k) {
    sum += term * term;
    term *= x / 2 / k;
  }
  return sum;
}

double windowedSincSum(const std::vector<float>& input, uint32_t rate, size_t n) {
  const double position = double(n) * rate / 44100;
  double sum = 0;
  double gain = 0;
  for (int i = int(position) - 127; i <= int(position) + 128; ++i) {
    const double angle = std::numbers::pi * 0.95 * std::min(rate, 44100u) / rate * (i - position);
    const double window = besselI0(9 * std::sqrt(1 - std::pow((i - position) / 128, 2)));
    const double weight = (angle == 0 ? 1 : std::sin(angle) / angle) * window;
    gain += weight;
    if (i >= 0) sum += weight * double(input.at(size_t(i)));
  }
  return 0.98 * sum / gain;
}

TEST(Resampler, GivesTheWindowedSincSumAtEveryPositionThatHasItsInput) {
  for (const uint32_t rate : {1u, 11025u, 32000u, 44101u, 48000u, 192000u, 5644799u, 5644800u}) {
    const auto input = test::noise(inputCountFor(rate));
    const auto output = resample(input, rate);
    ASSERT_EQ(output.size(), (uint64_t{input.size() - 128} * 44100 + rate - 1) / rate) << rate << " Hz";
    for (size_t n = 0; n < output.size(); n += output.size() / 37)
      ASSERT_NEAR(output[n], windowedSincSum(input, rate, n), 5e-6) << rate << " Hz, output " << n;
  }
}

TEST(Resampler, NeitherPathNorBlockSizeChangesThePinnedBits) {
  const auto digestWith = [](size_t writeSize, size_t readSize) {
    std::vector<uint64_t> digests;
    for (const uint32_t rate : {22050u, 44099u, 48000u, 88200u})
      digests.push_back(test::digest(resample(test::noise(inputCountFor(rate)), rate, writeSize, readSize)));
    return test::digest(digests);
  };
  const uint64_t pinned = 0x3455fb135e03446eu;
  test::onEveryPath([&] { EXPECT_EQ(digestWith(SIZE_MAX, 10000), pinned); });
  EXPECT_EQ(digestWith(1, 10000), pinned);
  EXPECT_EQ(digestWith(777, 301), pinned);
}

}  // namespace
}  // namespace vrkm::kit
