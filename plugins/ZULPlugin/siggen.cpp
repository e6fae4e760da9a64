/*
 * Adapts the host's plain callbacks to ZULPlugin objects. sigGenCreate builds one and hands it out
 * as an opaque handle, the calls in between forward to its virtual methods, and sigGenDestroy
 * deletes it. A null handle is dealt with here, without touching the status record: calls that
 * return a code answer kSigGenBadArgument, and the time queries answer 0.
 */
#include "siggen.h"

#include <utility>

#include "guard.h"
#include "identity.h"
#include "zul_plugin.h"

namespace zul {

int32_t QORA_CALL sigGenCreate(uint32_t channels, uint32_t sampleRate, uint32_t bitsPerSample,
                               const char* config, SigGenInstance** instance, SigGenStatus* status) {
  if (!instance) return kSigGenBadArgument;
  // The constructor reports through this reference, as it has no return value. An engine that
  // fails this way still leaves a handle in *instance, which needs sigGenDestroy like any other.
  EngineStatus built = EngineStatus::kEngineOk;
  const EngineStatus raised =
      guarded([&] { *instance = new ZULPlugin({channels, sampleRate, bitsPerSample}, config, built); });
  // An exception takes precedence, because built may not have been set by then.
  const EngineStatus detail = raised != EngineStatus::kEngineOk ? raised : built;
  return report(status, detail == EngineStatus::kEngineOk ? kSigGenOk : kSigGenCreateFailed, detail);
}

int32_t QORA_CALL sigGenDestroy(SigGenInstance** instance, SigGenStatus* status) {
  if (!instance || !*instance) return kSigGenBadArgument;
  // Clears the host's pointer as well, so a second call with the same variable gets
  // kSigGenBadArgument instead of deleting twice.
  delete std::exchange(*instance, nullptr);
  return report(status, kSigGenOk);
}

const char* QORA_CALL sigGenGetModuleName() { return kModuleName; }

const char* QORA_CALL sigGenGetAlgorithmName() { return kAlgorithmName; }

const char* QORA_CALL sigGenGetVersion() { return kVersionText; }

int32_t QORA_CALL sigGenWrite(SigGenInstance* instance, const void* pcm, uint32_t byteCount,
                              SigGenStatus* status) {
  return instance ? instance->write(pcm, byteCount, status) : kSigGenBadArgument;
}

int32_t QORA_CALL sigGenGetResultSize(SigGenInstance* instance, uint32_t* size, SigGenStatus* status) {
  return instance ? instance->getResultSize(size, status) : kSigGenBadArgument;
}

int32_t QORA_CALL sigGenGetResult(SigGenInstance* instance, char* buffer, uint32_t bufferSize,
                                  SigGenStatus* status) {
  return instance ? instance->getResult(buffer, bufferSize, status) : kSigGenBadArgument;
}

const char* QORA_CALL sigGen3GetBuild() { return kBuildText; }

int32_t QORA_CALL sigGen3GetDurationMs(SigGenInstance* instance) {
  return instance ? instance->getDurationMs() : 0;
}

int32_t QORA_CALL sigGen3GetComputeTimeMs(SigGenInstance* instance) {
  return instance ? instance->getComputeTimeMs() : 0;
}

int32_t QORA_CALL sigGen3GetTotalTimeMs(SigGenInstance* instance) {
  return instance ? instance->getTotalTimeMs() : 0;
}

}  // namespace zul
