// The shape of the power spectrum that a module at kStagePower receives.
#pragma once

#include "base_module.h"
#include "precision.h"

namespace zul {

inline uint32_t binCountOf(const ModuleContext& context) {
  return static_cast<uint32_t>(context.fftLength) / 2;
}

// In Hz.
inline float binWidthOf(const ModuleContext& context) {
  return toFloat(static_cast<double>(context.sampleRate) / context.fftLength);
}

}  // namespace zul
