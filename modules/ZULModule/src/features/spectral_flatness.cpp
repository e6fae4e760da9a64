#include "spectral_flatness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "code_path.h"
#include "diagnostics.h"
#include "elementary.h"
#include "power_bins.h"
#include "precision.h"

namespace zul {
namespace {

namespace math = vrkm::math;

enum BandColumn : uint32_t { kFirstBin, kLastBin, kBandColumns };

// Stands in for the logarithm of zero. Stored fingerprints depend on the value.
constexpr float kLogOfZero = -4.81648016f;

// The bin that a linear band starts or ends at. It may be the one just above the spectrum.
uint32_t linearBinOf(float frequency, const ModuleContext& context, const char* complaint) {
  const auto bin = toInteger<int64_t>(wide(frequency) * context.fftLength / context.sampleRate);
  if (bin < 0 || bin > binCountOf(context)) throw CModuleException(complaint);
  return static_cast<uint32_t>(bin);
}

uint32_t nearestBinOf(float frequency, float binWidth) {
  const auto bin = toInteger<int64_t>(wide(toFloat(wide(frequency) / wide(binWidth) + 0.5)));
  if (bin > UINT32_MAX) throw CModuleException("nb and rs put a band's bin beyond 32 bits");
  return static_cast<uint32_t>(bin);
}

// Logarithmic bands average their bins in groups of 2^shift: of 2 from band 8 on, doubling every four bands.
uint32_t groupShiftOf(uint32_t band) {
  constexpr uint32_t kLargerThanAnyBand = 34;
  return band < 8 ? 0 : std::min(band / 4 - 1, kLargerThanAnyBand);
}

float flatnessOf(const BaseVector<float>& values) {
  if (values.size == 0) return 1;
  const float arithmetic = toFloat(wide(vrkm::sumValues(values)) / values.size);
  const float geometric = geometricMean(values);
  if (geometric < arithmetic && arithmetic >= std::numeric_limits<float>::min())
    return toFloat(wide(geometric) / wide(arithmetic));
  return 1;
}

}  // namespace

float geometricMean(const BaseVector<float>& values) {
  float logSum = 0;
  for (const float value : values) logSum += value == 0 ? kLogOfZero : toFloat(math::logOfNormal(wide(value)));
  return toFloat(math::exp(wide(toFloat(wide(logSum) / values.size))));
}

template <class T>
int32_t CSpectralFlatnessMP7<T>::configure(const ModuleContext& context, std::string_view params) {
  const ParameterText text(params);
  readLowerFrequency(context, text);
  nb = text.integer("nb=").value_or(16);
  rs = text.integer("rs=").value_or(4);
  ln = text.integer("ln=").value_or(0);
  if (nb <= 0) throw CModuleException("nb must be above 0");

  output.resize(static_cast<uint32_t>(nb));
  bandBins.resize(output.size, kBandColumns);
  if (ln != 0) {
    setLogBands(binWidthOf(context));
    groupMeans.resize(binCountOf(context) / 2);
  } else {
    readUpperFrequency(context, text);
    setLinearBands();
  }
  return nb;
}

template <class T>
void CSpectralFlatnessMP7<T>::readLowerFrequency(const ModuleContext& context, const ParameterText& text) {
  if (const auto given = text.real("lf=")) {
    lf = toFloat(*given);
    loBin = linearBinOf(lf, context, "Lower frequency value too large");
  } else {
    constexpr int32_t kDefaultBin = 4;
    const int32_t wholeHertz = kDefaultBin * context.sampleRate / context.fftLength;
    lf = static_cast<float>(wholeHertz);
    loBin = kDefaultBin;
  }
}

template <class T>
void CSpectralFlatnessMP7<T>::readUpperFrequency(const ModuleContext& context, const ParameterText& text) {
  uf = toFloat(text.real("uf=").value_or(0));
  hiBin = linearBinOf(uf, context, "Upper frequency value too large");
  if (loBin > hiBin) throw CModuleException("Lower frequency greater than upper frequency");
}

template <class T>
void CSpectralFlatnessMP7<T>::setLinearBands() {
  const uint32_t width = (hiBin - loBin) / bandBins.rows;
  for (uint32_t band = 0; band < bandBins.rows; ++band) {
    bandBins.row(band)[kFirstBin] = loBin + band * width;
    bandBins.row(band)[kLastBin] = loBin + (band + 1) * width - 1;
  }
}

template <class T>
void CSpectralFlatnessMP7<T>::setLogBands(float binWidth) {
  if (rs == 0) throw CModuleException("rs must not be 0");
  if (lf < 0) throw CModuleException("lf must not be negative");

  const float ratio = toFloat(math::exp2(wide(toFloat(1.0 / static_cast<uint32_t>(rs)))));
  float frequency = lf;
  for (uint32_t band = 0; band < bandBins.rows; ++band) {
    // Each band is widened by 5 % on both sides.
    bandBins.row(band)[kFirstBin] = nearestBinOf(frequency * 0.95f, binWidth);
    frequency *= ratio;
    bandBins.row(band)[kLastBin] = nearestBinOf(frequency * 1.05f, binWidth);
  }
  if (bandBins.row(0)[kFirstBin] == bandBins.row(0)[kLastBin])
    printLine(stderr, "Resolution of log-scaling to small");
}

template <class T>
std::string CSpectralFlatnessMP7<T>::getParams() const {
  return "lf=" + formatReal(lf) + " uf=" + formatReal(uf) + " nb=" + std::to_string(nb) +
         " rs=" + std::to_string(rs) + " ln=" + std::to_string(ln);
}

template <class T>
const BaseVector<T>* CSpectralFlatnessMP7<T>::process(const BaseVector<T>& power) {
  for (uint32_t band = 0; band < output.size; ++band) output[band] = flatnessOf(valuesOfBand(band, power));
  return &output;
}

template <class T>
BaseVector<T> CSpectralFlatnessMP7<T>::valuesOfBand(uint32_t band, const BaseVector<T>& power) {
  const uint32_t first = bandBins.row(band)[kFirstBin];
  const uint32_t width = bandBins.row(band)[kLastBin] - first + 1;
  const uint32_t shift = ln != 0 ? groupShiftOf(band) : 0;
  const uint64_t groupSize = uint64_t{1} << shift;
  const uint64_t groups = (width + groupSize / 2) >> shift;
  if (groups == 0) return {};

  const auto bins =
      power.subVector(first, static_cast<uint32_t>(std::min<uint64_t>(groups << shift, UINT32_MAX)));
  if (groupSize == 1) return bins;

  auto means = groupMeans.subVector(0, static_cast<uint32_t>(groups));
  for (uint32_t k = 0; k < means.size; ++k) {
    const BaseVector<T> group(bins, k << shift, static_cast<uint32_t>(groupSize));
    means[k] = toFloat(wide(vrkm::sumValues(group)) / group.size);
  }
  return means;
}

template <class T>
const BaseVector<T>* CSpectralFlatnessMP7<T>::processComplex(const BaseVector<std::complex<T>>&) {
  throw CModuleException("Spectral flatness measure not implemented for complex vectors");
}

template class CSpectralFlatnessMP7<float>;

}  // namespace zul
