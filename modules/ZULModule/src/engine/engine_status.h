#pragma once

#include <cstdint>

namespace zul {

// The host sees these numbers.
enum class EngineStatus : int32_t {
  kEngineOk = 0,
  kEngineError = 1,
  kEngineConfigError = 2,
  kEngineInitFailed = 3,
  kEngineOutOfMemory = 5,
  kEngineUnsupportedFormat = 6,
  kEngineUnknownFeature = 7,
};

}  // namespace zul
