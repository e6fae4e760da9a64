#pragma once

#include <cstdint>
#include <memory>

namespace zul {

// Maps the range from lo to hi onto the 256 values of a byte. Values outside are clamped, and NaN gives 0.
class CQuant {
 public:
  // Raised as plain integers.
  static constexpr int kEmptyRange = -1;
  static constexpr int kCodeOutOfRange = -3;

  CQuant(float lo, float hi);
  virtual ~CQuant() = default;

  virtual float unityA() const { return 1; }
  virtual float unityB() const { return 1; }

  // Both return out. A code turns back into the middle of its interval.
  virtual uint8_t* quantize(uint8_t* out, const float* in, uint32_t n) const;
  virtual float* dequantize(float* out, const uint8_t* in, uint32_t n) const;

 protected:
  uint8_t codeOf(float value) const;
  float valueOf(uint8_t code) const;

 private:
  float lo;
  float hi;
  int32_t levels = 256;
  bool exactLow = false;  // whether code 0 turns back into lo itself
  float step;
};

// The same for the decimal logarithm of the values.
class CQuant_log : public CQuant {
 public:
  CQuant_log(float lo, float hi);

  uint8_t* quantize(uint8_t* out, const float* in, uint32_t n) const override;
  float* dequantize(float* out, const uint8_t* in, uint32_t n) const override;

 private:
  float floor;  // 10^lo
};

std::unique_ptr<CQuant> createQuant(float lo, float hi);

}  // namespace zul
