/*
 * Evaluates elementary functions by cutting the argument down to a short interval, summing a
 * Taylor series there and undoing the cut. Sine and cosine share one routine a quarter turn apart,
 * both exponentials end in scaledExp, and the logarithms and pow rest on logOfNormal. The order of
 * the operations is part of the result: regrouping a sum, or letting the compiler do so, changes
 * the last bits or removes a rounding step altogether.
 */
#include "elementary.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vrkm::math {
namespace {

using Limits = std::numeric_limits<double>;

// 1/first!, sign/(first + step)!, 1/(first + 2 step)!, ...
template <size_t Count>
constexpr std::array<double, Count> inverseFactorials(int first, int step, double sign) {
  std::array<double, Count> terms{};
  double factorial = 1;
  int n = 1;
  // The factorial is carried from term to term. With first 3 and step 2 it reaches 3! = 6, then 5!
  // = 120, so a sign of -1 gives 1/6, -1/120 and so on.
  for (size_t i = 0; i < Count; ++i) {
    while (n < first + static_cast<int>(i) * step) factorial *= ++n;
    terms[i] = (i % 2 == 0 ? 1 : sign) / factorial;
  }
  return terms;
}

// Near 1.5 * 2^52 doubles lie 1 apart, so the addition itself rounds the fraction away, with ties
// going to even: 2.5 becomes 2. This needs |x| below 2^51 and the round-to-nearest mode.
double nearestWhole(double x) {
  constexpr double kDropsFraction = 0x1.8p52;
  return (x + kDropsFraction) - kDropsFraction;
}

// sin(x + quarterTurns * pi/2)
double shiftedSine(double x, int quarterTurns) {
  // Pi/2 in three pieces. For |x| up to a million, turns fits in 20 bits and the first two pieces
  // in 32 each, so their products are exact and r keeps its accuracy when x is close to a multiple
  // of pi/2.
  constexpr std::array kHalfPi{0x1.921fb544p0, 0x1.0b4611a6p-34, 0x1.3198a2e037073p-69};
  constexpr auto kSineSeries = inverseFactorials<8>(3, 2, -1);
  constexpr auto kCosineSeries = inverseFactorials<8>(4, 2, -1);

  const double turns = nearestWhole(x * (2 * std::numbers::inv_pi));
  const double r = x - turns * kHalfPi[0] - turns * kHalfPi[1] - turns * kHalfPi[2];
  const double square = r * r;
  // An odd quadrant takes the cosine series, and bit 1 flips the sign. For x near pi, turns is 2:
  // sin gives -sin(r), while cos has quadrant 3 and gives -cos(r), about -1. Negative quadrants
  // work too, as their low bits follow the same cycle.
  const int quadrant = static_cast<int>(turns) + quarterTurns;
  const double value = quadrant & 1 ? 1 - (0.5 * square - square * square * polynomial(kCosineSeries, square))
                                    : r - r * square * polynomial(kSineSeries, square);
  return quadrant & 2 ? -value : value;
}

// Writes the exponent field directly, so the exponent must lie between -1022 and 1023.
double powerOfTwo(int exponent) {
  return std::bit_cast<double>(static_cast<uint64_t>(exponent + kExponentBias) << kMantissaBits);
}

// 2^k e^r for |r| <= ln(2)/2. The power comes in two halves, so that only the last product can leave the range.
double scaledExp(double k, double r) {
  constexpr auto kSeries = inverseFactorials<12>(2, 1, 1);
  // For k = 1025 the factors are 2^512 and 2^513. Each is representable, though 2^1025 is not.
  const int exponent = static_cast<int>(k);
  return (1 + (r + r * r * polynomial(kSeries, r))) * powerOfTwo(exponent / 2) *
         powerOfTwo(exponent - exponent / 2);
}

// Beyond it, both exponentials have long reached zero or infinity.
constexpr double kExponentLimit = 1100;

}  // namespace

double sin(double x) { return shiftedSine(x, 0); }

double cos(double x) { return shiftedSine(x, 1); }

double exp(double x) {
  if (std::isnan(x)) return x;
  // Bounds k to 1587 either way, whose halves powerOfTwo can still represent. It also makes
  // infinities finite, which would otherwise give infinity minus infinity in the reduction. NaN
  // has to leave earlier, because it cannot be converted to an int.
  x = std::clamp(x, -kExponentLimit, kExponentLimit);
  const double k = nearestWhole(x * std::numbers::log2e);
  return scaledExp(k, x - k * kLn2High - k * kLn2Low);
}

double exp2(double x) {
  if (std::isnan(x)) return x;
  x = std::clamp(x, -kExponentLimit, kExponentLimit);
  const double k = nearestWhole(x);
  // x - k is exact, and 0 for a whole x. The series part is then exactly 1 and only the power of
  // two remains.
  return scaledExp(k, (x - k) * std::numbers::ln2);
}

double log(double x) {
  if (x >= Limits::min()) return std::isinf(x) ? x : logOfNormal(x);
  // Subnormals lack the implicit leading bit that logOfNormal relies on. Scaling by 2^52 makes
  // even the smallest, 2^-1074, a normal 2^-1022.
  if (x > 0) return logOfNormal(x * powerOfTwo(kMantissaBits)) - kMantissaBits * std::numbers::ln2;
  // NaN fails both comparisons above and ends here with the negative numbers.
  return x == 0 ? -Limits::infinity() : Limits::quiet_NaN();
}

double log10(double x) { return log(x) * std::numbers::log10e; }

// A base of 0 works through log's minus infinity: a positive exponent gives 0, a negative one
// infinity. An exponent of 0 would make that product NaN.
double pow(double base, double exponent) { return exp(exponent * log(base)); }

}  // namespace vrkm::math
