#pragma once

#include <memory>

#include "critical_band.h"
#include "outer_ear.h"
#include "real_fft.h"
#include "specific_loud.h"
#include "spreading.h"
#include "stage_table.h"
#include "window.h"

namespace zul {

enum WindowType : int32_t { kWindowHann, kWindowHamming, kWindowSine };

// The analysis chain: takes hops of mono samples and hands each stage's data to the modules attached to it.
class CExtractor {
 public:
  virtual ~CExtractor() = default;

  // Needs 0 <= overlap < windowSize <= fftLength, and a power of two for fftLength.
  void init(int32_t windowSize, int32_t fftLength, int32_t overlap, int32_t sampleRate, int32_t windowType);

  // Takes windowSize - overlap new samples, and runs the chain as far as it has modules.
  void processHop(StageTable& stages, const BaseVector<float>& hop);

 private:
  void runChain(StageTable& stages);

  uint32_t overlap = 0;
  uint32_t hopLength = 0;
  HeapVector<float> frame;     // the kept overlap, then the newest hop
  HeapVector<float> fftInput;  // the frame, then zeros
  HeapVector<float> power;
  std::unique_ptr<vrkm::Window<float>> window;
  std::unique_ptr<vrkm::RealFFT> fft;
  std::unique_ptr<COuterEarWeighting> outerEar;
  std::unique_ptr<CSpreadingFunction> spreading;
  std::unique_ptr<CCriticalBand> criticalBands;
  std::unique_ptr<CSpecificLoudness> loudness;
};

}  // namespace zul
