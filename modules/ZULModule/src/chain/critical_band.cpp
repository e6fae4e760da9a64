#include "critical_band.h"

#include <iterator>

namespace zul {
namespace {

// Edges are given in 1024ths of the spectrum. The long step from 158 to 220 is part of the stored format.
constexpr uint64_t kEdgeUnit = 1024;
constexpr unsigned int kBandEdges[] = {0,  4,  8,   12,  16,  20,  24,  28,  34,  40,  46,  52,  58, 66,
                                       76, 88, 102, 118, 136, 158, 220, 264, 318, 382, 466, 582, 744};
constexpr unsigned int kBandEdges48k[] = {0,  4,  8,   12,  16,  20,  24,  28,  32,  38,  44,  50,  58,  66,
                                          76, 88, 102, 118, 138, 162, 192, 230, 278, 342, 426, 542, 684, 1024};

// Wrapped on demand: a global vector would need code at load and unload, and a constexpr one crashes GCC 14.
WrapVector<const unsigned int> edgesFor(int32_t sampleRate) {
  if (sampleRate == 48000) return {kBandEdges48k, std::size(kBandEdges48k)};
  return {kBandEdges, std::size(kBandEdges)};
}

}  // namespace

CCriticalBand::CCriticalBand(int32_t sampleRate) : edges(edgesFor(sampleRate)), bands(edges.size - 1) {}

int32_t CCriticalBand::bandCount(int32_t sampleRate) {
  return static_cast<int32_t>(edgesFor(sampleRate).size - 1);
}

const BaseVector<float>& CCriticalBand::apply(const BaseVector<float>& power) {
  uint32_t start = 0;
  for (uint32_t band = 0; band < bands.size; ++band) {
    const auto end = static_cast<uint32_t>(uint64_t{power.size} * edges[band + 1] / kEdgeUnit);
    bands[band] = vrkm::sumValues(power.subVector(start, end - start));
    start = end;
  }
  return bands;
}

}  // namespace zul
