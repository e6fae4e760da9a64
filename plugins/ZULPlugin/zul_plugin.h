#pragma once

#include <memory>
#include <string>
#include <vector>

#include "extraction_engine.h"
#include "siggen_instance.h"

namespace zul {

// One stream, from its first sample to its fingerprint document.
class ZULPlugin final : public SigGenInstance {
 public:
  // Unless engineStatus ends as kEngineOk, the instance has no engine and refuses writes and result calls.
  ZULPlugin(PcmFormat format, const char* config, EngineStatus& engineStatus);

  int32_t QORA_CALL getResult(char* buffer, uint32_t bufferSize, SigGenStatus* status) override;
  int32_t QORA_CALL getResultSize(uint32_t* size, SigGenStatus* status) override;
  int32_t QORA_CALL write(const void* pcm, uint32_t byteCount, SigGenStatus* status) override;
  int32_t QORA_CALL getDurationMs() override;
  int32_t QORA_CALL getComputeTimeMs() override;
  int32_t QORA_CALL getTotalTimeMs() override;

  std::weak_ptr<const WorkorderRecord> workorder;

 private:
  CExtractionEngine& engine() { return *engineHolder->engine; }
  uint32_t documentSize() const { return static_cast<uint32_t>(document.size()) + 1; }

  EngineStatus feed(std::span<const uint8_t> pcm);
  int32_t endStream();

  int32_t prepareDocument();
  int32_t prepareContainer();
  int32_t buildXml();
  bool writeXml(int32_t offsetMs, int32_t durationMs, std::string_view workorderId);  // document.cpp

  static constexpr uint64_t offsetSamples = 0;

  PcmFormat format;
  std::unique_ptr<CExtractionEngineHolder> engineHolder;
  EngineStatus fault = EngineStatus::kEngineOk;  // once a write has raised, the answer to all further audio
  uint64_t framesFed = 0;                        // as of the last end of stream or duration query

  uint32_t startTick;
  uint32_t computeTimeMs = 0;
  uint32_t totalTimeMs = 0;

  std::vector<uint8_t> container;
  std::string document;  // empty until a result call has built it, and final from then on
};

}  // namespace zul
