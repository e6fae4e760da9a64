/*
 * Builds the engine in a fixed order, and the first step that fails ends the work with its status.
 * The input format is checked before the text is parsed, and the frame sizes before any module
 * sees them. Each configured feature then gets a module and a quantizer, and the extractor and the
 * hop buffer come last. Modules are configured for the analysis rate, whatever the input rate,
 * because resampling happens ahead of them.
 */
#include "extraction_engine.h"

#include <bit>
#include <new>

#include "code_path.h"
#include "factories.h"

namespace zul {
namespace {

namespace kit = vrkm::kit;
using enum EngineStatus;

// Resampling is fastest with thousands of outputs at a time.
constexpr size_t kResampledSlice = 8192;

bool hasUsableFrames(const EngineConfig& config) {
  // The comparisons run first, so the FFT length is at least 1 when it is cast, and a hop has at
  // least one sample. 1323, 0 and 2048 pass; the default window size of -1 fails.
  return 0 <= config.windowOverlapSize && config.windowOverlapSize < config.windowSize &&
         config.windowSize <= config.fftLength && std::has_single_bit(static_cast<uint32_t>(config.fftLength));
}

}  // namespace

CExtractionEngine::CExtractionEngine(PcmFormat format, const char* configText, EngineStatus& status)
    : format(format) {
  status = build(configText);
}

EngineStatus CExtractionEngine::build(const char* configText) {
  if (!configText) return kEngineError;
  // Only a status below kOk stops construction.
  if (kit::initialize() < kit::Status::kOk) return kEngineInitFailed;
  if (const EngineStatus status = prepareInput(); status != kEngineOk) return status;

  EngineConfig config;
  parseConfig(configText, config);
  if (!hasUsableFrames(config)) return kEngineConfigError;

  const ModuleContext context{.sampleRate = analysisRate,
                              .windowSize = config.windowSize,
                              .overlap = config.windowOverlapSize,
                              .fftLength = config.fftLength,
                              .bandCount = CCriticalBand::bandCount(analysisRate)};
  for (const FeatureEntry& feature : config.features)
    if (const EngineStatus status = addFeature(feature, context); status != kEngineOk) return status;
  return buildChain(config);
}

EngineStatus CExtractionEngine::prepareInput() {
  if (format.channels != 1 && format.channels != 2)
    return fail(kEngineUnsupportedFormat, "Unsupported number of channels (1 or 2 channels)");
  if (format.sampleRate < 1 || format.sampleRate > kit::Resampler::kMaxInputRate)
    return fail(kEngineUnsupportedFormat, "Unsupported sample rate (1 to 5644800 Hz)");
  if (format.bitsPerSample != 8 && format.bitsPerSample != 16)
    return fail(kEngineUnsupportedFormat, "Unsupported number bits per sample (8 or 16 bps)");

  // At the analysis rate the resampler stays empty, which tells feed to decode straight into the
  // hop buffer.
  if (format.sampleRate != analysisRate) {
    resampler.emplace(format.sampleRate);
    resampledBuffer = kit::AlignedBuffer(kResampledSlice);
  }
  return kEngineOk;
}

EngineStatus CExtractionEngine::addFeature(const FeatureEntry& feature, const ModuleContext& context) {
  auto module = createModule(feature.name);
  auto quantizer = createQuantizer(feature.name);
  // Tested before anything is registered, so an unknown name leaves no entry in the maps or
  // stages.
  if (!module || !quantizer) return fail(kEngineUnknownFeature, "Unknown feature");

  const ModuleDescriptor& descriptor = *module->getDescriptor();
  module->configure(context, feature.params);
  featureData[descriptor.name] = {};
  // This pointer stays valid when the module's owner moves into `stages` and when that vector
  // grows, since the module itself stays in place.
  modules[descriptor.name] = module.get();
  quantizers[descriptor.name] = std::move(quantizer);
  // Within a stage, modules keep the order of their FEATURE lines.
  stages[static_cast<size_t>(descriptor.stage)].push_back({std::move(module)});
  return kEngineOk;
}

EngineStatus CExtractionEngine::buildChain(const EngineConfig& config) {
  extractor.reset(new (std::nothrow) CExtractor);
  if (!extractor) return fail(kEngineOutOfMemory, "Out of memory");
  extractor->init(config.windowSize, config.fftLength, config.windowOverlapSize, analysisRate,
                  config.windowType);
  // A hop is the part of a window that is new: a window of 1323 with an overlap of 0 gives 1323
  // samples.
  hopBuffer.resize(static_cast<uint32_t>(config.windowSize - config.windowOverlapSize));
  return kEngineOk;
}

// Keeps the pointer and not the text, so the reason must outlive the engine, as a string literal
// does.
EngineStatus CExtractionEngine::fail(EngineStatus status, const char* reason) {
  lastError = reason;
  return status;
}

}  // namespace zul
