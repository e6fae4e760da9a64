#include "spectrum_envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "elementary.h"
#include "parameter_text.h"
#include "power_bins.h"
#include "precision.h"
#include "vector_ops.h"
#include "window.h"

namespace zul {
namespace {

namespace math = vrkm::math;

// Bounds for the edge list. On a still finer grid, rounding could put the edges out of order.
constexpr size_t kMaxBands = 65536;
constexpr int32_t kFinestRe = -16;

// Always that of a Hamming window, whichever window the chain applies.
float normalization(const ModuleContext& context) {
  const vrkm::HammingWindow<float> window(static_cast<uint32_t>(context.windowSize), vrkm::kHammingAlpha);
  const float energy = vrkm::sumValues(vrkm::multiplyVectors(window, window));
  return toFloat(1 / (wide(energy) * context.fftLength * 0.5));
}

// Point k of the grid lies at 1000 Hz * 2^(k * octaves). The index is a whole number, but may be infinite.
double nearestGridIndex(float frequency, float octaves) {
  const float logOfKHz = toFloat(math::log(wide(frequency * 0.001f)));
  return std::round(wide(toFloat(wide(logOfKHz) / (wide(std::numbers::ln2_v<float>) * wide(octaves)))));
}

float gridFrequency(double index, float octaves) {
  return toFloat(1000 * wide(toFloat(math::exp2(index * wide(octaves)))));
}

}  // namespace

template <class T>
int32_t CSpectrumEnvelopeMP7<T>::configure(const ModuleContext& context, std::string_view params) {
  const ParameterText text(params);
  lf = toFloat(text.real("lf=").value_or(62.5));
  uf = toFloat(text.real("uf=").value_or(16000));
  re = text.integer("re=").value_or(-2);

  const float binWidth = binWidthOf(context);
  const uint32_t binCount = binCountOf(context);
  if (lf >= uf) throw CModuleException("Upper frequency below lower frequency");
  if (wide(uf) >= (binCount + 1) * wide(binWidth)) throw CModuleException("Upper frequency too large");
  if (lf <= 0) throw CModuleException("lf must be above 0");
  if (re < kFinestRe) throw CModuleException("re must be at least -16");

  layOutEdges(binWidth);
  if (wide(uf) == context.sampleRate * 0.5) edges.pop_back();
  if (std::any_of(edges.begin(), edges.end(), [&](Edge edge) { return edge.bin >= binCount; }))
    throw CModuleException("lf or uf puts a band edge outside the spectrum");

  norm = normalization(context);
  output.resize(static_cast<uint32_t>(edges.size()));
  return static_cast<int32_t>(output.size);
}

template <class T>
void CSpectrumEnvelopeMP7<T>::layOutEdges(float binWidth) {
  const float octaves = toFloat(math::exp2(re));
  double index = nearestGridIndex(lf, octaves);
  edges = {{0, 1}};
  float frequency = lf;
  while (frequency <= uf) {
    if (edges.size() == kMaxBands) throw CModuleException("re gives more than 65536 bands between lf and uf");
    edges.push_back(edgeAt(frequency, binWidth));
    frequency = gridFrequency(++index, octaves);
  }
}

// Bin k reaches from k - 0.5 to k + 0.5 bin widths.
template <class T>
auto CSpectrumEnvelopeMP7<T>::edgeAt(float frequency, float binWidth) -> Edge {
  const double position = wide(toFloat(wide(frequency) / wide(binWidth)));
  const auto bin = toInteger<uint32_t>(position + 0.5);
  return {bin, toFloat(bin + 0.5 - position)};
}

template <class T>
std::string CSpectrumEnvelopeMP7<T>::getParams() const {
  return "lf=" + formatReal(lf) + " uf=" + formatReal(uf) + " re=" + std::to_string(re) + " ";
}

template <class T>
const BaseVector<T>* CSpectrumEnvelopeMP7<T>::process(const BaseVector<T>& power) {
  const uint32_t last = output.size - 1;
  for (uint32_t band = 0; band < last; ++band)
    output[band] = toFloat(powerBetween(edges[band], edges[band + 1], power)) * norm;
  output[last] = toFloat(powerFrom(edges[last], power.size, power)) * norm;
  return &output;
}

template <class T>
double CSpectrumEnvelopeMP7<T>::powerBetween(Edge lower, Edge upper, const BaseVector<T>& power) {
  if (lower.bin == upper.bin) return (wide(lower.weight) - wide(upper.weight)) * wide(power[lower.bin]);
  return powerFrom(lower, upper.bin, power) + (1 - wide(upper.weight)) * wide(power[upper.bin]);
}

// In double and in ascending order: stored fingerprints depend on it.
template <class T>
double CSpectrumEnvelopeMP7<T>::powerFrom(Edge lower, uint32_t endBin, const BaseVector<T>& power) {
  double sum = wide(lower.weight) * wide(power[lower.bin]);
  for (uint32_t bin = lower.bin + 1; bin < endBin; ++bin) sum += wide(power[bin]);
  return sum;
}

template <class T>
const BaseVector<T>* CSpectrumEnvelopeMP7<T>::processComplex(const BaseVector<std::complex<T>>&) {
  throw CModuleException("ASE not defined for complex vectors");
}

template class CSpectrumEnvelopeMP7<float>;

}  // namespace zul
