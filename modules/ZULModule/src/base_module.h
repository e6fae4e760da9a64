// What the analysis chain and the feature modules know of each other.
#pragma once

#include <complex>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "containers.h"

namespace zul {

// The points of the chain at which a module can attach, in the order in which they are computed.
enum AnalysisStage : int32_t {
  kStageFrame,
  kStageWindowed,
  kStageSpectrum,
  kStagePower,
  kStageOuterEar,
  kStageCriticalBands,
  kStageSpreading,
  kStageLoudness,
  kStageCount
};

struct ModuleContext {
  float reserved[2] = {};
  int32_t sampleRate = 0;
  int32_t windowSize = 0;
  int32_t overlap = 0;
  int32_t fftLength = 0;
  int32_t bandCount = 0;  // of critical bands
};

struct ModuleDescriptor {
  const char* reservedBefore[4] = {"", "", "", ""};
  const char* name = "";
  const char* reservedAfter[2] = {"", ""};
  AnalysisStage stage = kStageFrame;
};

// A module refuses its parameters or its input.
class CModuleException {
 public:
  explicit CModuleException(std::string message) : message(std::move(message)) {}
  virtual ~CModuleException() = default;

  std::string message;
};

template <class T>
class CBaseModule {
 public:
  virtual ~CBaseModule() = default;

  // Called once, before any processing. Returns the number of values in an output.
  virtual int32_t configure(const ModuleContext& context, std::string_view params) = 0;

  // The parameters as the container stores them.
  virtual std::string getParams() const = 0;

  // Take one hop's data of the module's stage. The result belongs to the module and lasts until its next call;
  // it is empty if the module has nothing to say about this hop.
  virtual const BaseVector<T>* process(const BaseVector<T>& data) = 0;
  virtual const BaseVector<T>* processComplex(const BaseVector<std::complex<T>>& spectrum) = 0;

  // The result for the stream as a whole, or null if the module has none.
  virtual const BaseVector<T>* finish() = 0;

  virtual const ModuleDescriptor* getDescriptor() const = 0;
};

}  // namespace zul
