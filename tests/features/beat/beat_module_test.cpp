/*
 * Feeds synthetic signals to the beat filter bank and the beat module, and checks band levels,
 * tempo, update times and parameters. The filter bank gets sines and constants hop by hop. For the
 * module, play() cuts a click track into frames of a chosen size and keeps the numbers of the
 * frames that brought an update, along with the last histogram. finish() comes after that and
 * gives the tempo with its strength.
 */
#include "beat/beat_module.h"

#include "modules.h"
#include "signals.h"

namespace zul {
namespace {

using Beat = CBeatModule<float>;
using test::kUsualContext;
using testing::ElementsAre;
using testing::FloatNear;

std::array<float, 6> settledBandsOf(const std::vector<float>& signal) {
  CBeatFilterBank bank({.hopLength = 256});
  std::array<float, 6> values{};
  // The hops share one array, so the values of the last whole hop remain: 44100 samples make 172
  // hops, and the last 68 samples go unused.
  for (size_t at = 0; at + 256 <= signal.size(); at += 256) bank.analyzeHop(&signal[at], values.data());
  return values;
}

TEST(BeatFilterBank, EachBandHasItsGain) {
  const auto quiet = FloatNear(0, 0.02f);
  EXPECT_THAT(settledBandsOf(test::sine(44100, 100)),
              ElementsAre(FloatNear(0.638f, 0.002f), quiet, quiet, quiet, quiet, quiet));
  EXPECT_THAT(settledBandsOf(test::sine(44100, 1000)),
              ElementsAre(quiet, quiet, quiet, FloatNear(0.51f, 0.01f), FloatNear(0.41f, 0.01f), quiet));
  EXPECT_THAT(settledBandsOf(std::vector<float>(44100, 1)), testing::Each(FloatNear(0, 1e-6f)));
  EXPECT_THAT(settledBandsOf(std::vector<float>(1024)), testing::Each(0));

  // In the middle of a band: the mean of a rectified sine, 2 / pi.
  size_t band = 0;
  for (const double frequency : {113, 176, 270, 604, 2950, 14003})
    EXPECT_NEAR(settledBandsOf(test::sine(44100, frequency))[band++], 0.6366, 0.003) << frequency << " Hz";
}

// Bursts of noise every `period` samples.
std::vector<float> clickTrack(size_t seconds, size_t period) {
  auto samples = test::noise(seconds * 44100);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] *= i % period < 500 ? 0.9f : 0.001f;
  return samples;
}

struct Played {
  std::vector<size_t> updatingFrames;  // counted from 1
  std::vector<float> histogram;
};

Played play(Beat& beat, std::vector<float> signal, uint32_t frameSize = 1323) {
  Played played;
  for (size_t frame = 1; frame * frameSize <= signal.size(); ++frame) {
    const auto* output = beat.process({&signal[(frame - 1) * frameSize], frameSize});
    if (output->size == 0) continue;
    played.updatingFrames.push_back(frame);
    played.histogram = test::valuesOf(*output);
  }
  return played;
}

TEST(BeatModule, FindsTheTempoOfAClickTrack) {
  for (const size_t bpm : {90u, 120u, 144u}) {
    Beat beat;
    // Two thirds of the tempo keeps twice the beat's period out of range: at 120 bpm loBpm is 80,
    // a lag of about 129 hops, while two beats take 172.
    beat.configure(kUsualContext, "loBpm=" + std::to_string(bpm * 2 / 3));
    const auto histogram = play(beat, clickTrack(21, size_t{60} * 44100 / bpm)).histogram;
    const auto peak = std::max_element(histogram.begin(), histogram.end()) - histogram.begin();
    // The histogram's index is a lag in hops of 256 samples; at 120 bpm a beat lasts 22050 / 256 =
    // 86.1 of them.
    EXPECT_NEAR(double(peak), 60.0 * 44100 / 256 / double(bpm), 1);
    const auto pairs = test::valuesOf(*beat.finish());
    EXPECT_NEAR(pairs[0], double(bpm), 1);
    EXPECT_GT(pairs[1], 0.4f);
  }
}

// With frames of 512, hop 1378 is the second in frame 689 and ends with it, so its update comes in
// frame 690; hop 2067 is the first to end in frame 1034 and counts at once. Frames of 256 or 128
// end at most one hop, so none waits. With 1323, hop 1378 ends at sample 352768, inside frame 267.
TEST(BeatModule, AHopThatEndsWithItsFrameWaitsUnlessItIsTheFirst) {
  // The updates come with hops 1378 and 2067.
  const std::pair<uint32_t, std::vector<size_t>> cases[] = {
      {1323, {267, 400}}, {256, {1378, 2067}}, {128, {2756, 4134}}, {512, {690, 1034}}};
  for (const auto& [frameSize, frames] : cases) {
    Beat beat;
    beat.configure(kUsualContext, "");
    EXPECT_EQ(play(beat, clickTrack(13, 22050), frameSize).updatingFrames, frames) << frameSize;
  }
}

// The stored text keeps the numbers as parsed, even where the module works with others. The
// histogram has 10 entries more than its longest lag: 50 bpm at hop 256 gives 206 + 10 = 216. A
// tempo out of range gives 526, the size for 20 bpm at that hop. 4294967326 is 2^32 + 30 and wraps
// to 30.
TEST(BeatModule, StoresItsParametersAsParsedAndUsesThemIfValid) {
  const struct {
    const char* params;
    int32_t histSize;
    const char* stored;
  } cases[] = {
      {"", 216, "loBpm=50 upBpm=300 hopSize=256 bands=123456 slow=0 "},
      {"loBpm=29.5bands=0slow=7", 354, "loBpm=30 upBpm=300 hopSize=256 bands=0 slow=7 "},
      {"loBpm=10upBpm=400hopSize=512", 526, "loBpm=10 upBpm=400 hopSize=512 bands=123456 slow=0 "},
      {"loBpm=9.49", 526, "loBpm=9 upBpm=300 hopSize=256 bands=123456 slow=0 "},
      {"upBpm=401", 526, "loBpm=50 upBpm=401 hopSize=256 bands=123456 slow=0 "},
      {"loBpm=-40upBpm=1e300", 526, "loBpm=-39 upBpm=-1 hopSize=256 bands=123456 slow=0 "},
      {"loBpm=4294967326hopSize=48695", 11, "loBpm=30 upBpm=300 hopSize=48695 bands=123456 slow=0 "},
  };
  for (const auto& c : cases) {
    Beat beat;
    EXPECT_EQ(beat.configure(kUsualContext, c.params), c.histSize) << c.params;
    EXPECT_EQ(beat.getParams(), c.stored);
  }
  test::expectRefusals<Beat>({{"hopSize=0", "hopSize"}, {"hopSize=48696", "hopSize"}});
}

}  // namespace
}  // namespace zul
