/*
 * Converts floats to byte codes and back, linearly or by their decimal logarithm. CQuant_log wraps
 * the base class's codeOf and valueOf in log10 and pow, so its lo and hi are exponents.
 */
#include "quantizer.h"

#include "elementary.h"
#include "precision.h"

namespace zul {

namespace math = vrkm::math;

CQuant::CQuant(float lo, float hi) : lo(lo), hi(hi), step((hi - lo) / static_cast<float>(levels)) {
  if (lo >= hi) throw int{kEmptyRange};
}

uint8_t CQuant::codeOf(float value) const {
  // hi would scale to 256, one past the last code.
  if (value >= hi) return static_cast<uint8_t>(levels - 1);
  return toInteger<uint8_t>((wide(value) - wide(lo)) * (1 / wide(step)));
}

float CQuant::valueOf(uint8_t code) const {
  if (code >= levels) throw int{kCodeOutOfRange};
  // Over 0 to 1, code 128 gives 128.5 / 256, about 0.502.
  return exactLow && code == 0 ? lo : toFloat((code + 0.5) * wide(step) + wide(lo));
}

uint8_t* CQuant::quantize(uint8_t* out, const float* in, uint32_t n) const {
  for (uint32_t i = 0; i < n; ++i) out[i] = codeOf(in[i]);
  return out;
}

float* CQuant::dequantize(float* out, const uint8_t* in, uint32_t n) const {
  for (uint32_t i = 0; i < n; ++i) out[i] = valueOf(in[i]);
  return out;
}

CQuant_log::CQuant_log(float lo, float hi) : CQuant(lo, hi), floor(toFloat(math::pow(10, wide(lo)))) {}

uint8_t* CQuant_log::quantize(uint8_t* out, const float* in, uint32_t n) const {
  // Zero and negative values end here too, so the logarithm is not taken of them.
  for (uint32_t i = 0; i < n; ++i) out[i] = in[i] <= floor ? 0 : codeOf(toFloat(math::log10(wide(in[i]))));
  return out;
}

float* CQuant_log::dequantize(float* out, const uint8_t* in, uint32_t n) const {
  for (uint32_t i = 0; i < n; ++i) out[i] = toFloat(math::pow(10, wide(valueOf(in[i]))));
  return out;
}

std::unique_ptr<CQuant> createQuant(float lo, float hi) { return std::make_unique<CQuant>(lo, hi); }

}  // namespace zul
