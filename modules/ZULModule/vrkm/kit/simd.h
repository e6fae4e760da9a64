// The compiler's portable vectors, and the few operations that the kernels need beyond + - *.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "code_path.h"

namespace vrkm::kit {

template <class T, size_t Lanes>
struct SimdOf {
  using Type [[gnu::vector_size(Lanes * sizeof(T))]] = T;

  struct [[gnu::packed, gnu::may_alias]] Unaligned {
    Type value;
  };
};

template <class T, size_t Lanes>
using Simd = typename SimdOf<T, Lanes>::Type;

template <class V>
inline constexpr size_t kLanesOf = sizeof(V) / sizeof(V{}[0]);

template <size_t Lanes, class T>
KIT_INLINE Simd<T, Lanes> load(const T* source) {
  return reinterpret_cast<const typename SimdOf<T, Lanes>::Unaligned*>(source)->value;
}

template <class T, class V>
KIT_INLINE void store(T* target, V value) {
  reinterpret_cast<typename SimdOf<T, kLanesOf<V>>::Unaligned*>(target)->value = value;
}

template <class V>
KIT_INLINE V magnitude(V doubles) {
  using Bits = Simd<int64_t, kLanesOf<V>>;
  return reinterpret_cast<V>(reinterpret_cast<Bits>(doubles) & INT64_MAX);
}

template <class V>
KIT_INLINE V larger(V a, V b) {
  return b < a ? a : b;
}

template <auto Source, class V, size_t... Lane>
KIT_INLINE V shuffle(V a, V b, std::index_sequence<Lane...>) {
#ifdef __clang__
  return __builtin_shufflevector(a, b, Source(Lane)...);
#else
  return __builtin_shuffle(a, b, Simd<int32_t, sizeof...(Lane)>{static_cast<int32_t>(Source(Lane))...});
#endif
}

// Lane i of the result is lane Source(i) of the floats a followed by b.
template <auto Source, class V>
KIT_INLINE V shuffle(V a, V b) {
  return shuffle<Source>(a, b, std::make_index_sequence<kLanesOf<V>>{});
}

// Sources for shuffle.
namespace lane {

template <size_t Lanes>
constexpr size_t reversed(size_t i) {
  return Lanes - 1 - i;
}

template <size_t First>
constexpr size_t everyOther(size_t i) {
  return First + 2 * i;
}

template <size_t First>
constexpr size_t from(size_t i) {
  return First + i;
}

template <size_t Lanes, size_t Run, size_t First>
constexpr size_t alternating(size_t i) {
  const size_t run = (First + i) / Run;
  return run % 2 * Lanes + run / 2 * Run + i % Run;
}

}  // namespace lane

template <class V>
KIT_INLINE V reverse(V a) {
  return shuffle<lane::reversed<kLanesOf<V>>>(a, a);
}

// Takes Run lanes from a, Run lanes from b, and so on in turn.
template <size_t Run, class V>
KIT_INLINE std::array<V, 2> interleave(V a, V b) {
  constexpr size_t kLanes = kLanesOf<V>;
  return {shuffle<lane::alternating<kLanes, Run, 0>>(a, b),
          shuffle<lane::alternating<kLanes, Run, kLanes>>(a, b)};
}

template <class V>
KIT_INLINE std::array<V, 2> deinterleave(V a, V b) {
  return {shuffle<lane::everyOther<0>>(a, b), shuffle<lane::everyOther<1>>(a, b)};
}

}  // namespace vrkm::kit
