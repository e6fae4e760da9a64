#include "vector_math.h"

#include <gmock/gmock.h>

#include <numeric>

#include "aligned_buffer.h"
#include "code_paths.h"
#include "signals.h"

namespace vrkm::kit {
namespace {

using Floats = std::span<float>;
using testing::ElementsAre;

TEST(VectorMath, ElementWiseOperationsReachEveryElement) {
  const struct {
    void (*operation)(Floats);
    float (*expected)(float);
  } cases[] = {
      {[](Floats v) { zero(v); }, [](float) { return 0.f; }},
      {[](Floats v) { addInPlace(v, v); }, [](float x) { return x + x; }},
      {[](Floats v) { multiply(v, v, v); }, [](float x) { return x * x; }},
      {[](Floats v) { squareInPlace(v), squareRoot(v, v); }, [](float x) { return std::abs(x); }},
      {[](Floats v) { multiplyInPlace(v, 0.3f); }, [](float x) { return x * 0.3f; }},
      {[](Floats v) { divideInPlace(v, 0.3f); }, [](float x) { return x / 0.3f; }},
      {[](Floats v) { subtract(v, 0.3f, v); }, [](float x) { return x - 0.3f; }},
      {[](Floats v) { thresholdInPlace(v, 0.25f); }, [](float x) { return std::max(x, 0.25f); }},
  };
  test::onEveryPath([&] {
    for (const auto& c : cases) {
      auto actual = test::noise(45);
      auto expected = actual;
      c.operation(actual);
      std::transform(expected.begin(), expected.end(), expected.begin(), c.expected);
      EXPECT_EQ(actual, expected) << "case " << &c - cases;
    }
  });
}

TEST(VectorMath, CopiesMovesAndConvolves) {
  std::array<float, 5> data{1, 2, 3};
  move(Floats(data).first(3), Floats(data).subspan(1));
  EXPECT_THAT(data, ElementsAre(1, 1, 2, 3, 0));

  convolve(std::array{1.f, 2.f, 3.f}, std::array{1.f, 10.f, -1.f}, data);
  EXPECT_THAT(data, ElementsAre(1, 12, 22, 28, -3));
  EXPECT_EQ(maximum(data), 28);

  std::array<double, 2> doubles{};
  copy(std::array{0.1, 0.2}, doubles);
  EXPECT_THAT(doubles, ElementsAre(0.1, 0.2));
}

TEST(VectorMath, EveryPathSumsToThePinnedBits) {
  test::onEveryPath([] {
    std::vector<float> means;
    for (const size_t count : {1u, 15u, 16u, 17u, 1378u}) {
      auto values = test::noise(count);
      squareInPlace(values);
      means.push_back(mean(values));
      EXPECT_NEAR(means.back(), std::accumulate(values.begin(), values.end(), 0.0) / double(count), 2e-7);
    }
    EXPECT_EQ(test::digest(means), 0xd266185aae7a198cu);
  });
}

TEST(VectorMath, AutocorrelationHasTheBitsOfThePlainLoop) {
  for (const auto& [count, lagCount] :
       {std::pair<size_t, size_t>{1, 1}, {64, 64}, {301, 301}, {200, 70}, {70, 200}}) {
    const auto x = test::noise(count);
    std::vector<float> expected(lagCount);
    for (size_t k = 0; k < lagCount; ++k)
      for (size_t i = 0; i + k < count; ++i) expected[k] += x[i] * x[i + k];
    test::onEveryPath([&] {
      std::vector<float> lags(expected.size(), 7);
      autocorrelate(x, lags);
      EXPECT_EQ(lags, expected);
    });
  }
}

TEST(AlignedBuffer, IsAlignedOrHoldsNothing) {
  EXPECT_EQ(reinterpret_cast<uintptr_t>(AlignedBuffer(3).begin()) % 32, 0u);
  EXPECT_EQ(AlignedBuffer(0).begin(), nullptr);
  EXPECT_THROW(AlignedBuffer(SIZE_MAX / 2), std::bad_alloc);
}

}  // namespace
}  // namespace vrkm::kit
