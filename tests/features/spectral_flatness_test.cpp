/*
 * Compares the module's spectral flatness with a plain computation in double precision, and checks
 * which band parameters it takes. Each test configures a Flatness from a parameter text, whose
 * return value is the number of bands, and then processes one power spectrum. flatnessOf
 * recomputes a band from the bins listed in the test, so the band layout is checked along with the
 * arithmetic. The remaining tests cover bands without content, warnings and refusals.
 */
#include "spectral_flatness.h"

#include <cmath>

#include "modules.h"
#include "printed.h"

namespace zul {
namespace {

using Flatness = CSpectralFlatnessMP7<float>;
using test::kUsualContext;
using test::valuesOf;
using test::vectorOf;

// A band covers values * groupSize bins from firstBin on: {88, 26, 2} is bins 88 to 139, taken as
// 26 means of two bins.
struct Band {
  size_t firstBin, values, groupSize;
};

// The geometric mean of the group means divided by their arithmetic mean, with the product formed
// as a sum of logarithms. A group without power would put log(0) into that sum, so the spectrum
// must be positive throughout, as unevenPower is.
double flatnessOf(const std::vector<float>& power, Band band) {
  double sum = 0;
  double logSum = 0;
  for (size_t k = 0; k < band.values; ++k) {
    double mean = 0;
    for (size_t i = 0; i < band.groupSize; ++i)
      mean += double(power[band.firstBin + k * band.groupSize + i]) / double(band.groupSize);
    sum += mean / double(band.values);
    logSum += std::log(mean) / double(band.values);
  }
  return std::exp(logSum) / sum;
}

std::vector<float> unevenPower() {
  std::vector<float> power(1024);
  // The remainder is taken before 1 is added, so the powers stay within 1 to 101, which a float
  // holds exactly: bin 2 gives 1 + 148 % 101 = 48.
  for (size_t bin = 0; bin < power.size(); ++bin) power[bin] = static_cast<float>(1 + bin * bin * 37 % 101);
  return power;
}

TEST(SpectralFlatness, EachBandComparesTheMeansOfItsBins) {
  const struct {
    const char* params;
    const char* stored;
    std::vector<Band> lastBands;
  } cases[] = {
      {"lf=125uf=8000nb=12rs=2ln=1",
       "lf=125 uf=0 nb=12 rs=2 ln=1",
       {{6, 4, 1},
        {8, 5, 1},
        {11, 7, 1},
        {16, 9, 1},
        {22, 13, 1},
        {31, 19, 1},
        {44, 26, 1},
        {62, 37, 1},
        {88, 26, 2},
        {125, 36, 2},
        {176, 51, 2},
        {250, 71, 2}}},
      {"lf=100uf=2000nb=4ln=0",
       "lf=100 uf=2000 nb=4 rs=4 ln=0",
       {{4, 22, 1}, {26, 22, 1}, {48, 22, 1}, {70, 22, 1}}},
      {"uf=22050nb=10", "lf=86 uf=22050 nb=10 rs=4 ln=0", {{922, 102, 1}}},
      {"ln=1", "lf=86 uf=0 nb=16 rs=4 ln=1", {{51, 4, 4}}},
  };
  const auto power = unevenPower();
  for (const auto& c : cases) {
    Flatness flatness;
    const auto count = static_cast<uint32_t>(flatness.configure(kUsualContext, c.params));
    EXPECT_EQ(flatness.getParams(), c.stored);
    const auto values = valuesOf(*flatness.process(vectorOf(power)));
    // The table may list only the last bands: with nb=10 and one band listed, the comparison
    // starts at index 9.
    size_t band = count - c.lastBands.size();
    for (const Band& expected : c.lastBands)
      EXPECT_NEAR(values.at(band++), flatnessOf(power, expected), 3e-6)
          << c.params << ", bin " << expected.firstBin;
  }
}

TEST(SpectralFlatness, BandsWithoutValuesOrPowerAreFlat) {
  const auto lastValue = [](const char* params, const std::vector<float>& power) {
    Flatness flatness;
    const auto count = static_cast<uint32_t>(flatness.configure(kUsualContext, params));
    return valuesOf(*flatness.process(vectorOf(power))).at(count - 1);
  };
  // 100 Hz spans fewer than five bins of 21.5 Hz, too few to give each of nine bands a value.
  EXPECT_EQ(lastValue("lf=0uf=100nb=9", unevenPower()), 1);
  EXPECT_EQ(lastValue("lf=1000nb=400rs=-1ln=1", unevenPower()), 1);  // groups of 2^98 bins
  EXPECT_EQ(lastValue("ln=1", std::vector<float>(1024)), 1);
}

TEST(SpectralFlatness, AZeroCountsAsAFixedTerm) {
  Flatness flatness;
  flatness.configure(kUsualContext, "lf=0uf=50nb=1");
  // The zero adds -4.81648016 to the sum of logarithms where log(0) would make the result 0, and
  // the 1 adds nothing. The arithmetic mean is 0.5, so the flatness is about 0.18.
  EXPECT_FLOAT_EQ((*flatness.process(vectorOf({0, 1})))[0],
                  static_cast<float>(std::exp(-4.81648016 / 2) / 0.5));
}

TEST(SpectralFlatness, WarnsOfAFirstBandOfOneBin) {
  EXPECT_EQ(test::errorsOf([] { Flatness().configure(kUsualContext, "lf=20nb=4rs=12ln=1"); }),
            "Resolution of log-scaling to small\n");
}

TEST(SpectralFlatness, ABandBeyondTheSpectrumFailsTheHop) {
  Flatness flatness;
  // This is accepted although the band starts at the end of the spectrum; the failure comes only
  // with process().
  flatness.configure(kUsualContext, "lf=22050ln=1");
  EXPECT_THAT([&] { flatness.process(vectorOf(unevenPower())); },
              test::Raises("subvector parameters out of range", "vrkm/base_vector", 245));
}

TEST(SpectralFlatness, RefusesBandsThatItCannotBuild) {
  // The first case fails on the defaults: the bands are linear, and uf is 0, below the default lf
  // of 86.
  test::expectRefusals<Flatness>({
      {"", "Lower frequency greater than upper frequency"},
      {"lf=22071.6", "Lower frequency value too large"},
      {"lf=-30", "Lower frequency value too large"},
      {"lf=1e999", "Lower frequency value too large"},
      {"uf=22071.6", "Upper frequency value too large"},
      {"nb=0ln=1", "nb must"},
      {"nb=-1uf=900", "nb must"},
      {"rs=0ln=1", "rs must"},
      {"lf=-1ln=1", "lf must"},
      {"nb=200rs=1ln=1", "nb and rs"},
  });
}

}  // namespace
}  // namespace zul
