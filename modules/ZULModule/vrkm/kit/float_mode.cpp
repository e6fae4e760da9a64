#include "float_mode.h"

#include <cfloat>

#ifdef __SSE2__
#include <xmmintrin.h>
#endif

// 16 says the same as 0 of float and double, on a processor that also has half precision.
#if FLT_EVAL_METHOD != 0 && FLT_EVAL_METHOD != 16
#error "Excess precision would change the fingerprints: build without -mfpmath=387 or its like."
#endif

namespace vrkm::kit {
namespace {

#if defined(__i386__) && defined(__SSE2__)

// The runtime libraries still compute on the x87, so the upper half holds its control word.
constexpr uint32_t kX87DoublePrecision = 0x027f;
constexpr uint32_t kDefaultMode = kX87DoublePrecision << 16 | _MM_MASK_MASK;
constexpr uint32_t kStatusFlags = _MM_EXCEPT_MASK;

uint32_t readMode() {
  uint16_t control = 0;
  asm volatile("fnstcw %0" : "=m"(control));
  return uint32_t{control} << 16 | _mm_getcsr();
}

void writeMode(uint32_t mode) {
  const auto control = static_cast<uint16_t>(mode >> 16);
  asm volatile("fnclex; fldcw %0" : : "m"(control));  // a flag left set would trap as soon as it is unmasked
  _mm_setcsr(mode & 0xffff);
}

#elif defined(__x86_64__) && defined(__SSE2__)

constexpr uint32_t kDefaultMode = _MM_MASK_MASK;
constexpr uint32_t kStatusFlags = _MM_EXCEPT_MASK;

uint32_t readMode() { return _mm_getcsr(); }
void writeMode(uint32_t mode) { _mm_setcsr(mode); }

#elif defined(__aarch64__)

constexpr uint32_t kDefaultMode = 0;
constexpr uint32_t kStatusFlags = 0;

uint32_t readMode() {
  uint64_t mode = 0;
  asm volatile("mrs %0, fpcr" : "=r"(mode));
  return static_cast<uint32_t>(mode);
}

void writeMode(uint32_t mode) { asm volatile("msr fpcr, %0" : : "r"(uint64_t{mode})); }

#else
#error "The kit knows x86 with SSE2, and arm64."
#endif

bool isDefault(uint32_t mode) { return (mode & ~kStatusFlags) == kDefaultMode; }

}  // namespace

DefaultFloatMode::DefaultFloatMode() : hostMode(readMode()) {
  if (!isDefault(hostMode)) writeMode(kDefaultMode);
}

DefaultFloatMode::~DefaultFloatMode() {
  if (!isDefault(hostMode)) writeMode(hostMode);
}

}  // namespace vrkm::kit
