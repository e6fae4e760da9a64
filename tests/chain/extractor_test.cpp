/*
 * Tests the extractor's chain of stages, from raw frame to loudness, by hanging probes on a stage
 * table and reading what each one received. Each test calls init once per extractor and then
 * passes hops of a fixed length. The expected values come from small hand-worked frames, from
 * running the steps one by one outside the extractor, and from a pinned digest.
 */
#include "extractor.h"

#include "code_paths.h"
#include "modules.h"
#include "printed.h"
#include "signals.h"
#include "vector_ops.h"

namespace zul {
namespace {

using test::valuesOf;
using test::vectorOf;
using testing::ElementsAre;

// A stage that is listed twice gets two probes, in that order.
StageTable probesAt(std::initializer_list<int> stages) {
  StageTable table;
  for (const int stage : stages) table[static_cast<size_t>(stage)].push_back({std::make_unique<test::Probe>()});
  return table;
}

TEST(Extractor, FramesKeepAnOverlapLongerThanTheHop) {
  CExtractor extractor;
  // A window of 5 with an overlap of 3 takes hops of 2. The frame starts as zeros, so the first
  // hop shows up at its end.
  extractor.init(5, 8, 3, 44100, kWindowHann);
  StageTable stages = probesAt({kStageFrame, kStageFrame, kStageWindowed});
  extractor.processHop(stages, vectorOf({1, 2}));
  EXPECT_THAT(valuesOf(*stages[kStageFrame][0].output), ElementsAre(0, 0, 0, 1, 2));

  // A hop of the wrong length must leave the frame as it was: no 9 appears in the frames below.
  EXPECT_THROW(extractor.processHop(stages, vectorOf({9, 9, 9})), vrkm::VRKMException);
  extractor.processHop(stages, vectorOf({3, 4}));
  extractor.processHop(stages, vectorOf({5, 6}));
  EXPECT_THAT(valuesOf(*stages[kStageFrame][1].output), ElementsAre(2, 3, 4, 5, 6));
  // The Hann window of 5 is 0, 0.5, 1, 0.5, 0, which turns 2, 3, 4, 5, 6 into these values.
  EXPECT_THAT(valuesOf(*stages[kStageWindowed][0].output), ElementsAre(0, 1.5f, 4, 2.5f, 0));
}

TEST(Extractor, EachStageFeedsTheNext) {
  const auto hop = vectorOf(test::noise(300));
  auto padded = valuesOf(vrkm::multiplyVectors(hop, vrkm::SineWindow<float>(300)));
  // The FFT is longer than the window, so the rest of the frame is zeros.
  padded.resize(512);
  const auto spectrum = vrkm::RealFFT(512).forward(vectorOf(padded));
  std::array<HeapVector<float>, kStageCount> expected;
  // A real FFT of 512 has 257 complex bins, which make 514 floats.
  expected[kStageSpectrum] = BaseVector<float>(reinterpret_cast<float*>(spectrum.data), 514);
  vrkm::powerSpectrum(spectrum, expected[kStagePower]).resize(256);
  expected[kStageOuterEar] = COuterEarWeighting(256, 44100).apply(expected[kStagePower]);
  expected[kStageCriticalBands] = CCriticalBand(44100).apply(expected[kStageOuterEar]);
  expected[kStageSpreading] = CSpreadingFunction(26).apply(expected[kStageCriticalBands]);
  expected[kStageLoudness] = CSpecificLoudness(26).apply(expected[kStageSpreading]);

  // A new extractor each time, with a probe at one stage only: the steps before it must run
  // although nothing is attached to them.
  for (size_t stage = kStageSpectrum; stage < kStageCount; ++stage) {
    CExtractor extractor;
    extractor.init(300, 512, 0, 44100, kWindowSine);
    StageTable stages = probesAt({static_cast<int>(stage)});
    extractor.processHop(stages, hop);
    EXPECT_EQ(valuesOf(*stages[stage][0].output), valuesOf(expected[stage])) << "stage " << stage;
  }
}

// A container's codes hide most differences in the last bits, until some other recording shows them.
TEST(Extractor, EveryPathGivesThePinnedValuesBeforeQuantisation) {
  auto signal = test::noise(size_t{1323} * 270);
  // Lowers the level from full to 1/20000, about 86 dB down, and starts again every 20000 samples,
  // so that loud and very quiet frames both occur.
  for (size_t i = 0; i < signal.size(); ++i) signal[i] /= static_cast<float>(1 + i % 20000);
  test::onEveryPath([&] {
    StageTable stages = test::everyFeatureAndLoudness();
    CExtractor extractor;
    extractor.init(1323, 2048, 0, 44100, kWindowHamming);
    std::vector<float> values;
    for (size_t at = 0; at < signal.size(); at += 1323) {
      extractor.processHop(stages, {&signal[at], 1323});
      for (const auto& stage : stages)
        for (const StageEntry& entry : stage)
          values.insert(values.end(), entry.output->begin(), entry.output->end());
    }
    // 76 values for each of 270 hops make 20520. The other 216 are fewer than the hops, so they
    // cannot come with each one.
    EXPECT_EQ(values.size(), 270u * (34 + 16 + 26) + 216);
    // Depends on every bit and on the order of the values, so a path that rounds differently
    // fails.
    EXPECT_EQ(test::digest(values), 0x9664aa081d95e1dcu);
  });
}

TEST(Extractor, WithoutAWindowOnlyTheFrameStageRuns) {
  CExtractor extractor;
  // An unknown window type is reported, not raised, and leaves the extractor able to cut frames.
  EXPECT_EQ(test::errorsOf([&] { extractor.init(1, 1, 0, 44100, 3); }), "unsupported window type\n");
  StageTable frameOnly = probesAt({kStageFrame});
  StageTable windowed = probesAt({kStageWindowed});
  extractor.processHop(frameOnly, vectorOf({1}));
  EXPECT_THROW(extractor.processHop(windowed, vectorOf({1})), vrkm::VRKMException);
}

}  // namespace
}  // namespace zul
