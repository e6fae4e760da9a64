#include "elementary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "signals.h"

namespace vrkm::math {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(Elementary, AgreesWithTheCLibraryAndKeepsItsOwnBits) {
  using Function = double (*)(double);
  const struct {
    const char* name;
    Function ours, theirs;
    double from, to, tolerance;
  } cases[] = {
      {"sin", sin, [](double x) { return std::sin(x); }, -400, 400, 5e-16},
      {"cos", cos, [](double x) { return std::cos(x); }, -400, 400, 5e-16},
      {"exp", exp, [](double x) { return std::exp(x); }, -700, 700, 5e-16},
      {"exp2", exp2, [](double x) { return std::exp2(x); }, -1000, 1000, 5e-16},
      {"log near 1", log, [](double x) { return std::log(x); }, 0.4, 2.5, 5e-16},
      {"log", log, [](double x) { return std::log(x); }, 1e-40, 1e-30, 5e-16},
      {"log10", log10, [](double x) { return std::log10(x); }, 1e-9, 1e3, 5e-16},
      {"pow", [](double x) { return pow(10, x); }, [](double x) { return std::pow(10, x); }, -45, 38, 1e-13},
  };
  std::vector<double> results;
  for (const auto& c : cases) {
    for (int step = 0; step <= 4999; ++step) {
      const double x = c.from + (c.to - c.from) * step / 4999;
      results.push_back(c.ours(x));
      ASSERT_NEAR(results.back(), c.theirs(x), c.tolerance * std::abs(c.theirs(x))) << c.name << ' ' << x;
    }
  }
  EXPECT_EQ(test::digest(results), 0x3532939a720973cdu);
}

TEST(Elementary, ExactAndExtremeArguments) {
  EXPECT_EQ(exp2(-3), 0.125);
  EXPECT_EQ(exp2(-1074), std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(exp2(2e9), kInfinity);
  EXPECT_EQ(exp(-kInfinity), 0);
  EXPECT_EQ(log(1), 0);
  EXPECT_EQ(log(0), -kInfinity);
  EXPECT_EQ(log(kInfinity), kInfinity);
  EXPECT_DOUBLE_EQ(log(0x1p-1070), -1070 * std::numbers::ln2);
  EXPECT_EQ(pow(10, 0), 1);
  EXPECT_EQ(pow(0, 0.22), 0);
  EXPECT_TRUE(std::isnan(pow(-1, 0.22)));
  EXPECT_TRUE(std::isnan(exp2(std::nan(""))));
}

}  // namespace
}  // namespace vrkm::math
