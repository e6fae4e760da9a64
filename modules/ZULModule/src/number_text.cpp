#include "number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "precision.h"

namespace zul {
namespace {

bool isDigitAt(std::string_view text, size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; }

// Removes white space and a sign from the front. True if the sign was a minus.
bool takeSign(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

// For a number that no double can hold: is it too large, rather than too small?
bool isHuge(std::string_view number) {
  const std::string_view digits = number.substr(0, number.find_first_of("eE"));
  const int64_t exponent = digits == number ? 0 : readInteger(number.substr(digits.size() + 1));
  const auto point = static_cast<int64_t>(std::min(digits.find('.'), digits.size()));
  const auto leadingDigit = static_cast<int64_t>(digits.find_first_not_of("0."));
  return point - leadingDigit + exponent > 0;
}

}  // namespace

int32_t readInteger(std::string_view text) {
  constexpr int64_t kBeyondRange = int64_t{1} << 32;
  const bool negative = takeSign(text);
  int64_t value = 0;
  for (size_t i = 0; isDigitAt(text, i); ++i) value = std::min(value * 10 + (text[i] - '0'), kBeyondRange);
  return static_cast<int32_t>(std::clamp<int64_t>(negative ? -value : value, INT32_MIN, INT32_MAX));
}

double readReal(std::string_view text) {
  const bool negative = takeSign(text);
  if (!isDigitAt(text, text.starts_with('.') ? 1 : 0)) return 0;  // from_chars would take "nan" and "inf"
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the view is given its end
  if (error == std::errc::result_out_of_range && isHuge({text.data(), end}))
    value = std::numeric_limits<double>::infinity();
  return negative ? -value : value;
}

std::string formatReal(float value) {
  constexpr int kSignificantDigits = 6;
  std::array<char, 16> buffer;
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), wide(value),
                                     std::chars_format::general, kSignificantDigits);
  std::string text(buffer.data(), written.ptr);
  // A float's exponent always comes out with two digits.
  if (text.find('e') != std::string::npos) text.insert(text.size() - 2, 1, '0');
  return text;
}

}  // namespace zul
