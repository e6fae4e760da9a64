/*
 * Takes one stream of audio through the engine to its document. Writes feed the engine, a null
 * write ends the stream, and the first result call that succeeds serialises the engine into
 * container and builds document, which later calls reuse. Audio written after that no longer shows
 * in the result. The document's duration comes from framesFed, which is refreshed by a successful
 * end of stream or by getDurationMs, not by each write.
 */
#include "zul_plugin.h"

#include <cstring>
#include <new>

#include "guard.h"
#include "milliseconds.h"
#include "workorder.h"

namespace zul {

ZULPlugin::ZULPlugin(PcmFormat format, const char* config, EngineStatus& engineStatus)
    : format(format), startTick(tickCount()) {
  if (!config || *config == '\0') config = kDefaultConfigText;
  // With nothrow, a failed allocation gives a null holder, which is checked below. What the
  // constructor itself raises still passes to sigGenCreate.
  engineHolder.reset(new (std::nothrow) CExtractionEngineHolder(format, config, engineStatus));
  computeTimeMs = tickCount() - startTick;
  if (!engineHolder) engineStatus = EngineStatus::kEngineOutOfMemory;
  // A missing engine is the mark of failure that the other methods test.
  if (engineStatus != EngineStatus::kEngineOk) engineHolder.reset();
}

int32_t QORA_CALL ZULPlugin::write(const void* pcm, uint32_t byteCount, SigGenStatus* status) {
  // A non-null pcm with a count of 0 passes both checks and is fed as an empty block; it does not
  // end the stream.
  if (!engineHolder || (!pcm && byteCount != 0)) return report(status, kSigGenBadArgument);
  if (!pcm) return report(status, endStream());
  const EngineStatus fed = feed({static_cast<const uint8_t*>(pcm), byteCount});
  return report(status, fed == EngineStatus::kEngineOk ? kSigGenOk : kSigGenEngineError, fed);
}

// A write that raises has lost samples. Going on would give a fingerprint with a hole in it.
EngineStatus ZULPlugin::feed(std::span<const uint8_t> pcm) {
  if (fault != EngineStatus::kEngineOk) return fault;
  const uint32_t start = tickCount();
  EngineStatus fed = EngineStatus::kEngineOk;
  const EngineStatus raised = guarded([&] { fed = engine().feed(pcm); });
  // Unsigned subtraction stays right across a wrap: from 0xFFFFFFF0 to 0x10 is 32.
  computeTimeMs += tickCount() - start;
  // An error that the engine returns, rather than raises, does not set fault, so the next write
  // reaches the engine again.
  if (raised == EngineStatus::kEngineOk) return fed;
  fault = raised == EngineStatus::kEngineOutOfMemory ? raised : EngineStatus::kEngineError;
  return fault;
}

int32_t ZULPlugin::endStream() {
  const uint32_t start = tickCount();
  const int32_t code = guardedCode(
      kSigGenNoMemory, [&] { return engine().serialize() > 0 ? kSigGenFinished : kSigGenNoResult; });
  if (code == kSigGenFinished) framesFed = engine().framesFed;
  computeTimeMs += tickCount() - start;
  // The first end of stream sets the total, and a repeated one leaves it; getTotalTimeMs measures
  // anew each time.
  if (totalTimeMs == 0) totalTimeMs = tickCount() - startTick;
  return code;
}

int32_t QORA_CALL ZULPlugin::getResultSize(uint32_t* size, SigGenStatus* status) {
  // The document comes before the argument check, so even a call with a null size builds it.
  if (const int32_t code = prepareDocument(); code != kSigGenOk) return report(status, code);
  if (!size) return report(status, kSigGenBadArgument);
  *size = documentSize();
  return report(status, kSigGenOk);
}

int32_t QORA_CALL ZULPlugin::getResult(char* buffer, uint32_t bufferSize, SigGenStatus* status) {
  if (const int32_t code = prepareDocument(); code != kSigGenOk) return report(status, code);
  if (!buffer || bufferSize < documentSize()) return report(status, kSigGenBadArgument);
  // documentSize counts one more than the text, and c_str supplies the zero for it.
  std::memcpy(buffer, document.c_str(), documentSize());
  return report(status, kSigGenOk);
}

int32_t ZULPlugin::prepareDocument() {
  if (!engineHolder) return kSigGenBadArgument;
  if (!document.empty()) return kSigGenOk;
  return guardedCode(kSigGenNoMemory, [&] {
    // Afresh after a failed attempt too: more audio may have come since.
    const int32_t code = prepareContainer();
    return code == kSigGenOk ? buildXml() : code;
  });
}

int32_t ZULPlugin::prepareContainer() {
  // serialize gives the size, and copyContainer then needs a buffer that fits it.
  container.resize(engine().serialize());
  return engine().copyContainer(container) == EngineStatus::kEngineOk ? kSigGenOk : kSigGenNoResult;
}

int32_t ZULPlugin::buildXml() {
  // Holds the record while its id is in use, even if the host's reference goes. A record already
  // freed gives an empty id.
  const auto record = workorder.lock();
  const bool written =
      writeXml(millisecondsOf(offsetSamples, format.sampleRate), millisecondsOf(framesFed, format.sampleRate),
               record ? std::string_view(record->workorderId) : "");
  return written ? kSigGenOk : kSigGenNoMemory;
}

int32_t QORA_CALL ZULPlugin::getDurationMs() {
  if (!engineHolder) return 0;
  framesFed = engine().framesFed;
  return guardedCode(0, [&] { return millisecondsOf(framesFed, format.sampleRate); });
}

int32_t QORA_CALL ZULPlugin::getComputeTimeMs() { return static_cast<int32_t>(computeTimeMs); }

int32_t QORA_CALL ZULPlugin::getTotalTimeMs() {
  totalTimeMs = tickCount() - startTick;
  return static_cast<int32_t>(totalTimeMs);
}

}  // namespace zul
