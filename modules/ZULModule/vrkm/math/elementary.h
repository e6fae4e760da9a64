// Sine, logarithm and their kin, made of nothing but IEEE additions, multiplications and divisions.
//
// The C library's versions differ in their last bits from one system to the next, and even between processors
// under one system. These give the same bits everywhere, within a few units in the last place of a double.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <numbers>

namespace vrkm::math {

// For |x| up to a million.
double sin(double x);
double cos(double x);

double exp(double x);
double exp2(double x);  // exact for whole numbers
double log(double x);
double log10(double x);

// For base >= 0 and exponent != 0. The error grows with the result's logarithm, but stays far below a float's.
double pow(double base, double exponent);

// c[0] + c[1] x + c[2] x^2 + ..., as an even and an odd chain that the processor can overlap.
template <size_t Count>
[[gnu::always_inline]] inline double polynomial(const std::array<double, Count>& c, double x) {
  static_assert(Count % 2 == 0);
  const double square = x * x;
  double even = c[Count - 2];
  double odd = c[Count - 1];
#pragma GCC unroll 16
  for (size_t i = Count - 2; i > 0; i -= 2) {
    even = even * square + c[i - 2];
    odd = odd * square + c[i - 1];
  }
  return even + odd * x;
}

// ln 2 in two pieces. The first is short enough for its product with an exponent to be exact.
inline constexpr double kLn2High = 0x1.62e42feep-1;  // NOLINT(modernize-use-std-numbers)
inline constexpr double kLn2Low = 0x1.a39ef35793c76p-33;

inline constexpr int kMantissaBits = 52;
inline constexpr int kExponentBias = 1023;

// log for positive normal numbers, and some finite value for any other. It has no branch, so loops vectorise.
[[gnu::always_inline]] inline double logOfNormal(double x) {
  constexpr auto kOne = std::bit_cast<uint64_t>(1.0);
  constexpr auto kSqrtHalf = std::bit_cast<uint64_t>(std::numbers::sqrt2 / 2);
  constexpr uint64_t kMantissaMask = (uint64_t{1} << kMantissaBits) - 1;
  constexpr double kIntegerCarrier = 0x1p52;  // an integer laid into its mantissa adds to it
  constexpr std::array kSeries{2.0 / 3,  2.0 / 5,  2.0 / 7,  2.0 / 9,  2.0 / 11,
                               2.0 / 13, 2.0 / 15, 2.0 / 17, 2.0 / 19, 2.0 / 21};

  // x = 2^k (1 + f), with 1 + f between the square roots of 1/2 and 2.
  const uint64_t bits = std::bit_cast<uint64_t>(x) + (kOne - kSqrtHalf);
  const double k = std::bit_cast<double>(std::bit_cast<uint64_t>(kIntegerCarrier) | bits >> kMantissaBits) -
                   (kIntegerCarrier + kExponentBias);
  const double f = std::bit_cast<double>((bits & kMantissaMask) + kSqrtHalf) - 1;

  // log(1 + f) = 2s + 2s^3/3 + 2s^5/5 + ..., and 2s = f - sf.
  const double s = f / (2 + f);
  const double tail = s * s * polynomial(kSeries, s * s);
  return k * kLn2High + (f - (s * (f - tail) - k * kLn2Low));
}

}  // namespace vrkm::math
