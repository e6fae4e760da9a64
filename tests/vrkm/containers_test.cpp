#include <complex>

#include "heap_matrix.h"
#include "vectors.h"

namespace vrkm {
namespace {

using test::Raises;
using test::valuesOf;
using test::vectorOf;
using testing::ElementsAre;

TEST(BaseVector, AViewWritesThroughAlsoWhereItOverlapsItsSource) {
  auto vector = vectorOf({1, 2, 3, 4});
  vector.subVector(1, 3) = vector.subVector(0, 3);
  vector.subVector(2, 2) *= vectorOf({10, 100});
  EXPECT_THAT(valuesOf(vector), ElementsAre(1, 1, 20, 300));
}

TEST(BaseVector, ChecksComeBeforeAnyWrite) {
  const auto storage = vectorOf({1, 2, 3, 4});
  BaseVector<float> view = storage.subVector(0, 4);
  EXPECT_THAT([&] { view = vectorOf({0, 0, 0, 0, 0}); },
              Raises("unequal vector size", "vrkm/base_vector", 382));
  EXPECT_THAT([&] { view *= vectorOf({0, 0, 0}); }, Raises("unequal vector size", "vrkm/base_vector", 345));
  EXPECT_THAT(valuesOf(view), ElementsAre(1, 2, 3, 4));

  const auto outOfRange = Raises("subvector parameters out of range", "vrkm/base_vector", 245);
  EXPECT_EQ(view.subVector(4, 0).size, 0u);
  EXPECT_THAT([&] { view.subVector(1, 4); }, outOfRange);
  EXPECT_THAT([&] { view.subVector(2, UINT32_MAX); }, outOfRange);
  EXPECT_THAT([&] { view.subVector(UINT32_MAX, 2); }, outOfRange);
}

TEST(HeapVector, KeepsItsStorageUnlessItGrows) {
  auto vector = vectorOf({1, 2, 3, 4});
  const float* storage = vector.data;
  vector.resize(3);
  vector = vector.subVector(1, 2);
  EXPECT_EQ(vector.data, storage);
  EXPECT_THAT(valuesOf(vector), ElementsAre(2, 3));

  vector = vectorOf({5, 6, 7});
  EXPECT_THAT(valuesOf(vector), ElementsAre(5, 6, 7));

  HeapVector<std::complex<float>> bins;
  bins.resize(2);
  EXPECT_THAT(valuesOf(bins), ElementsAre(0.f, 0.f));
}

TEST(HeapMatrix, GrowsGeometricallyAndKeepsItsRows) {
  HeapMatrix<unsigned char> matrix;
  std::vector<uint32_t> capacities;
  for (unsigned char i = 0; i < 5; ++i) {
    matrix.appendRow(vectorOf<unsigned char>({i, 9}));
    capacities.push_back(matrix.capacity);
  }
  EXPECT_THAT(capacities, ElementsAre(2, 4, 8, 8, 16));

  const auto copy = matrix;
  matrix = {};
  EXPECT_EQ(matrix.rows + matrix.cols + matrix.capacity, 0u);
  EXPECT_EQ(copy.capacity, 10u);
  EXPECT_THAT(valuesOf(copy.elements()), ElementsAre(0, 9, 1, 9, 2, 9, 3, 9, 4, 9));
  EXPECT_THAT(valuesOf(copy.row(3)), ElementsAre(3, 9));
}

TEST(HeapMatrix, RefusesRowsOfNoOrAnotherWidth) {
  HeapMatrix<unsigned char> matrix;
  const auto noColumns = Raises("column size is 0", "vrkm/heap_matrix", 209);
  EXPECT_THAT([&] { matrix.addRow(); }, noColumns);
  EXPECT_THAT([&] { matrix.appendRow({}); }, noColumns);
  matrix.resize(1, 2);
  EXPECT_THAT([&] { matrix.appendRow(vectorOf<unsigned char>({1})); },
              Raises("different column sizes", "vrkm/heap_matrix", 240));
  EXPECT_EQ(matrix.rows, 1u);
}

TEST(Containers, SizesBeyond32BitsFailInsteadOfWrapping) {
  EXPECT_THROW(HeapVector<float>(1u << 30), std::bad_alloc);
  HeapMatrix<unsigned char> matrix;
  EXPECT_THROW(matrix.resize(1u << 16, 1u << 16), std::bad_alloc);
  matrix.resize(UINT32_MAX, 0);
  EXPECT_THROW(matrix.appendRow(vectorOf<unsigned char>({1})), std::bad_alloc);
}

}  // namespace
}  // namespace vrkm
