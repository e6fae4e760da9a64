#include "fft.h"

#include <numbers>

#include "code_paths.h"
#include "signals.h"

namespace vrkm::kit {
namespace {

using Bins = std::vector<std::complex<float>>;

Bins transform(int order) {
  Fft fft;
  size_t workSize = 0;
  EXPECT_EQ(fft.create(order), Status::kOk);
  EXPECT_EQ(fft.workBufferSize(workSize), Status::kOk);
  AlignedBuffer work(workSize);
  Bins bins(fft.length() / 2 + 1);
  EXPECT_EQ(fft.forward(test::noise(fft.length()), bins, work), Status::kOk);
  return bins;
}

double errorAgainstDirectSum(const std::vector<float>& x, const Bins& bins) {
  const size_t n = x.size();
  std::vector<std::complex<double>> roots(n);
  for (size_t i = 0; i < n; ++i) roots[i] = std::polar(1.0, -2 * std::numbers::pi * double(i) / double(n));
  double error = 0;
  double energy = 0;
  for (size_t k = 0; k < bins.size(); ++k) {
    std::complex<double> exact;
    for (size_t i = 0; i < n; ++i) exact += double(x[i]) * roots[i * k % n];
    error += std::norm(std::complex<double>(bins[k]) - exact);
    energy += std::norm(exact);
  }
  return std::sqrt(error / energy);
}

TEST(Fft, MatchesTheDirectSumAtEveryLength) {
  for (int order = 0; order <= 12; ++order) {
    const Bins bins = transform(order);
    EXPECT_LT(errorAgainstDirectSum(test::noise(size_t{1} << order), bins), 3e-7) << "order " << order;
    EXPECT_EQ(bins.front().imag(), 0);
    EXPECT_EQ(bins.back().imag(), 0);
  }
}

TEST(Fft, EveryPathGivesThePinnedBits) {
  test::onEveryPath([] {
    std::vector<uint64_t> digests;
    for (int order = 0; order <= 15; ++order) digests.push_back(test::digest(transform(order)));
    EXPECT_EQ(test::digest(digests), 0x3e5fa05d1836c167u);
  });
}

TEST(Fft, RefusesWhatItCannotTransform) {
  Fft fft;
  Bins bins(9);
  AlignedBuffer work(1000);
  EXPECT_EQ(fft.create(-1), Status::kBadSize);
  EXPECT_EQ(fft.create(31), Status::kBadSize);
  EXPECT_EQ(fft.forward(test::noise(16), bins, work), Status::kNotCreated);
  ASSERT_EQ(fft.create(4), Status::kOk);
  EXPECT_EQ(fft.forward(test::noise(15), bins, work), Status::kBadSize);
  EXPECT_EQ(fft.forward(test::noise(16), std::span(bins).first(8), work), Status::kBadSize);
  EXPECT_EQ(fft.forward(test::noise(16), bins, work.part(0, 16)), Status::kBadSize);
}

}  // namespace
}  // namespace vrkm::kit
