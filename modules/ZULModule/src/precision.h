// Changes of precision are part of the stored format, so each one is spelled out.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace zul {

constexpr double wide(float x) { return static_cast<double>(x); }

constexpr float toFloat(double x) { return static_cast<float>(x); }

// Truncates toward zero and, unlike a cast, is defined for every value: it saturates, and NaN gives 0.
template <std::integral Integer>
Integer toInteger(double x) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(x)) return 0;
  if (x <= static_cast<double>(Limits::min())) return Limits::min();
  if (x >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(x);
}

}  // namespace zul
