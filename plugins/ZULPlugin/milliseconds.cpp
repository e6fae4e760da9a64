/*
 * Supplies the plugin's millisecond clock and turns frame counts into lengths.
 */
#include "milliseconds.h"

#include <chrono>

#include "precision.h"

namespace zul {

uint32_t tickCount() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  // The cast keeps the low 32 bits, which wrap after about 49.7 days.
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

int32_t millisecondsOf(uint64_t frames, uint32_t sampleRate) {
  // Without this, the division would give infinity or NaN.
  if (sampleRate == 0) return 0;
  return toInteger<int32_t>(wide(toFloat(static_cast<double>(frames) / sampleRate * 1000)) + 0.5);
}

}  // namespace zul
