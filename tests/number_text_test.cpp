/*
 * Checks the conversion between numbers and parameter text, including its independence from the C
 * locale.
 */
#include "number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>

namespace zul {
namespace {

// Reading stops at the first character that does not fit, and text without a number gives 0.
// readInteger ignores an exponent, so "1e-1" is 1, and it saturates at the ends of int32_t. The
// strings of 400 zeros pass the range of a double before their exponent is applied: 1e390 is
// infinite and 1e-391 is 0.
TEST(NumberText, ReadsDecimalNumbersOnly) {
  const auto kInfinity = static_cast<double>(INFINITY);
  const std::string zeros(400, '0');
  const struct {
    std::string text;
    int32_t integer;
    double real;
  } cases[] = {
      {"62.5uf=1", 62, 62.5},
      {"\r+7", 7, 7},
      {"-.5e1x", 0, -5},
      {"12e", 12, 12},
      {"1e-1", 1, 0.1},
      {"", 0, 0},
      {"+-1", 0, 0},
      {"nan", 0, 0},
      {"-inf", 0, 0},
      {"0x1p4", 0, 0},
      {"2147483648", INT32_MAX, 2147483648.0},
      {"-99999999999999999999", INT32_MIN, -1e20},
      {"-1e99999999999", -1, -kInfinity},
      {"1e-999", 1, 0},
      {"1" + zeros + "e-10", INT32_MAX, kInfinity},
      {"0." + zeros + "1e10", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readInteger(c.text), c.integer) << c.text;
    EXPECT_EQ(readReal(c.text), c.real) << c.text;
  }
}

TEST(NumberText, WritesSixDigitsAndLongExponents) {
  EXPECT_EQ(formatReal(0), "0");
  EXPECT_EQ(formatReal(22071.533f), "22071.5");
  EXPECT_EQ(formatReal(0.0001f), "0.0001");
  EXPECT_EQ(formatReal(-1.25e-5f), "-1.25e-005");
  EXPECT_EQ(formatReal(1e6f), "1e+006");
}

TEST(NumberText, AGermanLocaleChangesNothing) {
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "German"))
    GTEST_SKIP() << "this system has no German locale";
  // Shows that the locale is in force: with a decimal comma, atof stops at the point.
  EXPECT_EQ(std::atof("62.5"), 62);
  EXPECT_EQ(readReal("62.5"), 62.5);
  EXPECT_EQ(formatReal(1062.5f), "1062.5");
  // The locale belongs to the whole process, so later tests would inherit it.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace zul
