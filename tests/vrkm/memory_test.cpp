#include "heap_matrix.h"
#include "resampler.h"
#include "vectors.h"
#include "watched_heap.h"

namespace vrkm {
namespace {

using test::heap;
using test::valuesOf;
using testing::ElementsAre;

template <class Work>
void expectAllocationFailure(Work work) {
  heap.failAfter(0);
  EXPECT_THROW(work(), std::bad_alloc);
}

TEST(Containers, AFailedAllocationChangesNothing) {
  auto vector = test::vectorOf({1, 2});
  const auto longer = test::vectorOf({3, 4, 5});
  expectAllocationFailure([&] { vector.resize(3); });
  expectAllocationFailure([&] { vector = longer; });
  EXPECT_THAT(valuesOf(vector), ElementsAre(1, 2));

  HeapMatrix<float> matrix;
  expectAllocationFailure([&] { matrix.appendRow(longer); });
  matrix.appendRow(vector);
  expectAllocationFailure([&] { matrix.appendRow(vector); });
  expectAllocationFailure([&] { matrix.resize(2, 2); });
  EXPECT_THAT(valuesOf(matrix.elements()), ElementsAre(1, 2));
}

TEST(Resampler, AnOddRateNeedsLessThanAMegabyte) {
  EXPECT_LT(heap.peakDuring([] { kit::Resampler(44099); }), 1000000u);
}

}  // namespace
}  // namespace vrkm
