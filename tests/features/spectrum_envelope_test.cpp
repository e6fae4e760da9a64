/*
 * Checks how the envelope module spreads the power of spectral bins over its bands, and which
 * bands its parameters give. The spreading is measured by lighting a single bin and reading what
 * each band receives. configure() returns the number of bands, which includes one below lf and one
 * above uf.
 */
#include "spectrum_envelope.h"

#include <numeric>

#include "modules.h"
#include "signals.h"

namespace zul {
namespace {

using Envelope = CSpectrumEnvelopeMP7<float>;
using test::kUsualContext;

// The bands' shares of one bin.
std::vector<float> sharesOf(Envelope& envelope, uint32_t bin) {
  std::vector<float> power(1024);
  // The reciprocal cancels the module's own scaling, so the shares of the lit bin add up to 1.
  power[bin] = 1 / 1.85881e-6f;
  return test::valuesOf(*envelope.process(test::vectorOf(power)));
}

TEST(SpectrumEnvelope, EdgesShareTheirBinBetweenTwoBands) {
  // Each pair is a bin with an edge inside it and the share that goes to the band above that edge.
  // A bin reaches half a bin to either side: 125 Hz lies at 125 / 21.533 = 5.805 bins, so bin 6,
  // from 5.5 to 6.5, gives 6.5 - 5.805 = 0.695 to the upper band.
  const std::pair<uint32_t, double> edges[] = {
      {6, 0.69501114},   {8, 0.29050636},  {12, 0.8900223}, {16, 0.081012726}, {23, 0.28004456},
      {33, 0.66202545},  {46, 0.06008911}, {66, 0.8240509}, {93, 0.6201782},   {131, 0.1481018},
      {186, 0.74035645}, {263, 0.7962036}, {372, 0.9807129}};
  Envelope envelope;
  ASSERT_EQ(envelope.configure(kUsualContext, "lf=125uf=8000re=-1"), 14);
  size_t band = 0;
  for (const auto& [bin, weight] : edges) {
    const auto shares = sharesOf(envelope, bin);
    EXPECT_NEAR(shares[band], 1 - weight, 3e-6) << "bin " << bin;
    EXPECT_NEAR(shares[++band], weight, 3e-6) << "bin " << bin;
  }
}

TEST(SpectrumEnvelope, BandsAddUpToTheSpectrumAlsoWithSeveralEdgesInABin) {
  Envelope envelope;
  // re=-4 makes 16 bands to the octave, so those from 5 to 10 Hz all lie within bin 0.
  envelope.configure(kUsualContext, "lf=5re=-4");
  for (const uint32_t bin : {0u, 1u, 3u, 40u, 500u, 1023u}) {
    const auto shares = sharesOf(envelope, bin);
    EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0), 1, 3e-6) << "bin " << bin;
    EXPECT_THAT(shares, testing::Each(testing::Ge(0)));
  }
}

TEST(SpectrumEnvelope, ParametersSetTheBands) {
  // An octave has 2^-re bands: 62.5 to 16000 Hz is 8 octaves, and re=-2 gives 8 * 4 + 2 = 34. In
  // "half=500lf=1" the first "lf=" is found inside "half=", so lf becomes 500 and the later 1 is
  // not used.
  const struct {
    const char* params;
    int32_t bands;
    const char* stored;
  } cases[] = {
      {"", 34, "lf=62.5 uf=16000 re=-2 "},
      {"lf=125uf=22050re=-1", 15, "lf=125 uf=22050 re=-1 "},  // half the rate drops the last edge
      {"lf=125uf=22071.5re=-1", 16, "lf=125 uf=22071.5 re=-1 "},
      {"lf=150uf=250re=-1", 3, "lf=150 uf=250 re=-1 "},  // 176.8 Hz is too close to lf
      {"half=500lf=1re=0", 7, "lf=500 uf=16000 re=0 "},
      {"lf=0.00001re=99999999999", 2, "lf=1e-005 uf=16000 re=2147483647 "},
  };
  for (const auto& c : cases) {
    Envelope envelope;
    EXPECT_EQ(envelope.configure(kUsualContext, c.params), c.bands) << c.params;
    EXPECT_EQ(envelope.getParams(), c.stored);
  }
}

TEST(SpectrumEnvelope, RefusesBandsThatItCannotBuild) {
  test::expectRefusals<Envelope>({
      {"lf=100uf=100", "Upper frequency below lower frequency"},
      {"uf=22071.533203125", "Upper frequency too large"},
      {"uf=1e999", "Upper frequency too large"},
      {"lf=0", "lf must"},
      {"lf=nan", "lf must"},
      {"lf=1e-44", "between lf and uf"},
      {"re=-14", "re gives"},
      {"lf=1000re=-200", "re must"},
      {"lf=22040uf=22060", "lf or uf"},
  });
}

}  // namespace
}  // namespace zul
