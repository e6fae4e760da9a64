#include <gmock/gmock.h>

#include <cfenv>

#include "code_paths.h"
#include "envelope_bank.h"
#include "iir_filter.h"
#include "signals.h"
#include "vector_math.h"

namespace vrkm::kit {
namespace {

constexpr EnvelopeBank::LowPassTaps kLowPass{0.01, 0.02, 0.01, 1, -1.7, 0.74};

// Seven stable filters, so that the last vector of bands is partly empty on every path.
std::vector<EnvelopeBank::BandPassTaps> bandPasses() {
  std::vector<EnvelopeBank::BandPassTaps> taps;
  for (int band = 0; band < 7; ++band) {
    const double t = band / 32.0;
    taps.push_back({0.3 + t, 0, -0.8, 0, 0.8, 0, -0.3 - t, 1, t, -0.2, 0.1, 0.15, -0.1, 0.2 - t / 2});
  }
  return taps;
}

TEST(IirFilter, FollowsItsDifferenceEquationAcrossCalls) {
  IirFilter filter;
  ASSERT_EQ(filter.create(std::array{1.0, 2.0, 3.0, 1.0, -0.5, 0.25}), Status::kOk);
  std::array<double, 5> data{1};
  filter.filterInPlace(std::span(data).first(2));
  filter.filterInPlace(std::span(data).last(3));
  EXPECT_THAT(data, testing::ElementsAre(1, 2.5, 4, 1.375, -0.3125));
}

TEST(IirFilter, RefusesTapsOfAnotherShape) {
  EXPECT_EQ(IirFilter().create(std::array{1.0, 1.0, 1.0}), Status::kBadSize);
  EXPECT_EQ(IirFilter().create(std::array{1.0, 2.0}), Status::kBadTaps);
  auto lopsided = bandPasses();
  lopsided[3][6] = 0;
  EXPECT_EQ(EnvelopeBank().create(lopsided, kLowPass), Status::kBadTaps);
  EXPECT_EQ(EnvelopeBank().create(bandPasses(), {1, 1, 1, 1, 0, 0}), Status::kBadTaps);
}

std::vector<double> envelopeOf(const std::vector<float>& signal, const EnvelopeBank::BandPassTaps& taps) {
  IirFilter bandPass;
  IirFilter lowPass;
  bandPass.create(taps);
  lowPass.create(kLowPass);
  std::vector<double> samples(signal.size());
  std::vector<double> envelope(signal.size());
  convert(signal, samples);
  bandPass.filter(samples, envelope);
  absoluteInPlace(envelope);
  lowPass.filterInPlace(envelope);
  return envelope;
}

TEST(EnvelopeBank, EveryPathMatchesSingleFiltersAndThePinnedBits) {
  const auto taps = bandPasses();
  const auto signal = test::noise(2000);
  test::onEveryPath([&] {
    EnvelopeBank bank;
    ASSERT_EQ(bank.create(taps, kLowPass), Status::kOk);
    std::vector<uint64_t> digests;
    size_t at = 0;
    for (const size_t length : {1u, 3u, 256u, 5u, 1000u, 257u}) {
      std::vector<double> peaks(taps.size());
      bank.filter(std::span(signal).subspan(at, length), peaks);
      for (size_t band = 0; band < taps.size(); ++band) {
        const auto envelope = envelopeOf(signal, taps[band]);
        EXPECT_NEAR(peaks[band], maximum(std::span(envelope).subspan(at, length)), 1e-12);
      }
      digests.push_back(test::digest(peaks));
      at += length;
    }
    EXPECT_EQ(test::digest(digests), 0xa609dc35d6f1308bu);
  });
}

TEST(EnvelopeBank, DecaysInSilenceWithoutDenormalNumbers) {
  EnvelopeBank bank;
  std::array<double, 7> peaks{};
  bank.create(bandPasses(), kLowPass);
  bank.filter(test::noise(1000), peaks);
  const std::vector<float> silence(10000);
  std::feclearexcept(FE_UNDERFLOW);
  bank.filter(silence, peaks);
  bank.filter(silence, peaks);
  EXPECT_FALSE(std::fetestexcept(FE_UNDERFLOW));
  EXPECT_THAT(peaks, testing::Each(testing::DoubleNear(0, 1e-100)));
}

}  // namespace
}  // namespace vrkm::kit
