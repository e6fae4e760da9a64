#include "beat_module.h"

#include "parameter_text.h"
#include "precision.h"

namespace zul {
namespace {

// hopSize counts samples at this rate, and its product with the rate must fit 32 bits.
constexpr int32_t kNominalRate = 44100;
constexpr int32_t kMaxHopSize = INT32_MAX / kNominalRate;

constexpr double kHistorySeconds = 8;
constexpr int32_t kSlowestBpm = 10;
constexpr int32_t kFastestBpm = 400;

// Keeps the low 32 bits.
int32_t roundedBpm(double bpm) { return static_cast<int32_t>(toInteger<int64_t>(bpm + 0.5)); }

}  // namespace

template <class T>
int32_t CBeatModule<T>::configure(const ModuleContext& context, std::string_view text) {
  const ParameterText given(text);
  hopSize = given.integer("hopSize=").value_or(256);
  loBpm = roundedBpm(given.real("loBpm=").value_or(50));
  upBpm = roundedBpm(given.real("upBpm=").value_or(300));
  bands = given.integer("bands=").value_or(kAllBeatBands);
  slow = given.integer("slow=").value_or(0);
  if (hopSize < 1 || hopSize > kMaxHopSize) throw CModuleException("hopSize must be from 1 to 48695");

  completeParams(context.sampleRate);
  residual.clear();
  residual.reserve(static_cast<size_t>(params.hopLength) + static_cast<size_t>(context.windowSize));
  filterBank = std::make_unique<CBeatFilterBank>(params);
  estimator = std::make_unique<CTempoEstimator>(params);
  output.resize(estimator->histSize);
  return static_cast<int32_t>(estimator->histSize);
}

template <class T>
void CBeatModule<T>::completeParams(int32_t sampleRate) {
  // Any other pair falls back to the default range, in silence.
  if (kSlowestBpm <= loBpm && loBpm < upBpm && upBpm <= kFastestBpm) {
    params.loBpm = static_cast<float>(loBpm);
    params.upBpm = static_cast<float>(upBpm);
  }
  params.sampleRate = sampleRate;
  params.hopLength = hopSize * sampleRate / kNominalRate;
  params.acfLength = toInteger<int32_t>(sampleRate * kHistorySeconds / params.hopLength);
  params.advanceFraction = 0.5f;
  if (bands != 0) params.bandMask = bands;
  params.slow = slow;
}

template <class T>
std::string CBeatModule<T>::getParams() const {
  return "loBpm=" + std::to_string(loBpm) + " upBpm=" + std::to_string(upBpm) +
         " hopSize=" + std::to_string(hopSize) + " bands=" + std::to_string(bands) +
         " slow=" + std::to_string(slow) + " ";
}

// Frames count as consecutive audio, so samples in which they overlap are heard twice. A hop other than the
// first waits for the next frame if it would end exactly with this one. Stored fingerprints depend on both.
template <class T>
const BaseVector<T>* CBeatModule<T>::process(const BaseVector<T>& frame) {
  residual.insert(residual.end(), frame.begin(), frame.end());
  auto next = residual.begin();
  if (std::ssize(residual) >= params.hopLength) {
    do {
      analyze(&*next);
      next += params.hopLength;
    } while (residual.end() - next > params.hopLength);
  }
  residual.erase(residual.begin(), next);

  estimator->fetchHistogram(output);
  return &output;
}

template <class T>
void CBeatModule<T>::analyze(const T* hop) {
  std::array<float, kBeatBandCount> bandValues;
  filterBank->analyzeHop(hop, bandValues.data());

  const std::lock_guard guard(estimator->lock);
  estimator->pushBands(bandValues.data());
  if (estimator->hopCount != estimator->acfLen) return;
  estimator->computeOnsetEnvelope();
  estimator->updateHistogram();
  estimator->findHistogramPeaks();
  estimator->dropOldest();
}

template <class T>
const BaseVector<T>* CBeatModule<T>::processComplex(const BaseVector<std::complex<T>>&) {
  throw CModuleException("Beat can't be extracted on complex vectors");
}

template <class T>
const BaseVector<T>* CBeatModule<T>::finish() {
  estimator->clusterHistory(tempoPairs);
  return &tempoPairsView;
}

template class CBeatModule<float>;

}  // namespace zul
