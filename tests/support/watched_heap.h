// Linking this replaces operator new and delete with ones that count, and that fail on request.
#pragma once

#include <cstddef>
#include <cstdint>

namespace test {

struct WatchedHeap {
  uint64_t allocations = 0;  // attempts, so failed ones too
  size_t bytesInUse = 0;
  size_t peakBytes = 0;

  // Attempts whose number lies in [failFrom, failUntil) fail, and so do blocks above largestBlock.
  uint64_t failFrom = 0, failUntil = 0;
  size_t largestBlock = SIZE_MAX / 2;

  // After `successes` further allocations, `failures` fail.
  void failAfter(uint64_t successes, uint64_t failures = 1) {
    failFrom = allocations + successes;
    failUntil = failFrom + failures;
  }

  void stopFailing() { failUntil = 0; }

  // The most bytes that `work` had in use at one time.
  template <class Work>
  size_t peakDuring(Work work) {
    const size_t before = peakBytes = bytesInUse;
    work();
    return peakBytes - before;
  }
};

// For one thread only.
extern WatchedHeap heap;

}  // namespace test
