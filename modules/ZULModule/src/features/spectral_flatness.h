#pragma once

#include <vector>

#include "base_module.h"
#include "parameter_text.h"

namespace zul {

// The MPEG-7 spectral flatness: for each band, the geometric mean of its power over the arithmetic mean.
template <class T>
class CSpectralFlatnessMP7 : public CBaseModule<T> {
 public:
  static constexpr ModuleDescriptor kDescriptor{.name = "sfm_mp7", .stage = kStagePower};

  int32_t configure(const ModuleContext& context, std::string_view params) override;
  std::string getParams() const override;
  const BaseVector<T>* process(const BaseVector<T>& power) override;
  const BaseVector<T>* processComplex(const BaseVector<std::complex<T>>& spectrum) override;
  const BaseVector<T>* finish() override { return nullptr; }
  const ModuleDescriptor* getDescriptor() const override { return &kDescriptor; }

 private:
  // A band that has values: its bins, or the means of groups of them.
  struct Band {
    uint32_t index;
    uint32_t firstBin, binCount, groupSize;
    uint32_t firstValue, valueCount;  // its part of `values` and `logarithms`
  };

  void readLowerFrequency(const ModuleContext& context, const ParameterText& text);
  void readUpperFrequency(const ModuleContext& context, const ParameterText& text);
  void setLinearBands();
  void setLogBands(float binWidth);
  void layOutValues(uint32_t spectrumSize);

  void collectValues(const Band& band, const BaseVector<T>& power);

  float lf = 0;  // Hz
  float uf = 0;  // Hz; linear bands only
  uint32_t loBin = 0;
  uint32_t hiBin = 0;
  int32_t nb = 1;  // the number of bands
  int32_t rs = 0;  // logarithmic bands per octave
  HeapVector<T> output;
  HeapMatrix<unsigned int> bandBins;  // the first and the last bin of each band
  int32_t ln = 0;                     // not 0 for logarithmic bands

  std::vector<Band> bands;
  HeapVector<T> values, logarithms;  // of all bands, one after the other
};

extern template class CSpectralFlatnessMP7<float>;

}  // namespace zul
