// Which instruction set the vector loops use. The choice changes their speed and never their results.
#pragma once

#include <atomic>
#include <cstddef>

#include "kit_status.h"

#if defined(__x86_64__) || defined(__i386__)
#define KIT_HAS_AVX2 1
#endif
#if defined(__x86_64__)
#define KIT_HAS_AVX512 1
#endif

namespace vrkm::kit {

enum class CodePath { kBaseline, kAvx2, kAvx512 };

// Picks the best path for this processor, once. Any thread may call it, at any time.
Status initialize();

// For tests: makes the whole process use the path. False, and no change, if this processor lacks it.
bool selectPath(CodePath path);

// What a kernel is told about the path it is being compiled for.
template <size_t Bytes>
struct Registers {
  static constexpr size_t kFloats = Bytes / sizeof(float);
  static constexpr size_t kDoubles = Bytes / sizeof(double);
};
using WidestRegisters = Registers<64>;

namespace detail {

extern std::atomic<CodePath> activePath;

template <class Kernel>
[[gnu::flatten]] auto runBaseline(Kernel kernel) {
  return kernel(Registers<16>{});
}

#ifdef KIT_HAS_AVX2
template <class Kernel>
[[gnu::flatten, gnu::target("avx2")]] auto runAvx2(Kernel kernel) {
  return kernel(Registers<32>{});
}
#endif

#ifdef KIT_HAS_AVX512
template <class Kernel>
[[gnu::flatten, gnu::target("avx512f,avx512bw,avx512dq,avx512vl")]] auto runAvx512(Kernel kernel) {
  return kernel(Registers<64>{});
}
#endif

}  // namespace detail

// Compiles kernel(Registers) once for each path and runs the active one.
//
// The kernel is inlined into a function that has the path's instructions. So no shared inline function is ever
// compiled for a wider set than the baseline, as it would be with a compiler flag for each file.
template <class Kernel>
auto vectorized(Kernel kernel) {
  [[maybe_unused]] const CodePath path = detail::activePath.load(std::memory_order_relaxed);
#ifdef KIT_HAS_AVX512
  if (path == CodePath::kAvx512) return detail::runAvx512(kernel);
#endif
#ifdef KIT_HAS_AVX2
  if (path == CodePath::kAvx2) return detail::runAvx2(kernel);
#endif
  return detail::runBaseline(kernel);
}

// Runs step(0) to step(count - 1): a plain loop that the compiler vectorises for each path.
template <class Step>
void forEachIndex(size_t count, Step step) {
  vectorized([=](auto) {
    for (size_t i = 0; i < count; ++i) step(i);
  });
}

}  // namespace vrkm::kit

// For the pieces of a kernel: one that stayed a function of its own would have the baseline's instructions.
#define KIT_INLINE [[gnu::always_inline]] inline
