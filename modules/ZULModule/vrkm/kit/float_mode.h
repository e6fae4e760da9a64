#pragma once

#include <cstdint>

namespace vrkm::kit {

// While it lives, the thread computes as IEEE 754 does by default: rounding to nearest, keeping denormal
// numbers and never trapping. A host that has set anything else would get other bytes, or a crash on the first
// silence.
//
// A thread in the default mode is not touched, and any other gets its own mode back.
class DefaultFloatMode {
 public:
  DefaultFloatMode();
  ~DefaultFloatMode();
  DefaultFloatMode(const DefaultFloatMode&) = delete;
  DefaultFloatMode& operator=(const DefaultFloatMode&) = delete;

 private:
  uint32_t hostMode;
};

}  // namespace vrkm::kit
