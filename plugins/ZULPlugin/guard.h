#pragma once

#include "engine_status.h"
#include "float_mode.h"

namespace zul {

// The C++ runtime may need memory for a thread's first exception, and ends the process if there is none. This
// has it take that memory now, before the exception can be about memory.
void prepareThreadForExceptions() noexcept;

// The status that stands for the exception being handled.
EngineStatus statusOfCurrentException() noexcept;

// The border between the host and us: whatever allocates, computes or may raise runs inside.
// Returns kEngineOk if the work came to its end, and otherwise the status for what it raised.
template <class Work>
EngineStatus guarded(Work work) noexcept {
  prepareThreadForExceptions();
  const vrkm::kit::DefaultFloatMode floatMode;
  try {
    work();
    return EngineStatus::kEngineOk;
  } catch (...) {
    return statusOfCurrentException();
  }
}

// For work that returns a code, and has only one code for every exception.
template <class Work>
int32_t guardedCode(int32_t codeIfRaised, Work work) noexcept {
  int32_t code = codeIfRaised;
  guarded([&] { code = work(); });
  return code;
}

}  // namespace zul
