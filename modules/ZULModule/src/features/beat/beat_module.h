#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base_module.h"
#include "beat_filter_bank.h"
#include "tempo_estimator.h"

namespace zul {

// The tempo analysis. It puts out its histogram of beat periods whenever that was updated: after eight seconds
// of audio, and then every four.
template <class T>
class CBeatModule : public CBaseModule<T> {
 public:
  static constexpr ModuleDescriptor kDescriptor{.name = "beat_module", .stage = kStageFrame};

  int32_t configure(const ModuleContext& context, std::string_view text) override;
  std::string getParams() const override;
  const BaseVector<T>* process(const BaseVector<T>& frame) override;
  const BaseVector<T>* processComplex(const BaseVector<std::complex<T>>& spectrum) override;

  // Three pairs of tempo in BPM and strength, the strongest first. Pairs that were not found are zero.
  const BaseVector<T>* finish() override;

  const ModuleDescriptor* getDescriptor() const override { return &kDescriptor; }

 private:
  static constexpr uint32_t kTempoPairValues = 6;

  void completeParams(int32_t sampleRate);
  void analyze(const T* hop);

  std::unique_ptr<CBeatFilterBank> filterBank;
  std::unique_ptr<CTempoEstimator> estimator;

  // As they were parsed, which is how the container stores them, whether they are in effect or not.
  int32_t hopSize = 1;
  int32_t loBpm = 0;
  int32_t upBpm = 0;
  int32_t bands = 0;
  int32_t slow = 0;

  std::array<T, kTempoPairValues> tempoPairs{};
  WrapVector<T> tempoPairsView{tempoPairs.data(), kTempoPairValues};
  std::vector<T> residual;  // samples that wait for their analysis hop
  BeatParams params;
  HeapVector<T> output;
};

extern template class CBeatModule<float>;

}  // namespace zul
