/*
 * Pins the numbers of the four hearing steps, each on its own: outer-ear weighting, critical
 * bands, spreading and specific loudness. Inputs are mostly ones or a single peak, so that the
 * output shows the weights, widths or kernel directly. Vectors of the wrong length must raise.
 */
#include <cmath>
#include <numeric>

#include "critical_band.h"
#include "outer_ear.h"
#include "specific_loud.h"
#include "spreading.h"
#include "vectors.h"

namespace zul {
namespace {

using test::valuesOf;
using test::vectorOf;
using testing::ElementsAre;

HeapVector<float> ones(size_t count) { return vectorOf(std::vector<float>(count, 1)); }

TEST(OuterEar, HasItsCurve) {
  COuterEarWeighting ear(1024, 44100);
  const auto weights = valuesOf(ear.apply(ones(1024)));
  EXPECT_EQ(weights[0], 0);
  EXPECT_NEAR(weights[1], 0.0055992, 1e-7);
  EXPECT_NEAR(weights[77], 3.6987, 1e-4);
  EXPECT_NEAR(weights[500], 3.05e-22, 1e-24);
  EXPECT_EQ(weights[1023], 0);
  EXPECT_THAT([&] { ear.apply(ones(1023)); }, test::Raises("unequal vector size", "vrkm/vector_ops", 133));
}

TEST(CriticalBand, ScalesItsEdgesToTheSpectrum) {
  CCriticalBand critical(44100);
  // Ones turn each sum into the band's width in bins. The widths add up to 744, so the top 280 of
  // 1024 bins belong to no band at this rate.
  EXPECT_THAT(valuesOf(critical.apply(ones(1024))), ElementsAre(4, 4, 4, 4, 4, 4, 4, 6, 6, 6, 6, 6, 8, 10, 12,
                                                                14, 16, 18, 22, 62, 44, 54, 64, 84, 116, 162));
  std::vector<float> ramp(100);
  std::iota(ramp.begin(), ramp.end(), 7.f);
  // With 100 bins the edges shrink and round down: 4, 8 and 12 of 1024 become 0, 0 and 1. The
  // first two bands are empty and the third holds bin 0, whose value is 7.
  EXPECT_THAT(valuesOf(critical.apply(vectorOf(ramp)).subVector(0, 6)), ElementsAre(0, 0, 7, 0, 0, 8));

  EXPECT_EQ(CCriticalBand::bandCount(8000), 26);
  EXPECT_EQ(CCriticalBand::bandCount(48000), 27);
  // At 48000 the 27 bands cover the whole spectrum.
  EXPECT_EQ(vrkm::sumValues(CCriticalBand(48000).apply(ones(1024))), 1024);
}

TEST(Spreading, SpreadsABandByItsKernelButNotIntoTheLowest) {
  CSpreadingFunction spreading(26);
  std::vector<float> energies(26);
  energies[10] = 1;
  const auto spread = valuesOf(spreading.apply(vectorOf(energies)));
  for (const auto& [band, dB] : {std::pair{7u, -100}, {9u, -48}, {10u, 0}, {11u, -16}, {25u, -90}})
    EXPECT_FLOAT_EQ(spread[band], static_cast<float>(std::pow(10, dB / 10.0))) << "band " << band;
  // The kernel reaches three bands down, so the fourth gets exactly nothing.
  EXPECT_EQ(spread[6], 0);

  // Band 1 is within reach of band 0, which must stay 0 all the same.
  energies[1] = 1;
  EXPECT_EQ(spreading.apply(vectorOf(energies))[0], 0);
  EXPECT_THROW(spreading.apply(ones(27)), vrkm::VRKMException);

  const auto convolved = spreading.convolve(vectorOf({1, 2}));
  ASSERT_EQ(convolved.size, 24u);
  // Two inputs and 24 outputs mean a kernel of 23 values. Its peak of 1 is at index 3, and index 4
  // is -16 dB, so this is 2 * 1 + 1 * 0.0251189.
  EXPECT_FLOAT_EQ(convolved[4], 2.025118865f);
}

TEST(SpecificLoudness, CompressesEachBand) {
  CSpecificLoudness loudness(3);
  // The exponent is 0.22: 1e10 becomes 10 to the power of 2.2.
  EXPECT_THAT(valuesOf(loudness.apply(vectorOf({1, 0, 1e10f}))), ElementsAre(1, 0, 158.48932f));
  EXPECT_THAT([&] { loudness.apply(ones(2)); }, test::Raises("unequal vector sizes", "src/specific_loud", 36));
}

}  // namespace
}  // namespace zul
