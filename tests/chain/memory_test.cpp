/*
 * Counts heap allocations hop by hop, to show that the running chain allocates only when the tempo
 * module has new output.
 */
#include "extractor.h"
#include "modules.h"
#include "signals.h"
#include "watched_heap.h"

namespace zul {
namespace {

TEST(Extractor, OnlyAHopThatUpdatesTheTempoAllocates) {
  StageTable stages = test::everyFeatureAndLoudness();
  CExtractor extractor;
  extractor.init(1323, 2048, 0, 44100, kWindowHamming);
  const auto hop = test::vectorOf(test::noise(1323));
  extractor.processHop(stages, hop);  // the probe makes room for its copy

  int updates = 0;
  // 450 hops of 30 ms are 13.5 seconds, enough for two updates.
  for (int i = 0; i < 450; ++i) {
    const uint64_t before = test::heap.allocations;
    extractor.processHop(stages, hop);
    const bool updated = stages[kStageFrame][0].output->size > 0;
    // Checks both ways: a hop without an update must not allocate, and one with an update must.
    ASSERT_EQ(test::heap.allocations > before, updated) << "hop " << i;
    updates += updated;
  }
  EXPECT_EQ(updates, 2);
}

}  // namespace
}  // namespace zul
