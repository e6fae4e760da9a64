/*
 * Measures how even the power is within each band, as the geometric mean of its bins divided by
 * their arithmetic mean. configure turns the parameters into bin ranges and gives each band a
 * slice of the shared buffers values and logarithms. process then fills values, takes all
 * logarithms in one pass and writes one result per band. It relies on the layout made by
 * configure, which has to run first.
 */
#include "spectral_flatness.h"

#include <algorithm>
#include <limits>
#include <span>

#include "code_path.h"
#include "diagnostics.h"
#include "elementary.h"
#include "power_bins.h"
#include "precision.h"

namespace zul {
namespace {

namespace math = vrkm::math;

// Both bins belong to the band, so its width is last - first + 1.
enum BandColumn : uint32_t { kFirstBin, kLastBin, kBandColumns };

// Stands in for the logarithm of zero. Stored fingerprints depend on the value.
constexpr float kLogOfZero = -4.81648016f;

// The bin that a linear band starts or ends at. It may be the one just above the spectrum.
uint32_t linearBinOf(float frequency, const ModuleContext& context, const char* complaint) {
  // At 16000 Hz and an FFT length of 1024, 1000 Hz falls on bin 64.
  const auto bin = toInteger<int64_t>(wide(frequency) * context.fftLength / context.sampleRate);
  if (bin < 0 || bin > binCountOf(context)) throw CModuleException(complaint);
  return static_cast<uint32_t>(bin);
}

uint32_t nearestBinOf(float frequency, float binWidth) {
  const auto bin = toInteger<int64_t>(wide(toFloat(wide(frequency) / wide(binWidth) + 0.5)));
  // The frequency grows exponentially with the band number, so this is checked before the bin is
  // narrowed.
  if (bin > UINT32_MAX) throw CModuleException("nb and rs put a band's bin beyond 32 bits");
  return static_cast<uint32_t>(bin);
}

// Logarithmic bands average their bins in groups: of 2 from band 8 on, doubling every four bands.
uint64_t groupSizeOf(uint32_t band) {
  // Bands 8 to 11 use 2^1 bins and bands 12 to 15 use 2^2. A group of 2^34 is already wider than
  // any 32-bit band can fill, so the cap changes no result, but it keeps the shift below 64.
  constexpr uint32_t kDoublingsBeyondAnyBand = 34;
  return band < 8 ? 1 : uint64_t{1} << std::min(band / 4 - 1, kDoublingsBeyondAnyBand);
}

uint32_t saturated(uint64_t count) { return static_cast<uint32_t>(std::min<uint64_t>(count, UINT32_MAX)); }

// Needs at least one value, which layOutValues ensures by leaving out bands without groups.
float arithmeticMean(const BaseVector<float>& values) {
  return toFloat(wide(vrkm::sumValues(values)) / values.size);
}

// Inlined so that a constant group size at the call reaches the inner loop.
[[gnu::always_inline]] inline void averageGroups(const BaseVector<float>& bins, uint32_t groupSize,
                                                 std::span<float> means) {
  for (size_t k = 0; k < means.size(); ++k) means[k] = arithmeticMean({bins.data + k * groupSize, groupSize});
}

// For finite values that are not negative. In two loops, since a choice around the logarithm would not
// vectorise.
void takeLogarithms(std::span<const float> values, std::span<float> logarithms) {
  // Zeros pass through here as well, and the second loop replaces what came out for them.
  vrkm::kit::forEachIndex(values.size(),
                          [=](size_t i) { logarithms[i] = toFloat(math::logOfNormal(wide(values[i]))); });
  vrkm::kit::forEachIndex(values.size(), [=](size_t i) {
    const float logarithm = logarithms[i];
    logarithms[i] = values[i] == 0 ? kLogOfZero : logarithm;
  });
}

// The mean of logarithms turned back: 1 and 4 give 2, and with their arithmetic mean of 2.5 a
// flatness of 0.8.
float geometricMean(const BaseVector<float>& logarithms) {
  return toFloat(math::exp(wide(arithmeticMean(logarithms))));
}

float flatnessOf(float arithmetic, float geometric) {
  // Rounding can lift the geometric mean of equal bins above the arithmetic one, which then counts
  // as flat. So does near silence, which also keeps the divisor away from zero.
  const bool isUneven = geometric < arithmetic && arithmetic >= std::numeric_limits<float>::min();
  return isUneven ? toFloat(wide(geometric) / wide(arithmetic)) : 1;
}

}  // namespace

template <class T>
int32_t CSpectralFlatnessMP7<T>::configure(const ModuleContext& context, std::string_view params) {
  const ParameterText text(params);
  readLowerFrequency(context, text);
  nb = text.integer("nb=").value_or(16);
  rs = text.integer("rs=").value_or(4);
  ln = text.integer("ln=").value_or(0);
  // Must come before the resize, where a negative nb would turn into a huge unsigned size.
  if (nb <= 0) throw CModuleException("nb must be above 0");

  output.resize(static_cast<uint32_t>(nb));
  bandBins.resize(output.size, kBandColumns);
  // Logarithmic bands follow from lf, rs and nb alone, so uf is not read for them.
  if (ln != 0) {
    setLogBands(binWidthOf(context));
  } else {
    readUpperFrequency(context, text);
    setLinearBands();
  }
  layOutValues(binCountOf(context));
  return nb;
}

template <class T>
void CSpectralFlatnessMP7<T>::readLowerFrequency(const ModuleContext& context, const ParameterText& text) {
  if (const auto given = text.real("lf=")) {
    lf = toFloat(*given);
    loBin = linearBinOf(lf, context, "Lower frequency value too large");
  } else {
    // The bin is set directly, as lf is cut to whole hertz: at 16000 Hz and a length of 1024 it is
    // 62 instead of 62.5, which would lead back to 3.97 and not to 4.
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
  // Also keeps the unsigned difference in setLinearBands from wrapping.
  if (loBin > hiBin) throw CModuleException("Lower frequency greater than upper frequency");
}

template <class T>
void CSpectralFlatnessMP7<T>::setLinearBands() {
  // The remainder stays unused: bins 4 to 103 in 16 bands give a width of 99 / 16 = 6, so the last
  // band ends at bin 99. With more bands than bins the width is 0, and layOutValues skips them
  // all.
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

  // rs is the number of bands per octave: 4 gives a ratio of about 1.189.
  const float ratio = toFloat(math::exp2(wide(toFloat(1.0 / static_cast<uint32_t>(rs)))));
  float frequency = lf;
  for (uint32_t band = 0; band < bandBins.rows; ++band) {
    // Each band is widened by 5 % on both sides.
    bandBins.row(band)[kFirstBin] = nearestBinOf(frequency * 0.95f, binWidth);
    // Stepping between the two edges makes this band's nominal end the next one's start.
    frequency *= ratio;
    bandBins.row(band)[kLastBin] = nearestBinOf(frequency * 1.05f, binWidth);
  }
  // Only a warning, and the bands are used as they are.
  if (bandBins.row(0)[kFirstBin] == bandBins.row(0)[kLastBin])
    printLine(stderr, "Resolution of log-scaling to small");
}

// A band without a whole group has no values, and stays flat. One that reaches beyond the spectrum gets no room
// for its values, since it fails every hop before it has any.
template <class T>
void CSpectralFlatnessMP7<T>::layOutValues(uint32_t spectrumSize) {
  // Bands skipped below are never written by process, so their 1 has to be set here.
  vrkm::fillValues(1, output);
  uint64_t total = 0;
  for (uint32_t index = 0; index < bandBins.rows; ++index) {
    const uint32_t first = bandBins.row(index)[kFirstBin];
    const uint32_t width = bandBins.row(index)[kLastBin] - first + 1;
    const uint64_t groupSize = ln != 0 ? groupSizeOf(index) : 1;
    // Rounds to the nearest number of groups. With groups of 4, a width of 7 gives 2 groups and
    // reads one bin past the band, while a width of 5 gives 1 and leaves a bin out.
    const uint64_t groups = (width + groupSize / 2) / groupSize;
    if (groups == 0) continue;

    bands.push_back({.index = index,
                     .firstBin = first,
                     .binCount = saturated(groups * groupSize),
                     .groupSize = saturated(groupSize),
                     .firstValue = saturated(total),
                     .valueCount = saturated(groups)});
    // The band is already listed, so process still meets it. Those after it would not be reached.
    if (first + groups * groupSize > spectrumSize) break;
    total += groups;
  }
  // Bands hold offsets, not pointers, so the buffers can be sized once the total is known.
  values.resize(saturated(total));
  logarithms.resize(values.size);
}

template <class T>
std::string CSpectralFlatnessMP7<T>::getParams() const {
  return "lf=" + formatReal(lf) + " uf=" + formatReal(uf) + " nb=" + std::to_string(nb) +
         " rs=" + std::to_string(rs) + " ln=" + std::to_string(ln);
}

// Step by step for all bands together: band by band, the processor would mostly wait for its last result.
template <class T>
const BaseVector<T>* CSpectralFlatnessMP7<T>::process(const BaseVector<T>& power) {
  // All slices must be filled before the logarithms are taken, since that pass covers the whole
  // buffer.
  for (const Band& band : bands) collectValues(band, power);
  takeLogarithms(values, logarithms);
  for (const Band& band : bands)
    output[band.index] = flatnessOf(arithmeticMean({values, band.firstValue, band.valueCount}),
                                    geometricMean({logarithms, band.firstValue, band.valueCount}));
  return &output;
}

template <class T>
void CSpectralFlatnessMP7<T>::collectValues(const Band& band, const BaseVector<T>& power) {
  const auto bins = power.subVector(band.firstBin, band.binCount);
  auto target = values.subVector(band.firstValue, band.valueCount);
  switch (band.groupSize) {
    case 1: target = bins; break;
    case 2: averageGroups(bins, 2, target); break;  // with a constant size the loop vectorises
    default: averageGroups(bins, band.groupSize, target);
  }
}

template <class T>
const BaseVector<T>* CSpectralFlatnessMP7<T>::processComplex(const BaseVector<std::complex<T>>&) {
  throw CModuleException("Spectral flatness measure not implemented for complex vectors");
}

// The member templates are defined in this source file, so float has to be instantiated here for
// other code to link.
template class CSpectralFlatnessMP7<float>;

}  // namespace zul
