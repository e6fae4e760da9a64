#pragma once

#include <vector>

#include "base_module.h"

namespace zul {

// The MPEG-7 audio spectrum envelope: the power in bands whose edges lie on a logarithmic grid through 1000 Hz.
template <class T>
class CSpectrumEnvelopeMP7 : public CBaseModule<T> {
 public:
  static constexpr ModuleDescriptor kDescriptor{.name = "ase_mp7", .stage = kStagePower};

  int32_t configure(const ModuleContext& context, std::string_view params) override;
  std::string getParams() const override;
  const BaseVector<T>* process(const BaseVector<T>& power) override;
  const BaseVector<T>* processComplex(const BaseVector<std::complex<T>>& spectrum) override;
  const BaseVector<T>* finish() override { return nullptr; }
  const ModuleDescriptor* getDescriptor() const override { return &kDescriptor; }

 private:
  struct Edge {
    uint32_t bin;
    float weight;  // the share of the bin that lies above the edge
  };

  static Edge edgeAt(float frequency, float binWidth);
  static double powerBetween(Edge lower, Edge upper, const BaseVector<T>& power);
  static double powerFrom(Edge lower, uint32_t endBin, const BaseVector<T>& power);

  void layOutEdges(float binWidth);

  float lf = 0;    // Hz
  float uf = 0;    // Hz
  int32_t re = 0;  // the grid's edges are 2^re octaves apart
  float norm = 0;
  std::vector<Edge> edges;  // band j starts at edge j; the last band reaches the top of the spectrum
  HeapVector<T> output;
};

extern template class CSpectrumEnvelopeMP7<float>;

}  // namespace zul
