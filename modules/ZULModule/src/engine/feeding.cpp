// From a block of PCM to rows of codes. A block passes in slices, so its size costs no memory.
#include <algorithm>

#include "extraction_engine.h"

namespace zul {

EngineStatus CExtractionEngine::feed(std::span<const uint8_t> pcm) {
  framesFed += pcm.size() / format.frameBytes();
  if (pcm.size() % format.frameBytes() != 0)
    return fail(EngineStatus::kEngineError, "Non-integer number of samples");

  while (!pcm.empty()) {
    if (resampler) {
      resample(pcm);
    } else {
      advanceHop(format.decode(pcm, restOfHop()));
    }
  }
  return EngineStatus::kEngineOk;
}

// Takes one slice off the front of pcm. Input waits in the resampler until it is enough to complete the hop, so
// that small writes are resampled together.
void CExtractionEngine::resample(std::span<const uint8_t>& pcm) {
  // NOLINTBEGIN(bugprone-unchecked-optional-access): feed has checked
  resampler->commit(format.decode(pcm, resampler->room()));
  while (resampler->available() >= restOfHop().size() || resampler->room().empty())
    cutIntoHops(resampler->read(resampledBuffer));
  // NOLINTEND(bugprone-unchecked-optional-access)
}

void CExtractionEngine::cutIntoHops(std::span<const float> samples) {
  while (!samples.empty()) {
    const size_t count = std::min(samples.size(), restOfHop().size());
    std::copy_n(samples.begin(), count, restOfHop().begin());
    samples = samples.subspan(count);
    advanceHop(count);
  }
}

std::span<float> CExtractionEngine::restOfHop() { return std::span(hopBuffer).subspan(hopFill); }

// Counts samples that were written to restOfHop, and analyses the hop if they fill it.
void CExtractionEngine::advanceHop(size_t samples) {
  hopFill += static_cast<uint32_t>(samples);
  if (hopFill < hopBuffer.size) return;
  hopFill = 0;
  extractor->processHop(stages, hopBuffer);
  for (const auto& stage : stages)
    for (const StageEntry& entry : stage) storeRow(entry);
}

void CExtractionEngine::storeRow(const StageEntry& entry) {
  const BaseVector<float>& values = *entry.output;
  if (values.size == 0) return;
  const std::string_view name = entry.module->getDescriptor()->name;
  codes.resize(values.size);
  quantizers.find(name)->second->quantize(codes.data(), values.data, values.size);
  featureData.find(name)->second.appendRow({codes.data(), values.size});
}

}  // namespace zul
