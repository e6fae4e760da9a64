#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine_config.h"
#include "engine_status.h"
#include "extractor.h"
#include "pcm_format.h"
#include "quantizer.h"
#include "resampler.h"

namespace zul {

// Turns one stream of PCM into rows of codes, one matrix for each configured feature.
//
// What the modules, the chain or an allocation raise passes through.
class CExtractionEngine {
 public:
  // Unless the status is kEngineOk, the engine is only good for being destroyed.
  CExtractionEngine(PcmFormat format, const char* configText, EngineStatus& status);

  // Takes whole frames, in blocks of any size, and analyses every hop that they complete.
  EngineStatus feed(std::span<const uint8_t> pcm);

  // Builds the container from the rows collected so far, and returns its length.
  uint32_t serialize();

  // The buffer must have exactly that length.
  EngineStatus copyContainer(std::span<uint8_t> buffer);

  // At the input rate, and with the whole frames of rejected blocks.
  uint64_t framesFed = 0;

 private:
  static constexpr uint32_t analysisRate = vrkm::kit::Resampler::kOutputRate;

  template <class Value>
  using ByFeature = std::map<std::string, Value, std::less<>>;

  // Construction: extraction_engine.cpp
  EngineStatus build(const char* configText);
  EngineStatus prepareInput();
  EngineStatus addFeature(const FeatureEntry& feature, const ModuleContext& context);
  EngineStatus buildChain(const EngineConfig& config);
  EngineStatus fail(EngineStatus status, const char* reason);

  // Audio: feeding.cpp
  void resample(std::span<const uint8_t>& pcm);
  void cutIntoHops(std::span<const float> samples);
  std::span<float> restOfHop();
  void advanceHop(size_t samples);
  void storeRow(const StageEntry& entry);

  PcmFormat format;
  std::optional<vrkm::kit::Resampler> resampler;  // unless the input has the analysis rate
  vrkm::kit::AlignedBuffer resampledBuffer;
  HeapVector<float> hopBuffer;
  uint32_t hopFill = 0;

  std::unique_ptr<CExtractor> extractor;
  StageTable stages;

  // A feature that is named twice has two modules in `stages`, and the later one here.
  ByFeature<const CBaseModule<float>*> modules;
  ByFeature<std::unique_ptr<CQuant>> quantizers;
  ByFeature<HeapMatrix<unsigned char>> featureData;
  std::vector<unsigned char> codes;  // the row being stored

  std::array<uint8_t, 20> tuid{};
  std::string container;
  const char* lastError = "";
};

struct CExtractionEngineHolder {
  CExtractionEngineHolder(PcmFormat format, const char* configText, EngineStatus& status)
      : engine(std::make_unique<CExtractionEngine>(format, configText, status)) {}

  std::unique_ptr<CExtractionEngine> engine;
};

}  // namespace zul
