// The callbacks of the "siggen" and "siggen3" tables. qora_module.h describes them.
#pragma once

#include "qora_module.h"

namespace zul {

// Set *instance to null beforehand: if construction raises, it is not written.
int32_t QORA_CALL sigGenCreate(uint32_t channels, uint32_t sampleRate, uint32_t bitsPerSample,
                               const char* config, SigGenInstance** instance, SigGenStatus* status);
// Takes the handle's address, because it also sets the handle to null.
int32_t QORA_CALL sigGenDestroy(SigGenInstance** instance, SigGenStatus* status);
const char* QORA_CALL sigGenGetModuleName();
const char* QORA_CALL sigGenGetAlgorithmName();
const char* QORA_CALL sigGenGetVersion();
// Null pcm with a byteCount of 0 ends the stream; null with any other count is refused.
int32_t QORA_CALL sigGenWrite(SigGenInstance* instance, const void* pcm, uint32_t byteCount,
                              SigGenStatus* status);
// The size counts the terminating zero, so a buffer of exactly this size is enough for
// sigGenGetResult.
int32_t QORA_CALL sigGenGetResultSize(SigGenInstance* instance, uint32_t* size, SigGenStatus* status);
int32_t QORA_CALL sigGenGetResult(SigGenInstance* instance, char* buffer, uint32_t bufferSize,
                                  SigGenStatus* status);

const char* QORA_CALL sigGen3GetBuild();
int32_t QORA_CALL sigGen3GetDurationMs(SigGenInstance* instance);
int32_t QORA_CALL sigGen3GetComputeTimeMs(SigGenInstance* instance);
int32_t QORA_CALL sigGen3GetTotalTimeMs(SigGenInstance* instance);

}  // namespace zul
