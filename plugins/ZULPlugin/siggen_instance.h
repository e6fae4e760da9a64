#pragma once

#include "engine_status.h"
#include "qora_module.h"

// What the host's opaque handle points to. The operations are those of the callbacks, and raise nothing.
struct SigGenInstance {
  virtual int32_t QORA_CALL getResult(char* buffer, uint32_t bufferSize, SigGenStatus* status) = 0;
  virtual int32_t QORA_CALL getResultSize(uint32_t* size, SigGenStatus* status) = 0;
  virtual int32_t QORA_CALL write(const void* pcm, uint32_t byteCount, SigGenStatus* status) = 0;
  virtual int32_t QORA_CALL getDurationMs() = 0;
  virtual int32_t QORA_CALL getComputeTimeMs() = 0;
  virtual int32_t QORA_CALL getTotalTimeMs() = 0;
  virtual ~SigGenInstance() = default;
};

namespace zul {

// The engine cannot see the public header, so each has its own list of these numbers.
static_assert(EngineStatus::kEngineOk == static_cast<EngineStatus>(kEngineOk));
static_assert(EngineStatus::kEngineError == static_cast<EngineStatus>(kEngineError));
static_assert(EngineStatus::kEngineConfigError == static_cast<EngineStatus>(kEngineConfigError));
static_assert(EngineStatus::kEngineInitFailed == static_cast<EngineStatus>(kEngineInitFailed));
static_assert(EngineStatus::kEngineOutOfMemory == static_cast<EngineStatus>(kEngineOutOfMemory));
static_assert(EngineStatus::kEngineUnsupportedFormat == static_cast<EngineStatus>(kEngineUnsupportedFormat));
static_assert(EngineStatus::kEngineUnknownFeature == static_cast<EngineStatus>(kEngineUnknownFeature));

// Fills the host's status record, if it gave one, and returns the code.
inline int32_t report(SigGenStatus* status, int32_t code, EngineStatus detail = EngineStatus::kEngineOk) {
  if (status) {
    // Field by field: the padding behind them is not ours.
    status->code = code;
    status->detail = static_cast<int32_t>(detail);
    status->flag = 0;
  }
  return code;
}

}  // namespace zul
