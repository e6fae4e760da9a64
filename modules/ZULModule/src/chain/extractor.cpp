/*
 * Turns hops of mono samples into a chain of stages, each computed from the one before, and stores
 * in the stage table what the attached modules make of them. init has to run first, as it sizes
 * the buffers and builds the stages that processHop uses. The frame buffer carries the overlap
 * from hop to hop, while windowing happens in a separate FFT buffer. The chain stops after the
 * last stage that has modules.
 */
#include "extractor.h"

#include "diagnostics.h"
#include "vector_ops.h"

namespace zul {
namespace {

constexpr vrkm::Fault kNoWindow{"unsupported window type", "src/extractor", 0};

// An unknown type prints a message and gives null. The fault is raised only when a chain needs the
// window, so modules on the plain frame still work.
std::unique_ptr<vrkm::Window<float>> createWindow(int32_t type, uint32_t length) {
  switch (type) {
    case kWindowHann: return std::make_unique<vrkm::HannWindow<float>>(length);
    case kWindowHamming: return std::make_unique<vrkm::HammingWindow<float>>(length, vrkm::kHammingAlpha);
    case kWindowSine: return std::make_unique<vrkm::SineWindow<float>>(length);
    default: printLine(stderr, kNoWindow.message); return nullptr;
  }
}

// -1 if there are no modules at all.
int highestStageInUse(const StageTable& stages) {
  int highest = -1;
  for (int stage = 0; stage < kStageCount; ++stage)
    if (!stages[static_cast<size_t>(stage)].empty()) highest = stage;
  return highest;
}

void runStage(std::vector<StageEntry>& entries, const BaseVector<float>& data) {
  for (StageEntry& entry : entries) entry.output = entry.module->process(data);
}

void runComplexStage(std::vector<StageEntry>& entries, const BaseVector<std::complex<float>>& spectrum) {
  for (StageEntry& entry : entries) entry.output = entry.module->processComplex(spectrum);
}

}  // namespace

void CExtractor::init(int32_t windowSize, int32_t fftLength, int32_t overlap, int32_t sampleRate,
                      int32_t windowType) {
  this->overlap = static_cast<uint32_t>(overlap);
  hopLength = static_cast<uint32_t>(windowSize - overlap);
  window = createWindow(windowType, static_cast<uint32_t>(windowSize));

  frame.resize(static_cast<uint32_t>(windowSize));
  fftInput.resize(static_cast<uint32_t>(fftLength));
  // The first frames therefore hold silence where earlier samples would be.
  vrkm::fillValues(0, frame);
  vrkm::fillValues(0, fftInput);
  fft = std::make_unique<vrkm::RealFFT>(fftLength);
  power.resize(fftInput.size / 2);

  criticalBands = std::make_unique<CCriticalBand>(sampleRate);
  // The length matches power, which has fftLength / 2 bins.
  outerEar = std::make_unique<COuterEarWeighting>(fftLength / 2, sampleRate);
  spreading = std::make_unique<CSpreadingFunction>(CCriticalBand::bandCount(sampleRate));
  loudness = std::make_unique<CSpecificLoudness>(CCriticalBand::bandCount(sampleRate));
}

void CExtractor::processHop(StageTable& stages, const BaseVector<float>& hop) {
  frame.subVector(overlap, hopLength) = hop;
  runChain(stages);
  // Comes after the chain, because it overwrites the frame. With a window of 1024 and an overlap
  // of 768, samples 256 to 1023 move to 0 to 767; the ranges overlap, so the copy must go from
  // front to back.
  frame.subVector(0, overlap) = frame.subVector(hopLength, overlap);
}

void CExtractor::runChain(StageTable& stages) {
  const int highest = highestStageInUse(stages);

  // A view of the start of the FFT input. Windowing it leaves frame unwindowed for the next hop,
  // and the zeros behind it stay as init wrote them.
  BaseVector<float> frameView(fftInput, 0, frame.size);
  frameView = frame;
  runStage(stages[kStageFrame], frameView);
  if (highest < kStageWindowed) return;

  vrkm::require(window != nullptr, kNoWindow);
  frameView *= *window;
  runStage(stages[kStageWindowed], frameView);
  if (highest < kStageSpectrum) return;

  const auto& spectrum = fft->forward(fftInput);
  runComplexStage(stages[kStageSpectrum], spectrum);
  if (highest < kStagePower) return;

  // The bin at half the sample rate is left out.
  runStage(stages[kStagePower], vrkm::powerSpectrum(spectrum.subVector(0, power.size), power));
  if (highest < kStageOuterEar) return;

  // power was filled in the call above, even if that stage has no modules.
  const auto& weighted = outerEar->apply(power);
  runStage(stages[kStageOuterEar], weighted);
  if (highest < kStageCriticalBands) return;

  const auto& bands = criticalBands->apply(weighted);
  runStage(stages[kStageCriticalBands], bands);
  if (highest < kStageSpreading) return;

  const auto& spread = spreading->apply(bands);
  runStage(stages[kStageSpreading], spread);
  if (highest < kStageLoudness) return;

  runStage(stages[kStageLoudness], loudness->apply(spread));
}

}  // namespace zul
