#include "real_fft.h"
#include "vector_ops.h"
#include "vectors.h"
#include "window.h"

namespace vrkm {
namespace {

using test::Raises;
using test::valuesOf;
using test::vectorOf;
using testing::ElementsAre;

TEST(Kernels, SumValuesRoundsFromLeftToRight) {
  EXPECT_EQ(sumValues(std::array{1.f, 1e8f, -1e8f}), 0);
  EXPECT_EQ(sumValues(std::array{1e8f, -1e8f, 1.f}), 1);
  EXPECT_EQ(sumValues({}), 0);
}

TEST(Kernels, PowerIsRoundedOnce) {
  // Rounding 4097^2 to float first would lose the 1 that tips the sum over.
  HeapVector<float> power(5);
  powerSpectrum(vectorOf<std::complex<float>>({{3, 4}, {4097, 1}}), power);
  EXPECT_THAT(valuesOf(power), ElementsAre(25, 16785410));
}

TEST(Kernels, MultiplyVectorsChecksSizes) {
  EXPECT_THAT(valuesOf(multiplyVectors(vectorOf({1, 2}), vectorOf({3, 4}))), ElementsAre(3, 8));
  EXPECT_THAT([] { multiplyVectors(vectorOf({1, 2}), vectorOf({3})); },
              Raises("unequal vector size", "vrkm/vector_ops", 133));
}

TEST(Window, HasItsCoefficients) {
  EXPECT_THAT(valuesOf(HannWindow<float>(5)), ElementsAre(0, 0.5f, 1, 0.5f, 0));
  EXPECT_THAT(valuesOf(HammingWindow<float>(5, 0.54)), ElementsAre(0.08f, 0.54f, 1, 0.54f, 0.08f));
  EXPECT_THAT(valuesOf(SineWindow<float>(2)), ElementsAre(0.70710678f, 0.70710678f));
  EXPECT_THAT(valuesOf(HannWindow<float>(1)), ElementsAre(1));
  EXPECT_THAT(valuesOf(HammingWindow<float>(1, 0.54)), ElementsAre(1));
  EXPECT_EQ(HannWindow<float>(0).size, 0u);
}

TEST(Window, AppliesInBothDirectionsAndChecksSizes) {
  SineWindow<float> window(3);
  window.subVector(0, 3) = vectorOf({10, 20, 30});  // the real ones read the same backwards
  auto values = vectorOf({1, 2, 3});
  HeapVector<float> out(3);
  window.apply(values, out);
  EXPECT_THAT(valuesOf(out), ElementsAre(10, 40, 90));
  window.applyReversed(values, out);
  EXPECT_THAT(valuesOf(out), ElementsAre(30, 40, 30));
  window.applyInPlace(out);
  window.applyReversedInPlace(values);
  EXPECT_THAT(valuesOf(out), ElementsAre(300, 800, 900));
  EXPECT_THAT(valuesOf(values), ElementsAre(30, 40, 30));

  values.resize(2);
  const auto raisesAt = [](int32_t line) { return Raises("unequal vector size", "vrkm/window", line); };
  EXPECT_THAT([&] { window.applyInPlace(values); }, raisesAt(89));
  EXPECT_THAT([&] { window.apply(values, out); }, raisesAt(99));
  EXPECT_THAT([&] { window.applyReversedInPlace(values); }, raisesAt(109));
  EXPECT_THAT([&] { window.applyReversed(values, out); }, raisesAt(119));
}

TEST(RealFFT, AnOddLengthTransformsItsLeadingPowerOfTwo) {
  std::vector<float> frame(2000);
  frame[0] = 1;
  frame[1024] = 5;
  std::vector<std::complex<float>> expected(1001);
  std::fill_n(expected.begin(), 513, 1.f);
  EXPECT_EQ(valuesOf(RealFFT(2000).forward(vectorOf(frame))), expected);
}

TEST(RealFFT, RefusesAShortInputAndAnImpossibleLength) {
  EXPECT_THROW(RealFFT(8).forward(vectorOf(std::vector<float>(7))), VRKMException);
  EXPECT_THAT([] { RealFFT(0); }, testing::Throws<std::string>("Error allocation memory for ipp-fft !"));
}

}  // namespace
}  // namespace vrkm
